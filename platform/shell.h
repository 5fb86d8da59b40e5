#pragma once
// What the program asks of the desktop: save dialogs, message boxes, opening
// files and folders with their default application, copying, and where the
// program's own files are.

#include <filesystem>
#include <optional>
#include <string>

#include "wnd.h"

struct SaveFileRequest {
    std::wstring defaultName;       // proposed file name
    std::wstring defaultExtension;  // appended when the typed name has none ("txt")
    std::wstring filter;            // "Zip (*.zip)|*.zip||" style; empty for none
    bool overwritePrompt = true;
    Wnd owner;
};

// The chosen full path, or nothing when the user cancels.
std::optional<std::wstring> ShowSaveFileDialog(const SaveFileRequest& request);

int ShowMessageBox(const Wnd& owner, const std::wstring& text, const std::wstring& caption, unsigned type);

// Opens a file or folder with the desktop's default application ("open" verb).
// A relative file is taken inside directory, or inside the working directory
// when directory is empty.
void ShellOpen(const std::wstring& file, const std::wstring& directory = L"");

// Copies a folder as the shell's folder copy does: into a path that does not
// exist it creates the copy there; into an existing folder it puts the copied
// folder inside. False (with a reason) when anything was not copied.
bool CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::wstring* reason = nullptr);

// Copies one file, replacing an existing target.
bool CopyFileOverwrite(const std::filesystem::path& from, const std::filesystem::path& to, std::wstring* reason = nullptr);

// The folder of the program's executable.
std::filesystem::path ProgramFolder();

// A path written the Windows way (".\程序生成\QL5P4731_C", "\\" separators)
// as a path of this system: backslashes become "/", relative paths stay
// relative to the working directory.
std::filesystem::path ToPath(const std::wstring& windowsPath);
std::wstring FromPath(const std::filesystem::path& path);

// A path the user chose (a file dialog's answer) as it stands: on this system
// a backslash is a character of a file name, not a separator.
std::filesystem::path NativePath(const std::wstring& path);
