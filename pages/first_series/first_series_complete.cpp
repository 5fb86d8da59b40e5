#include "first_series_complete.h"

#include "shared_state.h"

std::uint8_t g_bDemoLangC = 1;
std::wstring g_strDemoFileText;

DIALOG6::DIALOG6() : ConfigurationPage(141, 1011) {
    On(BN_CLICKED, 1004, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1006, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1007, [this] { OnSaveAs(); });
}

// The complete programs of the series are built from the chip's page images;
// until they exist the page keeps the text it holds and records the language.
void DIALOG6::OnGenerateC() { g_bDemoLangC = 1; }
void DIALOG6::OnGenerateAsm() { g_bDemoLangC = 0; }

void DIALOG6::OnSaveAs() {
    static const wchar_t* const kModels[] = {L"QL5P4731", L"QL5P4732", L"QL5P2350", L"QL5P2157", L"QL5P4736"};
    if (g_nChipIndex > kQL5P4736) return;
    const std::wstring model = kModels[g_nChipIndex];
    const std::wstring folder = model + (g_bDemoLangC ? L"_C" : L"_ASM");
    Download(L".\\程序生成\\" + folder, folder + (g_bDemoLangC ? L".c" : L".asm"), g_strDemoFileText);
}
