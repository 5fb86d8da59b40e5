/*
 * Implements the shared page frame. It sets up the edit's font, runs the single-page saves that
 * pick a proposed name by language record, shows and downloads complete programs, and fills one
 * period or frequency edit from the other. Saves go through SaveSinglePageText and downloads
 * through DownloadTemplateFolder, each with the page as owner window. ShowProgram fills the record
 * that DownloadProgram later passes as fileText. While that record is still empty, a download
 * leaves the template's main file as it is.
 */
#include "configuration_page.h"

#include "calculator.h"
#include "page_files.h"
#include "shared_state.h"
#include "text.h"

bool ConfigurationPage::OnInitDialog() {
    Dialog::OnInitDialog();
    // This runs after Dialog::OnInitDialog, once the text edit exists to take the font.
    m_textFont.CreatePointFont(110, L"宋体");
    GetTextEdit().SetFont(m_textFont, true);
    return true;
}

void ConfigurationPage::SaveText(const std::wstring& defaultName) const {
    SaveSinglePageText(*this, defaultName, GetText());
}

void ConfigurationPage::SaveByLanguage(int languageRecord, const std::wstring& cName,
                                       const std::wstring& asmName) const {
    SaveText(languageRecord != 0 ? cName : asmName);
}

void ConfigurationPage::SaveByLanguageForQl5p4724Chip(int languageRecord, const std::wstring& stem) const {
    // Any other chip returns before a dialog opens. For example, stem "_IO" with chip QL5P4724 and
    // a non-zero record proposes "QL5P4724_IO.c".
    if (g_nChipIndex != kQL5P4724 && g_nChipIndex != kQL5P4738) return;
    const std::wstring chip = ChipModel(g_nChipIndex);
    SaveByLanguage(languageRecord, chip + stem + L".c", chip + stem + L".asm");
}

namespace {

// "<model>_C" or "<model>_ASM": the template folder's name, and its main file's stem.
std::wstring ProgramFolderName(const std::wstring& model, bool languageC) {
    return model + (languageC ? L"_C" : L"_ASM");
}

}  // namespace

std::wstring ProgramTemplateFolder(const std::wstring& model, bool languageC) {
    return L".\\程序生成\\" + ProgramFolderName(model, languageC);
}

void ConfigurationPage::ShowProgram(const CompleteProgramText& program, std::wstring& fileTextRecord) const {
    SetText(program.editText);
    fileTextRecord = program.fileText;
}

void ConfigurationPage::DownloadProgram(const std::wstring& model, int languageRecord,
                                        const std::wstring& fileText) const {
    const bool c = languageRecord != 0;
    // The folder and the main file name come from the same ProgramFolderName. For example, model
    // "QL5P2363" with C gives folder ".\程序生成\QL5P2363_C" and main file "QL5P2363_C.c".
    Download(ProgramTemplateFolder(model, c), ProgramFolderName(model, c) + (c ? L".c" : L".asm"), fileText);
}

bool ConfigurationPage::FocusStaysOn(int id) const { return GetFocus() == GetDlgItem(id); }

ConfigurationPage::Reciprocal ConfigurationPage::TakeReciprocal(int fromId, int toId) const {
    // Returning while focus stays keeps an early kill-focus from rewriting the partner edit.
    if (FocusStaysOn(fromId)) return Reciprocal::kFocusStays;
    const std::optional<int> reciprocal = PeriodFrequency(WToI(GetDlgItemText(fromId)));
    if (!reciprocal) return Reciprocal::kNone;
    // The reciprocal is written as a plain decimal integer.
    SetDlgItemText(toId, Format(L"%d", *reciprocal));
    return Reciprocal::kWritten;
}

void ConfigurationPage::Download(const std::wstring& templateFolder, const std::wstring& mainFile,
                                 const std::wstring& fileText) const {
    DownloadTemplateFolder(*this, templateFolder, mainFile, fileText);
}
