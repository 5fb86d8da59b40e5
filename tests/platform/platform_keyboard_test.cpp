#include <gtest/gtest.h>

#include <Qt>

#include <string>
#include <utility>
#include <vector>

#include "dialog.h"
#include "test_seams.h"

namespace {

// Records every click notification of the keyboard test dialog.
class KeyboardDialog : public Dialog {
public:
    KeyboardDialog() : Dialog(9100) {
        for (int id = 200; id <= 214; ++id) On(BN_CLICKED, id, [this, id] { clicks.push_back(id); });
    }
    std::vector<int> clicks;
};

struct Step {
    int key;
    int focus;  // the control that holds the focus afterwards
};

struct KeyCase {
    const char* name;
    std::vector<int> checkedFirst;  // set by the program before the keys
    int start;
    std::vector<Step> steps;
    std::vector<int> clicks;
    std::vector<int> checkedAfter;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

constexpr int kTab = Qt::Key_Tab;
constexpr int kBacktab = Qt::Key_Backtab;
constexpr int kUp = Qt::Key_Up;
constexpr int kDown = Qt::Key_Down;
constexpr int kLeft = Qt::Key_Left;
constexpr int kRight = Qt::Key_Right;

const KeyCase kKeyCases[] = {
    // One stop per group: the first radio button carries it while none is checked;
    // multi-line edits pass Tab on; disabled stops are passed over.
    {"TabVisitsTheTabStops", {}, 200,
     {{kTab, 201}, {kTab, 206}, {kTab, 209}, {kTab, 211}, {kTab, 212}, {kTab, 200}}, {}, {}},
    {"ShiftTabGoesBack", {}, 200,
     {{kBacktab, 212}, {kBacktab, 211}, {kBacktab, 209}, {kBacktab, 206}, {kBacktab, 201}, {kBacktab, 200}}, {}, {}},
    // Into a radio group: to its checked button, from either side; out of it past its other buttons.
    {"TabEntersAGroupAtItsCheckedButton", {204, 208}, 200,
     {{kTab, 204}, {kTab, 208}, {kTab, 209}, {kBacktab, 208}, {kBacktab, 204}, {kBacktab, 200}}, {}, {204, 208}},
    // A checked radio button is a stop also where the template put none.
    {"ACheckedRadioButtonIsAStop", {214}, 209, {{kTab, 214}, {kTab, 211}, {kBacktab, 214}}, {}, {214}},
    // Arrows walk the group, past hidden, disabled and static controls, around
    // its end, and check and click each automatic radio button they reach.
    {"ArrowsCheckAndClickTheRadioButtonsOfTheGroup", {}, 201,
     {{kDown, 202}, {kRight, 204}, {kDown, 201}, {kUp, 204}, {kLeft, 202}}, {202, 204, 201, 204, 202}, {202}},
    {"ArrowsPassADisabledButton", {206}, 206, {{kDown, 208}, {kUp, 206}}, {208, 206}, {206}},
    // Check boxes and push buttons only pass the focus within their group.
    {"ArrowsMoveBetweenCheckBoxesWithoutClicking", {}, 209, {{kDown, 210}, {kDown, 209}}, {}, {}},
    {"ArrowsStayInAnEdit", {}, 200, {{kDown, 200}, {kRight, 200}}, {}, {}},
};

class KeyboardTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardTest, MovesAsInADialog) {
    seams::Reset();
    const KeyCase& c = GetParam();
    KeyboardDialog dialog;
    ASSERT_TRUE(dialog.Create(9100, seams::HostWindow()));
    for (int id : c.checkedFirst) dialog.CheckDlgButton(id, BST_CHECKED);
    seams::MoveFocusTo(dialog.GetDlgItem(c.start));
    ASSERT_EQ(GetFocus().GetDlgCtrlID(), c.start);
    std::vector<int> focus;
    std::vector<int> expectedFocus;
    for (const Step& step : c.steps) {
        seams::PressKey(GetFocus(), step.key);
        focus.push_back(GetFocus().GetDlgCtrlID());
        expectedFocus.push_back(step.focus);
    }
    EXPECT_EQ(focus, expectedFocus);
    EXPECT_EQ(dialog.clicks, c.clicks);
    std::vector<int> checked;
    for (int id : {201, 202, 203, 204, 206, 207, 208, 209, 210, 214})
        if (dialog.IsDlgButtonChecked(id) == BST_CHECKED) checked.push_back(id);
    EXPECT_EQ(checked, c.checkedAfter);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTest, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
