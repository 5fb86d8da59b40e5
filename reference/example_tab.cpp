/*
 * Drives the example tab. The language box refills the chip box, the chip box decides which topic
 * buttons stand and what they say, and each topic button loads one example file into the edit box
 * through ReadCp936File and ExampleDisplayText. The two globals mirror the boxes' selections.
 * Every handler except OnShowCurve writes at least one of them before acting, and OnExampleSlot
 * reads both boxes again, so the file is chosen from the current selections.
 */
#include "example_tab.h"

#include "example_files.h"
#include "shell.h"
#include "text.h"
#include "touch_monitor_entry.h"

int g_nExampleChip = 0;
int g_nExampleLanguage = 0;

namespace {

enum ControlId { kChipCombo = 1087, kLanguageCombo = 1088, kExampleEdit = 1011, kCurveButton = 1009 };

// The topic buttons by slot, left to right.
constexpr int kSlotButtons[kExampleSlotCount] = {1000, 1001, 1003, 1004, 1006, 1007, 1008};

// Shown until the user first changes a box or opens an example.
const std::wstring& Disclaimer() {
    // Built once, on first use: 43 stars on each side of the heading, then six CR LF pairs before
    // the notice.
    static const std::wstring text = L"//" + std::wstring(43, L'*') + L"免责声明" + std::wstring(43, L'*') +
                                     L"//\r\n\r\n\r\n\r\n\r\n\r\n"
                                     L"应用。本历程内容如有变动恕不另作通知，具体更新信息，请参考公司官方网站。";
    return text;
}

}  // namespace

DIALOG10::DIALOG10() : Dialog(151) {
    On(CBN_SELCHANGE, kLanguageCombo, [this] { OnLanguageChanged(); });
    On(CBN_SELCHANGE, kChipCombo, [this] { OnChipChanged(); });
    // slot is captured by value, so each button calls OnExampleSlot with its own 1-based place.
    for (int slot = 1; slot <= kExampleSlotCount; ++slot)
        On(BN_CLICKED, kSlotButtons[slot - 1], [this, slot] { OnExampleSlot(slot); });
    On(BN_CLICKED, kCurveButton, [this] { OnShowCurve(); });
}

void DIALOG10::DoDataExchange(DataExchange& dx) {
    DDX_Control(dx, kChipCombo, m_comboChip);
    DDX_Control(dx, kLanguageCombo, m_comboLanguage);
    DDX_Control(dx, kExampleEdit, m_editExample);
}

bool DIALOG10::OnInitDialog() {
    Dialog::OnInitDialog();
    m_fontExample.CreatePointFont(110, L"宋体");
    m_editExample.SetFont(m_fontExample, true);
    // Filled with the assembler list (13 chips) to match the language selection 0 set just below.
    FillChipList(kExampleLanguageAsm);
    m_comboLanguage.AddString(L"汇编");
    m_comboLanguage.AddString(L"C");
    m_comboLanguage.SetCurSel(0);
    // Both globals take the selections just set, and the buttons follow chip 0.
    g_nExampleChip = m_comboChip.GetCurSel();
    g_nExampleLanguage = m_comboLanguage.GetCurSel();
    ApplyButtonLayout(0);
    m_editExample.SetWindowText(Disclaimer());
    return true;
}

void DIALOG10::FillChipList(int language) {
    m_comboChip.ResetContent();
    // For C, only the first 11 names of kExampleChipNames are added.
    for (int chip = 0; chip < ExampleChipCount(language); ++chip) m_comboChip.AddString(kExampleChipNames[chip]);
    m_comboChip.SetCurSel(0);
}

void DIALOG10::ApplyButtonLayout(int chip) {
    for (int slot = 0; slot < kExampleSlotCount; ++slot) {
        const Wnd button = GetDlgItem(kSlotButtons[slot]);
        const wchar_t* caption = kExampleButtonLayout[chip][slot];
        // A hidden slot keeps its last caption; only buttons that are shown get relabelled.
        if (caption) button.SetWindowText(caption);
        button.ShowWindow(caption ? SW_SHOW : SW_HIDE);
    }
}

// Every language change starts again at the first chip.
void DIALOG10::OnLanguageChanged() {
    g_nExampleLanguage = m_comboLanguage.GetCurSel();
    FillChipList(g_nExampleLanguage);
    // Set to 0 to match FillChipList's selection, instead of being read back from the box.
    g_nExampleChip = 0;
    ApplyButtonLayout(0);
    m_editExample.SetWindowText(L"");
}

void DIALOG10::OnChipChanged() {
    g_nExampleChip = m_comboChip.GetCurSel();
    m_editExample.SetWindowText(L"");
    // A negative or out-of-range index leaves the buttons as they were, but the edit box has
    // already been cleared.
    if (g_nExampleChip < 0 || g_nExampleChip >= kExampleChipCountAsm) return;
    ApplyButtonLayout(g_nExampleChip);
}

// A missing entry or an unreadable file leaves the shown text as it is.
void DIALOG10::OnExampleSlot(int slot) {
    g_nExampleChip = m_comboChip.GetCurSel();
    g_nExampleLanguage = m_comboLanguage.GetCurSel();
    // An empty m_programFolder means SetProgramFolder was never called; the program's own folder
    // is used then.
    const std::filesystem::path folder = m_programFolder.empty() ? ProgramFolder() : m_programFolder;
    const std::optional<std::filesystem::path> file = ExampleFile(folder, g_nExampleLanguage, g_nExampleChip, slot);
    if (!file) return;
    const std::optional<std::wstring> text = ReadCp936File(*file);
    if (!text) return;
    // For slot 1 the text opens with a line holding one blank; for every other slot it opens with
    // an empty line.
    m_editExample.SetWindowText(ExampleDisplayText(*text, slot == 1));
}

void DIALOG10::OnShowCurve() { RunTouchMonitor(*this); }
