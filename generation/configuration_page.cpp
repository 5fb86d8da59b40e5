#include "configuration_page.h"

#include "page_files.h"
#include "shared_state.h"

bool ConfigurationPage::OnInitDialog() {
    Dialog::OnInitDialog();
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
    const wchar_t* chip = g_nChipIndex == kQL5P4724 ? L"QL5P4724" : g_nChipIndex == kQL5P4738 ? L"QL5P4738" : nullptr;
    if (!chip) return;
    SaveByLanguage(languageRecord, chip + stem + L".c", chip + stem + L".asm");
}

void ConfigurationPage::Download(const std::wstring& templateFolder, const std::wstring& mainFile,
                                 const std::wstring& fileText) const {
    DownloadTemplateFolder(*this, templateFolder, mainFile, fileText);
}
