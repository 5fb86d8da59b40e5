#include "configuration_page.h"

#include "page_files.h"

bool ConfigurationPage::OnInitDialog() {
    Dialog::OnInitDialog();
    m_textFont.CreatePointFont(110, L"宋体");
    GetTextEdit().SetFont(m_textFont, true);
    return true;
}

void ConfigurationPage::SaveText(const std::wstring& defaultName) const {
    SaveSinglePageText(*this, defaultName, GetText());
}

void ConfigurationPage::Download(const std::wstring& templateFolder, const std::wstring& mainFile,
                                 const std::wstring& fileText) const {
    DownloadTemplateFolder(*this, templateFolder, mainFile, fileText);
}
