// The page kit on a small test page: pin rows under each page's rules,
// on/off buttons, the focus guard, range-checked edits and the saves by
// language record.
#include <gtest/gtest.h>

#include <memory>

#include "configuration_page.h"
#include "pin_rows.h"
#include "program_state.h"
#include "range_checks.h"
#include "shared_state.h"
#include "test_seams.h"

namespace {

enum : int {
    Out = 1012, In = 1013, High = 1014, Up = 1015, Down = 1016, Drain = 1017,  // first row, with open drain
    Out2 = 1018, In2 = 1019, High2 = 1020, Up2 = 1021,                         // second row, pull-up only
    EditA = 1030, EditB = 1031, EditC = 1032,
};

// Images written by the pin rows; the pull images start at 0xFF, so under the default rules every
// pull starts off, with a bit of 1 meaning off.
int g_nTestDir = 0, g_nTestLevel = 0, g_nTestUp = 0xFF, g_nTestDown = 0xFF, g_nTestDrain = 0;
PinState g_aTestPins[2];
int g_nTestChannels = 3;
// The tests rely on ResetProgramState, called in SetUp, in TearDown and in the middle of a test,
// to bring these back to their starting values.
PROGRAM_STATE(g_nTestDir);
PROGRAM_STATE(g_nTestLevel);
PROGRAM_STATE(g_nTestUp);
PROGRAM_STATE(g_nTestDown);
PROGRAM_STATE(g_nTestDrain);
PROGRAM_STATE(g_aTestPins);
PROGRAM_STATE(g_nTestChannels);

// Each row gives its buttons, then the image and bit mask for direction, level, pull-up, pull-down
// and open drain; the second row uses bit 0x02, with kNoButton and empty targets for the parts it
// lacks.
const PinRow kRows[] = {
    {Out, In, High, Up, Down, Drain, {&g_nTestDir, 0x01}, {&g_nTestLevel, 0x01}, {&g_nTestUp, 0x01},
     {&g_nTestDown, 0x01}, {&g_nTestDrain, 0x01}},
    {Out2, In2, High2, Up2, kNoButton, kNoButton, {&g_nTestDir, 0x02}, {&g_nTestLevel, 0x02}, {&g_nTestUp, 0x02}, {},
     {}},
};

// The upper bound of EditC, read at check time, so a test can change it between checks.
int TestChannels() { return g_nTestChannels; }

// Each check gives the edit, the low and high bound, an optional function for the high bound, the
// tip text and the value put back when the check fails.
const RangeCheck kChecks[] = {
    {EditA, 1, 255, nullptr, L"输入1~255的整数", L"3"},
    {EditB, 6, 255, nullptr, L"输入6~255\r\n值越小越灵敏", L"15"},
    {EditC, 1, 0, &TestChannels, L"输入1~开启通道数量的整数\r\n", L"2"},
};

class KitPage : public ConfigurationPage {
public:
    explicit KitPage(PinRules rules) : ConfigurationPage(9101, 1011), pins(*this, kRows, g_aTestPins, rules), checks(*this, kChecks) {
        // Button clicks go to the pin rows, and an edit losing the focus runs its range check.
        pins.Bind([this](int id, std::function<void()> handler) { On(BN_CLICKED, id, std::move(handler)); });
        checks.Bind([this](int id, std::function<void()> handler) { On(EN_KILLFOCUS, id, std::move(handler)); });
    }
    using ConfigurationPage::FocusStaysOn;
    using ConfigurationPage::SaveByLanguage;
    using ConfigurationPage::SaveByLanguageForQl5p4724Chip;

    PinRows pins;
    RangeChecks checks;
};

class PageKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        seams::Reset();
    }
    void TearDown() override { ResetProgramState(); }

    // Each call replaces the page, so a test can reset the state and create a page with other
    // rules.
    KitPage& Create(PinRules rules = {}) {
        page = std::make_unique<KitPage>(rules);
        page->Create(9101, seams::HostWindow());
        page->ShowWindow(SW_SHOW);
        return *page;
    }
    void Click(int id) { seams::Click(page->GetDlgItem(id)); }
    bool Checked(int id) { return page->IsDlgButtonChecked(id) == BST_CHECKED; }
    bool Shown(int id) { return page->GetDlgItem(id).HasVisibleStyle(); }

    std::unique_ptr<KitPage> page;
};

TEST_F(PageKitTest, PinRowsStartAsOutputsLowWithoutPulls) {
    // Under the default rules direction 0 means output, so both direction bits clear, while the
    // pull images keep 0xFF, all pulls off.
    Create().pins.StartAsOutputs();
    EXPECT_TRUE(Checked(Out));
    EXPECT_FALSE(Checked(In));
    EXPECT_TRUE(Shown(High));
    EXPECT_TRUE(Shown(Drain));
    EXPECT_FALSE(Shown(Up));
    EXPECT_FALSE(Shown(Down));
    EXPECT_FALSE(Shown(Up2));
    EXPECT_EQ(g_nTestDir, 0x00);
    EXPECT_EQ(g_nTestLevel, 0x00);
    EXPECT_EQ(g_nTestUp, 0xFF);
    EXPECT_EQ(g_nTestDown, 0xFF);
}

// Input clears the level and switches open drain off (the QL5P2157 rules).
TEST_F(PageKitTest, InputClearsTheLevelAndOpenDrain) {
    Create({.inputLevel = PinRules::InputLevel::kClear}).pins.StartAsOutputs();
    Click(High);
    Click(Drain);
    EXPECT_TRUE(Checked(High));
    EXPECT_EQ(g_nTestLevel, 0x01);
    EXPECT_EQ(g_nTestDrain, 0x01);

    // Under kClear, input hides the level and open drain buttons and clears both their marks and
    // their bits; the pull buttons appear.
    Click(In);
    EXPECT_FALSE(Checked(Out));
    EXPECT_FALSE(Shown(High));
    EXPECT_FALSE(Checked(High));
    EXPECT_FALSE(Shown(Drain));
    EXPECT_FALSE(Checked(Drain));
    EXPECT_EQ(g_nTestLevel, 0x00);
    EXPECT_EQ(g_nTestDrain, 0x00);
    EXPECT_EQ(g_nTestDir, 0x01);
    EXPECT_TRUE(Shown(Up));
    EXPECT_TRUE(Shown(Down));

    Click(Out);
    EXPECT_TRUE(Shown(High));
    EXPECT_FALSE(Checked(High));
    EXPECT_TRUE(Shown(Drain));
    EXPECT_FALSE(Checked(Drain));
    Click(Drain);  // the first click after input switches it on at once
    EXPECT_TRUE(Checked(Drain));
    EXPECT_EQ(g_nTestDrain, 0x01);
}

TEST_F(PageKitTest, PullsExcludeTheirPartnerAndASinglePullHasNone) {
    Create().pins.StartAsOutputs();
    Click(In);
    Click(Down);
    // Switching Up on switches Down off: its mark clears and its bit goes back to 1, the off value
    // under the default rules.
    Click(Up);
    EXPECT_TRUE(Checked(Up));
    EXPECT_FALSE(Checked(Down));
    EXPECT_EQ(g_nTestUp & 0x01, 0);
    EXPECT_EQ(g_nTestDown & 0x01, 0x01);
    Click(Down);  // its state went off with the mark: one click switches it on
    EXPECT_TRUE(Checked(Down));
    EXPECT_FALSE(Checked(Up));
    EXPECT_EQ(g_nTestUp & 0x01, 0x01);

    Click(In2);
    // The second row has no pull-down, so its pull-up toggles alone: bit 0x02 clears to give 0xFD
    // and sets again to give 0xFF.
    Click(Up2);
    EXPECT_TRUE(Checked(Up2));
    EXPECT_EQ(g_nTestUp, 0xFD);
    Click(Up2);
    EXPECT_FALSE(Checked(Up2));
    EXPECT_EQ(g_nTestUp, 0xFF);

    // Output drops the pulls; input brings the buttons back unchecked.
    Click(Up2);
    Click(Out2);
    EXPECT_FALSE(Shown(Up2));
    // The bit is written back to 1, which is off.
    EXPECT_EQ(g_nTestUp & 0x02, 0x02);
    Click(In2);
    EXPECT_FALSE(Checked(Up2));
    Click(Up2);
    EXPECT_TRUE(Checked(Up2));
}

// QL5P2365: direction 1 output, pulls 1 enabled; input clears the level and
// writes the pulls off without touching their marks.
TEST_F(PageKitTest, ReversedPolarityAndInputWritingThePullsOff) {
    // Reversed polarity: direction 1 is output and a pull bit of 1 is on, so starting as outputs
    // sets 0x03 and leaves the zeroed pull images off.
    Create({.directionInputIsOne = false,
            .pullEnabledIsOne = true,
            .inputLevel = PinRules::InputLevel::kClear,
            .inputPulls = PinRules::InputPulls::kBitsOff});
    g_nTestUp = g_nTestDown = 0;
    page->pins.StartAsOutputs();
    EXPECT_EQ(g_nTestDir, 0x03);
    EXPECT_EQ(g_nTestUp, 0x00);
    EXPECT_EQ(g_nTestDown, 0x00);

    Click(In);
    Click(Up);
    // Input clears only the first row's direction bit; 0x02 stays for the second row, which is
    // still an output.
    EXPECT_EQ(g_nTestDir, 0x02);
    EXPECT_EQ(g_nTestUp, 0x01);
    Click(Down);
    EXPECT_EQ(g_nTestUp, 0x00);
    EXPECT_EQ(g_nTestDown, 0x01);

    Click(In);  // again, with "下拉" on: the bit goes off, the mark and state stay
    EXPECT_EQ(g_nTestDown, 0x00);
    EXPECT_TRUE(Checked(Down));
    // The mark stayed on, so this click switches Down off without writing, and the next click
    // writes 1.
    Click(Down);
    EXPECT_FALSE(Checked(Down));
    EXPECT_EQ(g_nTestDown, 0x00);
    Click(Down);
    EXPECT_EQ(g_nTestDown, 0x01);
}

// Input that switches the pulls off altogether: bits, marks and states.
TEST_F(PageKitTest, InputSwitchingThePullsOffWithTheirButtons) {
    Create({.inputPulls = PinRules::InputPulls::kOff}).pins.StartAsOutputs();
    Click(In);
    Click(Up);
    Click(In);
    // 1 is the off value under the default rules.
    EXPECT_EQ(g_nTestUp & 0x01, 0x01);
    EXPECT_FALSE(Checked(Up));
    Click(Up);  // off before: one click switches it on
    EXPECT_TRUE(Checked(Up));
    EXPECT_EQ(g_nTestUp & 0x01, 0);
}

// QL5P2363: input unchecks "高" but keeps the data bit; QL5E216E: output clears it.
TEST_F(PageKitTest, LevelRulesOfInputAndOutput) {
    Create({.inputLevel = PinRules::InputLevel::kClearMarkOnly}).pins.StartAsOutputs();
    Click(High);
    Click(In);
    EXPECT_FALSE(Checked(High));
    EXPECT_EQ(g_nTestLevel, 0x01);
    Click(Out);
    EXPECT_TRUE(Shown(High));
    EXPECT_FALSE(Checked(High));
    EXPECT_EQ(g_nTestLevel, 0x01);
    // High's state went with its mark, so this click switches it on and writes 1 over a bit that
    // is already set.
    Click(High);
    EXPECT_TRUE(Checked(High));
    EXPECT_EQ(g_nTestLevel, 0x01);
    Click(High);
    EXPECT_EQ(g_nTestLevel, 0x00);

    ResetProgramState();
    // outputClearsLevel: clicking Out on a pin that is already an output still writes its level
    // bit to 0.
    Create({.outputClearsLevel = true}).pins.StartAsOutputs();
    Click(High);
    Click(Out);
    EXPECT_EQ(g_nTestLevel, 0x00);
    EXPECT_TRUE(Checked(High));  // mark and state stay
}

// QL5PT2171: output leaves the pull bits as they are.
TEST_F(PageKitTest, OutputThatKeepsThePullBits) {
    Create({.inputLevel = PinRules::InputLevel::kClear, .inputPulls = PinRules::InputPulls::kBitsOff, .outputSwitchesPullsOff = false})
        .pins.StartAsOutputs();
    Click(In);
    Click(Up);
    Click(Out);
    // The stored state, the mark and the visibility go, but the enabled bit stays at 0.
    EXPECT_EQ(g_nTestUp & 0x01, 0);
    EXPECT_FALSE(Shown(Up));
    EXPECT_FALSE(Checked(Up));
    EXPECT_EQ(g_aTestPins[0].pullUp, 0);
}

// The switches of the other pages: the byte, the mark and the bit flip
// together; a switch without a bit writes none.
TEST_F(PageKitTest, OnOffButtonFlipsItsByteItsMarkAndItsBit) {
    Create();
    std::uint8_t on = 0;
    int image = 0x40;
    // Returns the new state; only the masked bit of the image changes, so 0x40 becomes 0x41 and
    // back.
    EXPECT_TRUE(ToggleOnOff(*page, Drain, on, {&image, 0x01}));
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(Checked(Drain));
    EXPECT_EQ(image, 0x41);
    EXPECT_FALSE(ToggleOnOff(*page, Drain, on, {&image, 0x01}));
    EXPECT_EQ(on, 0);
    EXPECT_FALSE(Checked(Drain));
    EXPECT_EQ(image, 0x40);

    // Without a bit target only the byte and the mark flip, and the image stays 0x40.
    EXPECT_TRUE(ToggleOnOff(*page, Up2, on));
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(Checked(Up2));
    EXPECT_EQ(image, 0x40);
}

TEST_F(PageKitTest, RangeTestReadsTheTextAsWToIDoes) {
    const RangeCheck& debounce = kChecks[0];
    // Low bound 0: empty text reads as 0, so it passes this check but fails the first one.
    const RangeCheck longTouch{0, 0, 15, nullptr, L"", L"3"};
    const struct {
        const RangeCheck& check;
        const wchar_t* text;
        bool in;
    } cases[] = {
        {debounce, L"255", true}, {debounce, L"256", false}, {debounce, L"0", false},   {debounce, L"1", true},
        {debounce, L" 12abc", true}, {debounce, L"-1", false}, {debounce, L"0x03", false}, {debounce, L"", false},
        {longTouch, L"", true},   {longTouch, L"15", true},  {longTouch, L"16", false},
    };
    // Text is read as _wtoi reads it: leading spaces are skipped, digits run up to the first other
    // character, and no digits read as 0, so " 12abc" gives 12 and "0x03" gives 0.
    for (const auto& c : cases) EXPECT_EQ(InRange(c.check, c.text), c.in) << c.text;
    // The bound function is called on each check, so the same 3 passes with 3 channels and fails
    // with 2.
    g_nTestChannels = 3;
    EXPECT_TRUE(InRange(kChecks[2], L"3"));
    g_nTestChannels = 2;
    EXPECT_FALSE(InRange(kChecks[2], L"3"));
    g_nTestChannels = 0;
    EXPECT_FALSE(InRange(kChecks[2], L"1"));  // no channel: no number passes
}

TEST_F(PageKitTest, OutOfRangeShowsTheTipPutsTheValueBackAndReturnsTheFocus) {
    Create();
    // Typing, then moving the focus away, raises the edit's focus loss, which runs its check.
    seams::TypeText(page->GetDlgItem(EditA), L"256");
    seams::MoveFocusTo(page->GetDlgItem(EditB));
    const auto boxes = seams::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"输入1~255的整数");
    EXPECT_EQ(boxes[0].caption, L"Tip");
    EXPECT_EQ(boxes[0].type, MB_OK);
    // The check's fallback text replaces the bad value, and the focus goes back to the edit.
    EXPECT_EQ(page->GetDlgItemText(EditA), L"3");
    EXPECT_EQ(GetFocus(), page->GetDlgItem(EditA));

    // Accepted text stays as typed, letters after the digits included.
    seams::TypeText(page->GetDlgItem(EditA), L"12abc");
    seams::MoveFocusTo(page->GetDlgItem(EditB));
    EXPECT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(page->GetDlgItemText(EditA), L"12abc");
}

// Leaving one bad edit for another bad one: one box, no ping-pong; the other
// edit is checked when it is left itself.
TEST_F(PageKitTest, ACheckNeverRunsAnotherWhileItsBoxIsOpen) {
    Create();
    page->SetDlgItemText(EditB, L"5");
    seams::TypeText(page->GetDlgItem(EditA), L"0");
    seams::MoveFocusTo(page->GetDlgItem(EditB));
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(page->GetDlgItemText(EditA), L"3");
    EXPECT_EQ(page->GetDlgItemText(EditB), L"5");
    EXPECT_EQ(GetFocus(), page->GetDlgItem(EditA));

    // Leaving EditB now runs its own check, which puts 15 back and returns the focus to EditB.
    seams::MoveFocusTo(page->GetDlgItem(EditB));
    seams::MoveFocusTo(page->GetDlgItem(EditC));
    const auto boxes = seams::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, L"输入6~255\r\n值越小越灵敏");
    EXPECT_EQ(page->GetDlgItemText(EditB), L"15");
    EXPECT_EQ(GetFocus(), page->GetDlgItem(EditB));
}

TEST_F(PageKitTest, TheBoundFunctionGivesTheUpperBoundAtTheMomentOfTheCheck) {
    Create();
    page->SetDlgItemText(EditA, L"10");
    g_nTestChannels = 3;
    // 3 fits the bound of 3 channels, so leaving EditC shows nothing.
    seams::TypeText(page->GetDlgItem(EditC), L"3");
    seams::MoveFocusTo(page->GetDlgItem(EditA));
    EXPECT_TRUE(seams::MessageBoxesShown().empty());
    g_nTestChannels = 2;
    // With 2 channels the unchanged 3 fails once EditC is left again.
    seams::MoveFocusTo(page->GetDlgItem(EditC));
    seams::MoveFocusTo(page->GetDlgItem(EditA));
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"输入1~开启通道数量的整数\r\n");
    EXPECT_EQ(page->GetDlgItemText(EditC), L"2");
}

TEST_F(PageKitTest, FocusStaysOnTheControlUntilItIsLeft) {
    Create();
    // FocusStaysOn is true only for the control that holds the focus at that moment.
    seams::MoveFocusTo(page->GetDlgItem(1011));
    EXPECT_TRUE(page->FocusStaysOn(1011));
    EXPECT_FALSE(page->FocusStaysOn(Out));
    seams::MoveFocusTo(page->GetDlgItem(Out));
    EXPECT_FALSE(page->FocusStaysOn(1011));
    EXPECT_TRUE(page->FocusStaysOn(Out));
}

TEST_F(PageKitTest, SavesProposeTheNameOfTheLanguageRecordAndTheChip) {
    Create();
    const struct {
        int chip, language;
        const wchar_t* proposed;  // nullptr: no dialog
    } cases[] = {
        {kQL5P4724, 1, L"QL5P4724PWM_Init.c"}, {kQL5P4724, 0, L"QL5P4724PWM_Init.asm"},
        {kQL5P4738, 1, L"QL5P4738PWM_Init.c"}, {kQL5P4738, 0, L"QL5P4738PWM_Init.asm"},
        {kQL5P4732, 1, nullptr},
    };
    for (const auto& c : cases) {
        seams::Reset();
        // The chip index picks the proposed name, chip name then base name, with .c for language 1
        // and .asm for 0; the last case opens no dialog at all.
        g_nChipIndex = static_cast<std::uint8_t>(c.chip);
        seams::CancelNextSaveDialog();
        page->SaveByLanguageForQl5p4724Chip(c.language, L"PWM_Init");
        const auto shown = seams::SaveDialogsShown();
        if (!c.proposed) {
            EXPECT_TRUE(shown.empty()) << c.chip;
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.chip;
        EXPECT_EQ(shown[0].defaultName, c.proposed);
    }
    seams::Reset();
    seams::CancelNextSaveDialog();
    // Language 2 gets the first, .c name and language 0 the second, .asm name.
    page->SaveByLanguage(2, L"TCC_Init.c", L"TCC_Init.asm");
    seams::CancelNextSaveDialog();
    page->SaveByLanguage(0, L"TCC_Init.c", L"TCC_Init.asm");
    const auto shown = seams::SaveDialogsShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].defaultName, L"TCC_Init.c");
    EXPECT_EQ(shown[1].defaultName, L"TCC_Init.asm");
}

}  // namespace
