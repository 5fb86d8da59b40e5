/*
 * Wires the program-generation tab. The constructor binds each button and list to a handler, and
 * OnInitDialog creates the 35 pages inside the frame. PageFor maps a page kind and chip index to a
 * member page through a per-chip table, while the touch and comparator pages are fixed. The
 * globals g_nChipIndex and g_nCurrentPage carry the chosen chip and page kind between handlers.
 * Generate and save read g_nCurrentPage, so they reach whatever a page button or chip change last
 * recorded. A language change refills the chip list and then runs the chip handler.
 */
#include "generation_tab.h"

#include "shared_state.h"

namespace {

// This is the index of "汇编", which OnInitDialog adds first; index 1 is C.
constexpr int kLanguageAsm = 0;

enum ControlId {
    kIoButton = 1000, kTccButton = 1001, kPwmButton = 1003, kCompleteButton = 1004, kAdButton = 1005,
    kGenerateButton = 1006, kSaveButton = 1007, kTouchButton = 1008, kComparatorButton = 1009,
    kLanguageCombo = 1086, kChipCombo = 1087, kFrame = 1131,
};

}  // namespace

DIALOG9::DIALOG9() : Dialog(150) {
    On(BN_CLICKED, kIoButton, [this] { OnShowIoPage(); });
    On(BN_CLICKED, kTccButton, [this] { OnShowTccPage(); });
    On(BN_CLICKED, kPwmButton, [this] { OnShowPwmPage(); });
    On(BN_CLICKED, kCompleteButton, [this] { OnShowCompleteProgram(); });
    On(BN_CLICKED, kAdButton, [this] { OnShowAdPage(); });
    On(BN_CLICKED, kTouchButton, [this] { OnShowTouchPage(); });
    On(BN_CLICKED, kComparatorButton, [this] { OnShowComparatorPage(); });
    On(BN_CLICKED, kGenerateButton, [this] { OnGenerate(); });
    On(BN_CLICKED, kSaveButton, [this] { OnSaveAs(); });
    On(CBN_SELCHANGE, kChipCombo, [this] { OnSelChangeChip(); });
    On(CBN_SELCHANGE, kLanguageCombo, [this] { OnSelChangeLanguage(); });
}

// OnInitDialog's creation list holds indices into this array, so reordering it changes which pages
// those indices reach.
std::array<ConfigurationPage*, 35> DIALOG9::Pages() {
    return {&m_dialog3, &m_dialog4, &m_dialog5, &m_dialog6, &m_dialog1, &m_dialog2, &m_ql5p2157Pwm,
            &m_ql5pt2171Demo, &m_ql5pt2171Io, &m_ql5pt2171Pwm, &m_ql5pt2171Tcc, &m_ql5pt2171Touch,
            &m_ql5p4724Io, &m_ql5p4724Pwm, &m_ql5p4724Tcc, &m_ql5p4724Demo,
            &m_ql5p2365Io, &m_ql5p2365Pwm, &m_ql5p2365Tcc, &m_ql5p2365Demo, &m_ql5p2365Ad,
            &m_ql5p2363Io, &m_ql5p2363Pwm, &m_ql5p2363Tcc, &m_ql5p2363Demo, &m_ql5p2363Ad,
            &m_ql5e216eIo, &m_ql5e216eTcc, &m_ql5e216ePwm, &m_ql5e216eDemo,
            &m_ql5p4741Io, &m_ql5p4741Tcc, &m_ql5p4741Pwm, &m_ql5p4741Bjq, &m_ql5p4741Demo};
}

ConfigurationPage* DIALOG9::PageFor(int pageKind, int chip) {
    // Rejects -1, which GetCurSel returns with nothing chosen, and any index past the table.
    if (chip < 0 || chip >= kChipCount) return nullptr;
    // These are returned without looking at the chip. OnSelChangeChip shows their buttons only for
    // QL5PT2171 and QL5P4741, and it resets the page kind to IO on every chip change.
    if (pageKind == kPageTouch) return &m_ql5pt2171Touch;
    if (pageKind == kPageComparator) return &m_ql5p4741Bjq;
    struct ChipPages {
        ConfigurationPage *io, *tcc, *pwm, *complete, *ad;
    };
    const ChipPages firstSeries{&m_dialog3, &m_dialog4, &m_dialog5, &m_dialog6, nullptr};
    const ChipPages ql5p4724{&m_ql5p4724Io, &m_ql5p4724Tcc, &m_ql5p4724Pwm, &m_ql5p4724Demo, nullptr};
    // Rows are indexed by chip index, and a null entry means the chip has no page of that kind.
    // For example, row 3 uses m_dialog2 for IO and the QL5P2157 PWM page, sharing TCC and complete
    // pages with the first series. Rows 6 and 7 share the QL5P4724 pages.
    const ChipPages table[kChipCount] = {
        firstSeries,
        firstSeries,
        {&m_dialog3, &m_dialog4, &m_dialog5, &m_dialog6, &m_dialog1},
        {&m_dialog2, &m_dialog4, &m_ql5p2157Pwm, &m_dialog6, nullptr},
        firstSeries,
        {&m_ql5pt2171Io, &m_ql5pt2171Tcc, &m_ql5pt2171Pwm, &m_ql5pt2171Demo, nullptr},
        ql5p4724,
        ql5p4724,
        {&m_ql5p2363Io, &m_ql5p2363Tcc, &m_ql5p2363Pwm, &m_ql5p2363Demo, &m_ql5p2363Ad},
        {&m_ql5e216eIo, &m_ql5e216eTcc, &m_ql5e216ePwm, &m_ql5e216eDemo, nullptr},
        {&m_ql5p4741Io, &m_ql5p4741Tcc, &m_ql5p4741Pwm, &m_ql5p4741Demo, nullptr},
        {&m_ql5p2365Io, &m_ql5p2365Tcc, &m_ql5p2365Pwm, &m_ql5p2365Demo, &m_ql5p2365Ad},
    };
    const ChipPages& pages = table[chip];
    switch (pageKind) {
        case kPageIo: return pages.io;
        case kPageTcc: return pages.tcc;
        case kPagePwm: return pages.pwm;
        case kPageComplete: return pages.complete;
        case kPageAd: return pages.ad;
        default: return nullptr;
    }
}

void DIALOG9::DoDataExchange(DataExchange& dx) {
    DDX_Control(dx, kFrame, m_frame);
    DDX_Control(dx, kLanguageCombo, m_languageCombo);
    DDX_Control(dx, kChipCombo, m_chipCombo);
}

bool DIALOG9::OnInitDialog() {
    Dialog::OnInitDialog();
    // Passing true includes the assembler-only chip, matching the assembler selection made just
    // below.
    FillChipList(true);
    m_languageCombo.AddString(L"汇编");
    m_languageCombo.AddString(L"C");
    m_languageCombo.SetCurSel(kLanguageAsm);

    // Creation order: the first-series and touch pages, then the QL5P2365 and
    // QL5P2363 pages, then the QL5P4724 pages, then QL5E216E and QL5P4741.
    const std::array<ConfigurationPage*, 35> pages = Pages();
    // Every index from 0 to 34 appears exactly once, so each page has its window before the moves
    // below.
    for (int member : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                       12, 13, 14, 15, 26, 27, 28, 29, 30, 31, 32, 33, 34})
        pages[member]->Create(pages[member]->GetTemplateId(), m_frame);

    const Rect frame = m_frame.GetClientRect();
    // The place is inset one pixel on each side and 25 pixels up from the bottom. For example, a
    // 400 by 300 client area gives 1,1 to 399,275.
    const Rect place{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 25};
    for (ConfigurationPage* page : pages) {
        page->MoveWindow(place);
        page->ShowWindow(page == &m_dialog3 ? SW_SHOW : SW_HIDE);
    }
    // These stay hidden until OnSelChangeChip shows them for a chip that has the page.
    for (int id : {kAdButton, kTouchButton, kComparatorButton}) GetDlgItem(id).ShowWindow(SW_HIDE);
    return true;
}

void DIALOG9::FillChipList(bool withAssemblerOnlyChips) {
    m_chipCombo.ResetContent();
    for (int chip = 0; chip < kChipCount; ++chip)
        if (chip != kQL5P2365 || withAssemblerOnlyChips) m_chipCombo.AddString(ChipModel(chip));
    // Under Win32 a programmatic selection sends no CBN_SELCHANGE, so pages and globals follow
    // only when OnSelChangeChip is called.
    m_chipCombo.SetCurSel(kQL5P4732);
}

void DIALOG9::ShowOnly(ConfigurationPage* page) {
    // A null page, from a chip without that kind, leaves the page already shown.
    if (!page) return;
    for (ConfigurationPage* other : Pages())
        if (other != page) other->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_SHOW);
}

void DIALOG9::ShowPageButton(int pageKind) {
    ShowOnly(PageFor(pageKind, m_chipCombo.GetCurSel()));
    // The kind is recorded even when PageFor found no page, and a later 生成程序 or 另存为 then finds
    // null and does nothing.
    g_nCurrentPage = static_cast<std::int8_t>(pageKind);
}

void DIALOG9::OnShowIoPage() { ShowPageButton(kPageIo); }
void DIALOG9::OnShowTccPage() { ShowPageButton(kPageTcc); }
void DIALOG9::OnShowPwmPage() { ShowPageButton(kPagePwm); }
void DIALOG9::OnShowAdPage() { ShowPageButton(kPageAd); }
void DIALOG9::OnShowTouchPage() { ShowPageButton(kPageTouch); }
void DIALOG9::OnShowComparatorPage() { ShowPageButton(kPageComparator); }

void DIALOG9::OnShowCompleteProgram() {
    ShowPageButton(kPageComplete);
    const int chip = m_chipCombo.GetCurSel();
    // Showing the complete-program page also generates it at once in the listed language.
    if (ConfigurationPage* page = PageFor(kPageComplete, chip)) Generate(page, chip);
}

void DIALOG9::Generate(ConfigurationPage* page, int chip) {
    // QL5P2365 pages generate assembler whatever the language list shows.
    if (m_languageCombo.GetCurSel() == kLanguageAsm || chip == kQL5P2365)
        page->OnGenerateAsm();
    else
        page->OnGenerateC();
}

void DIALOG9::OnGenerate() {
    const int chip = m_chipCombo.GetCurSel();
    // g_nCurrentPage comes from the last page button or chip change, so this reaches the page last
    // brought up for that kind.
    if (ConfigurationPage* page = PageFor(g_nCurrentPage, chip)) Generate(page, chip);
}

void DIALOG9::OnSaveAs() {
    if (ConfigurationPage* page = PageFor(g_nCurrentPage, m_chipCombo.GetCurSel())) page->OnSaveAs();
}

void DIALOG9::OnSelChangeChip() {
    const int chip = m_chipCombo.GetCurSel();
    // Returning on -1 keeps the globals at their last valid chip.
    if (chip < 0 || chip >= kChipCount) return;
    ShowOnly(PageFor(kPageIo, chip));
    // Only these chips change the IO page's package view; any other chip leaves it as last shown.
    if (chip == kQL5P4731 || chip == kQL5P2350 || chip == kQL5P4736)
        m_dialog3.ShowEightPinPackage();
    else if (chip == kQL5P4732)
        m_dialog3.ShowFourteenPinPackage();

    const bool hasAd = chip == kQL5P2350 || chip == kQL5P2363 || chip == kQL5P2365;
    GetDlgItem(kAdButton).ShowWindow(hasAd ? SW_SHOW : SW_HIDE);
    GetDlgItem(kTouchButton).ShowWindow(chip == kQL5PT2171 ? SW_SHOW : SW_HIDE);
    GetDlgItem(kComparatorButton).ShowWindow(chip == kQL5P4741 ? SW_SHOW : SW_HIDE);
    // This only relabels the button; the page it shows still comes from PageFor.
    const bool tc0 = chip == kQL5P2363 || chip == kQL5E216E || chip == kQL5P4741;
    GetDlgItem(kTccButton).SetWindowText(tc0 ? L"TC0配置" : L"TCC配置");

    // Generators and saves read g_nChipIndex. The page kind returns to IO, matching the page shown
    // above.
    g_nChipIndex = static_cast<std::uint8_t>(chip);
    g_nCurrentPage = kPageIo;
}

void DIALOG9::OnSelChangeLanguage() {
    // QL5P2365 is offered for assembler only.
    FillChipList(m_languageCombo.GetCurSel() == kLanguageAsm);
    // They stay hidden if OnSelChangeChip returns early with nothing chosen.
    for (int id : {kAdButton, kTouchButton, kComparatorButton}) GetDlgItem(id).ShowWindow(SW_HIDE);
    // The list now shows QL5P4732: make the page, the chip index and the
    // buttons agree with it.
    OnSelChangeChip();
}
