#pragma once
// The frame every configuration page shares: a child dialog from its own
// template with a read-only text edit for the generated source (font "宋体",
// 11 points) and the three operations the program-generation tab calls.

#include <string>

#include "complete_program_lines.h"
#include "dialog.h"
#include "font.h"
#include "generated_text.h"

// The template folder of a model's complete program: ".\程序生成\<model>_C"
// or ".\程序生成\<model>_ASM".
std::wstring ProgramTemplateFolder(const std::wstring& model, bool languageC);

class ConfigurationPage : public Dialog {
public:
    ConfigurationPage(int templateId, int textEditId) : Dialog(templateId), m_textEditId(textEditId) {}

    int GetTextEditId() const { return m_textEditId; }
    Edit GetTextEdit() const { return Edit(GetDlgItem(m_textEditId).GetSafeHwnd()); }
    std::wstring GetText() const { return GetDlgItemText(m_textEditId); }

    // Called by the program-generation tab. A page that generates both
    // languages in one way overrides Generate(languageC) instead; a page
    // without a generator or a save of a language leaves the call without effect.
    virtual void OnGenerateC() { Generate(true); }
    virtual void OnGenerateAsm() { Generate(false); }
    virtual void OnSaveAs() {}

    bool OnInitDialog() override;

protected:
    virtual void Generate(bool /*languageC*/) {}

    // Replaces the whole text of the page's text edit.
    void SetText(const std::wstring& text) const { SetDlgItemText(m_textEditId, text); }
    void SetText(const GeneratedText& text) const { SetText(text.EditText()); }

    // The single-page save: asks for a file name (the proposed name given) and
    // writes the edit's text there in code page 936.
    void SaveText(const std::wstring& defaultName) const;

    // The single-page save proposing cName when the page's language record
    // says C (non-zero) and asmName when it says assembler (0).
    void SaveByLanguage(int languageRecord, const std::wstring& cName, const std::wstring& asmName) const;

    // The save of a page serving QL5P4724 and QL5P4738: "QL5P4724" or
    // "QL5P4738" (chip index 6 or 7) + stem + ".c" or ".asm" by the language
    // record; with any other chip index no dialog opens and nothing is saved.
    void SaveByLanguageForQl5p4724Chip(int languageRecord, const std::wstring& stem) const;

    // The complete-program download: writes fileText as the main file of the
    // template folder, asks for a destination and copies the folder there.
    void Download(const std::wstring& templateFolder, const std::wstring& mainFile,
                  const std::wstring& fileText) const;

    // The complete-program pages: shows the program in the edit and keeps its
    // file text (LF line ends) for the download.
    void ShowProgram(const CompleteProgramText& program, std::wstring& fileTextRecord) const;

    // The complete-program download into the model's template folder by the
    // language record (non-zero: C): ProgramTemplateFolder(model, ...), its
    // main file named as the folder with ".c" or ".asm".
    void DownloadProgram(const std::wstring& model, int languageRecord, const std::wstring& fileText) const;

    // True while control id still has the focus: a kill-focus handler that
    // finds it so leaves its work until the control has really been left.
    bool FocusStaysOn(int id) const;

    // The period and frequency edits of a calculator, each the other's
    // reciprocal (PeriodFrequency): once the focus has left fromId, writes the
    // reciprocal of its number into toId; 0 has none and toId keeps its text.
    // The page then calculates, or not, as its result says.
    enum class Reciprocal { kFocusStays, kNone, kWritten };
    Reciprocal TakeReciprocal(int fromId, int toId) const;

private:
    int m_textEditId;
    Font m_textFont;
};
