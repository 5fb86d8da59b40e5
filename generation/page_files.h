#pragma once
// Saving generated text: one mechanism for every page.

#include <string>

#include "wnd.h"

// Every write below replaces a file only once the whole new text is written:
// a write that fails leaves the old file as it was.

// Asks for a file (proposed name, default extension "txt", overwrite prompt)
// and writes text there in code page 936, each CR LF kept as one CR LF. A file
// that cannot be written is reported with its path and the reason.
void SaveSinglePageText(const Wnd& owner, const std::wstring& defaultName, const std::wstring& text);

// Writes fileText (LF line ends, written as CR LF in code page 936) as the
// file fileName inside a template folder beside the program (".\程序生成\..."),
// without copying anything. False when it cannot be written (the folder is
// missing, the file write-protected, the disk full, a character the code page
// cannot hold), reported in a message box: the failure text, the file and the
// reason.
bool WriteTemplateFolderFile(const Wnd& owner, const std::wstring& templateFolder, const std::wstring& fileName,
                             const std::wstring& fileText, const wchar_t* failure = L"保存失败！");

// Writes fileText (LF line ends, written as CR LF in code page 936) as the
// main file of a template folder beside the program, then asks where to put
// a copy of the whole folder and copies it there. A main file that cannot be
// written is reported as "下载失败！" with the file and the reason. An empty fileText (nothing
// generated yet) leaves the template's main file as it is.
void DownloadTemplateFolder(const Wnd& owner, const std::wstring& templateFolder, const std::wstring& mainFile,
                            const std::wstring& fileText);
