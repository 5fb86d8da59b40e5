/*
 * Implements the file side of the pages. Single-page text gets a save dialog and a code page 936
 * write. A complete program is written into its template folder, and the whole folder is then
 * copied to a chosen place. Every report is a message box titled by kTip and owned by the page.
 */
#include "page_files.h"

#include "shell.h"
#include "text.h"

namespace {
const wchar_t* const kTip = L"Tip";
}

void SaveSinglePageText(const Wnd& owner, const std::wstring& defaultName, const std::wstring& text) {
    SaveFileRequest request;
    request.defaultName = defaultName;
    request.defaultExtension = L"txt";
    request.overwritePrompt = true;
    request.owner = owner;
    const std::optional<std::wstring> path = ShowSaveFileDialog(request);
    // Cancelling the dialog ends the save without a message.
    if (!path) return;
    std::wstring reason;
    // AsIs fits because the edit's text already has CR LF ends, unlike the LF file text the
    // template-folder writes convert.
    if (!WriteCp936File(NativePath(*path), text, LineEnds::AsIs, &reason))
        ShowMessageBox(owner, L"保存失败！\n" + *path + L"\n" + reason, kTip, MB_OK | MB_ICONERROR);
}

bool WriteTemplateFolderFile(const Wnd& owner, const std::wstring& templateFolder, const std::wstring& fileName,
                             const std::wstring& fileText, const wchar_t* failure) {
    // The template folder is relative, so the path resolves against the current working directory.
    const std::filesystem::path file = ToPath(templateFolder) / ToPath(fileName);
    std::wstring reason;
    if (WriteCp936File(file, fileText, LineEnds::LfToCrLf, &reason)) return true;
    ShowMessageBox(owner, failure + (L"\n" + FromPath(file) + L"\n" + reason), kTip, MB_OK | MB_ICONERROR);
    return false;
}

void DownloadTemplateFolder(const Wnd& owner, const std::wstring& templateFolder, const std::wstring& mainFile,
                            const std::wstring& fileText) {
    const std::filesystem::path folder = ToPath(templateFolder);
    // The main file is written before the user is asked anything; a page that
    // has generated nothing yet keeps the template's own main file.
    if (!fileText.empty() && !WriteTemplateFolderFile(owner, templateFolder, mainFile, fileText, L"下载失败！"))
        return;
    SaveFileRequest request;
    // The folder's own name, for example "QL5P2363_C", is proposed as the destination.
    request.defaultName = FromPath(folder.filename());
    request.overwritePrompt = true;
    request.owner = owner;
    const std::optional<std::wstring> destination = ShowSaveFileDialog(request);
    if (!destination) return;
    // CopyFolder gives only success or failure, so this failure message has no path or reason.
    if (CopyFolder(folder, NativePath(*destination)))
        ShowMessageBox(owner, L"下载成功！", kTip, MB_OK);
    else
        ShowMessageBox(owner, L"下载失败！", kTip, MB_OK);
}
