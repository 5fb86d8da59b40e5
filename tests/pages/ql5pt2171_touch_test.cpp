// The touch-library settings page, driven as the user drives it: channels
// and option buttons, range checks on leaving a field, restore, and the
// configuration header and include written into the template folders.

#include <filesystem>

#include "generation_tab_fixture.h"
#include "ql5pt2171_golden.h"
#include "ql5pt2171_touch.h"
#include "temp_folder.h"
#include "text.h"

namespace fs = std::filesystem;
using golden::Join;
using golden::With;

namespace {
enum : int { kCh60 = 1012, kCh61, kCh62, kCh63, kCh64, kCh65, kMultiRst, kGroup1, kGroup2, kRestore = 1003 };
const fs::path kCFolder = fs::path("程序生成") / "QL5PT2171_C";
const fs::path kAsmFolder = fs::path("程序生成") / "QL5PT2171_ASM";
}  // namespace

class TouchPageTest : public GenerationTabTest {
protected:
    void SetUp() override {
        GenerationTabTest::SetUp();
        ChooseChip(kQL5PT2171);
        ClickTab(kTouch);
    }
    QL5PT2171TOUCH& Page() { return tab.m_ql5pt2171Touch; }
    Wnd Item(int id) { return Page().GetDlgItem(id); }
    void Click(int id) { seams::Click(Item(id)); }
    bool Checked(int id) { return Page().IsDlgButtonChecked(id) == BST_CHECKED; }
    std::wstring Text(int id) { return Page().GetDlgItemText(id); }
    // Types into a field and leaves it for another field, as the user does.
    void Enter(int id, const std::wstring& text, int next = 1102) {
        seams::TypeText(Item(id), text);
        seams::MoveFocusTo(Item(next));
    }
    // A new language refills the chip list, so the chip and the page are chosen again.
    void Generate(int language) {
        ChooseLanguage(language);
        ChooseChip(kQL5PT2171);
        ClickTab(kTouch);
        ClickTab(kGenerate);
    }
    std::vector<int> Flags() {
        return {g_bTouchEnTk0, g_bTouchEnTk1, g_bTouchEnTk2, g_bTouchEnTk3,   g_bTouchEnTk4,
                g_bTouchEnTk5, g_bTouchMultiRst, g_bTouchLpGroup0, g_bTouchLpGroup1};
    }
    std::vector<int> Marks() {
        std::vector<int> marks;
        for (int id = kCh60; id <= kGroup2; ++id) marks.push_back(Checked(id) ? 1 : 0);
        return marks;
    }
};

TEST_F(TouchPageTest, TemplateHoldsEveryControlThePagesUse) {
    for (ConfigurationPage* page : std::initializer_list<ConfigurationPage*>{
             &tab.m_ql5pt2171Touch, &tab.m_ql5pt2171Io, &tab.m_ql5pt2171Pwm, &tab.m_ql5pt2171Tcc, &tab.m_ql5pt2171Demo})
        EXPECT_EQ(seams::MissingControlIds(*page), std::vector<int>{}) << page->GetTemplateId();
    EXPECT_EQ(ShownPages(), std::vector<ConfigurationPage*>{&Page()});
}

TEST_F(TouchPageTest, GeneratesHeaderAndIncludeIntoTheTemplateFoldersAndSavesTheShownOne) {
    TempWorkingFolder folder;
    fs::create_directories(kCFolder);
    fs::create_directories(kAsmFolder);
    const std::wstring header = Join(golden::kTouchHeaderDefault, L"\r\n", false);
    const std::wstring include = Join(golden::kTouchIncludeDefault, L"\r\n", true);

    // Before anything was generated the save proposes the include.
    seams::CancelNextSaveDialog();
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(0).defaultName, L"PT2170_TOUCH_LIB_CFG.ASH");

    // An older, longer file is cut, never appended to: generating twice leaves one copy.
    folder.Write(L"程序生成/QL5PT2171_C/PT2170_TOUCH_LIB_CFG.H", std::string(20000, 'x'));
    Generate(1);
    Generate(1);
    EXPECT_EQ(Page().GetText(), header);
    EXPECT_EQ(ReadFileBytes(kCFolder / "PT2170_TOUCH_LIB_CFG.H"), EncodeCp936(header));
    EXPECT_EQ(g_bTouchLangC, 1);

    // The include goes into the other folder; the header stays as it was.
    Generate(0);
    EXPECT_EQ(Page().GetText(), include);
    EXPECT_EQ(ReadFileBytes(kAsmFolder / "PT2170_TOUCH_LIB_CFG.ASH"), EncodeCp936(include));
    EXPECT_EQ(ReadFileBytes(kCFolder / "PT2170_TOUCH_LIB_CFG.H"), EncodeCp936(header));
    EXPECT_TRUE(seams::MessageBoxesShown().empty());

    seams::AnswerNextSaveDialog((folder.Path() / "cfg").wstring());
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(1).defaultName, L"PT2170_TOUCH_LIB_CFG.ASH");
    EXPECT_EQ(seams::SaveDialogsShown().at(1).defaultExtension, L"txt");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "cfg.txt"), EncodeCp936(include));

    Generate(1);
    EXPECT_EQ(Page().GetText(), header);
    seams::AnswerNextSaveDialog((folder.Path() / "cfg.h").wstring());
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(2).defaultName, L"PT2170_TOUCH_LIB_CFG.H");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "cfg.h"), EncodeCp936(header));
}

TEST_F(TouchPageTest, EditedSettingsReachTheFileAsTyped) {
    TempWorkingFolder folder;
    fs::create_directories(kCFolder);
    Click(kCh60);       // off
    Click(kCh63);       // on
    Click(kMultiRst);  // off
    Click(kGroup2);    // on
    Enter(1011, L"12ab");  // passes its check as 12 and stays as typed
    Enter(1089, L"");      // empty converts to 0: accepted, written empty
    Enter(1104, L"");      // no check at all
    // A paste cannot add lines to the file.
    seams::PasteText(Item(1105), L"0x0F\r\n#define EXTRA 1");
    Generate(1);
    const std::wstring expected = Join(
        With(golden::kTouchHeaderDefault,
             {{8, L"#define\tEnTk0\t0"}, {11, L"#define\tEnTk3\t1"}, {19, L"#define\tTKLib_Debounce_TIME\t12ab"},
              {24, L"#define\tTKLib_LONG_TOUCH_TIME\t"}, {51, L"#define\tTKLib_Multi_TOUCH_RST\t0"},
              {104, L"#define\tT_GOTOLOWPOWERMODE_C_Init_DF\t"}, {108, L"#define\tTKLPGroup1\t1"},
              {113, L"#define\tTKLib_TKLPGroup0_MASK\t0x0F"}}),
        L"\r\n", false);
    EXPECT_EQ(Page().GetText(), expected);
    EXPECT_EQ(ReadFileBytes(kCFolder / "PT2170_TOUCH_LIB_CFG.H"), EncodeCp936(expected));
    EXPECT_TRUE(seams::MessageBoxesShown().empty());
}

// A pasted setting is its first line: the range check judges what the field
// shows, and the file gets the same.
TEST_F(TouchPageTest, APastedSettingIsCheckedAsShown) {
    TempWorkingFolder folder;
    fs::create_directories(kCFolder);
    seams::PasteText(Item(1097), L"12\r\n999");
    seams::MoveFocusTo(Item(1102));
    EXPECT_EQ(Text(1097), L"12");
    EXPECT_TRUE(seams::MessageBoxesShown().empty());

    seams::PasteText(Item(1167), L"999\n12");
    seams::MoveFocusTo(Item(1102));
    EXPECT_EQ(Text(1167), L"15");  // refused and put back
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"输入6~255\r\n值越小越灵敏");

    Generate(1);
    const std::wstring expected =
        Join(With(golden::kTouchHeaderDefault, {{62, L"#define\tTKLib_TK0_F_THRESHOLD\t12"}}), L"\r\n", false);
    EXPECT_EQ(Page().GetText(), expected);
    EXPECT_EQ(ReadFileBytes(kCFolder / "PT2170_TOUCH_LIB_CFG.H"), EncodeCp936(expected));
}

TEST_F(TouchPageTest, AnUnwritableTemplateFolderIsReportedOnceAndTheTextStillShown) {
    TempWorkingFolder folder;  // holds no template folders
    Generate(0);
    EXPECT_EQ(Page().GetText(), Join(golden::kTouchIncludeDefault, L"\r\n", true));
    EXPECT_EQ(g_bTouchLangC, 0);
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text.rfind(L"保存失败！", 0), 0u);
    EXPECT_NE(seams::MessageBoxesShown()[0].text.find(L"PT2170_TOUCH_LIB_CFG.ASH"), std::wstring::npos);
    EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");
}

TEST_F(TouchPageTest, OutOfRangeEntriesShowTheirTipAndPutTheirValueBack) {
    struct Case {
        int edit;
        const wchar_t* entry;
        const wchar_t* tip;  // nullptr: accepted as typed
        const wchar_t* putBack;
    };
    const Case cases[] = {
        {1011, L"255", nullptr, nullptr},
        {1011, L"256", L"输入1~255的整数", L"3"},
        {1011, L"0", L"输入1~255的整数", L"3"},
        {1011, L"0x10", L"输入1~255的整数", L"3"},  // reads as 0
        {1089, L"16", L"输入0~15的整数\r\n0:屏蔽 1:禁止 有效设置范围：2~15", L"3"},
        {1089, L"-1", L"输入0~15的整数\r\n0:屏蔽 1:禁止 有效设置范围：2~15", L"3"},
        {1090, L"8", L"输入1~7的整数\r\n值越小，校准速度越快", L"4"},
        {1091, L"0", L"输入1~7的整数\r\n值越小，校准速度越快", L"4"},
        {1084, L"16", L"输入1~15的整数\r\n值越小，校准速度越快", L"4"},  // not its default 5
        {1092, L"0", L"输入1~15的整数\r\n值越小，校准速度越快", L"4"},   // not its default 2
        {1094, L"3", L"输入1~开启通道数量的整数\r\n", L"2"},                // two channels at start
        {1095, L"255", L"输入1~254\r\n", L"100"},
        {1096, L"0", L"输入1~254\r\n", L"40"},
        {1097, L"5", L"输入6~255\r\n值越小越灵敏", L"15"},
        {1167, L"256", L"输入6~255\r\n值越小越灵敏", L"15"},
        {1168, L"5", L"输入6~255\r\n值越小越灵敏", L"15"},
        {1169, L"5", L"输入6~255\r\n值越小越灵敏", L"15"},
        {1170, L"300", L"输入6~255的整数\r\n值越小越灵敏", L"15"},
        {1171, L"5", L"输入6~255\r\n值越小越灵敏", L"15"},
        {1098, L"2", L"0：电荷转移模式（需外接电容） \r\n1：震荡模式（无需外接电容）", L"0"},
        {1099, L"2", L"0：P60作为TKCOM口 \r\n1：P65作为TKCOM口", L"1"},
        {1100, L"8", L"输入0~7的整数", L"3"},
        {1100, L"7", nullptr, nullptr},
        {1101, L"5", L"输入", L"3"},
        {1101, L"", nullptr, nullptr},  // empty reads as 0
        {1102, L"99", nullptr, nullptr},
        {1103, L"abc", nullptr, nullptr},
        {1105, L"xyz", nullptr, nullptr},
        {1107, L"-5", nullptr, nullptr},
        {1165, L"1000", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edit << " " << EncodeCp936(c.entry));
        seams::Reset();
        Enter(c.edit, c.entry, c.edit == 1102 ? 1103 : 1102);
        if (!c.tip) {
            EXPECT_TRUE(seams::MessageBoxesShown().empty());
            EXPECT_EQ(Text(c.edit), c.entry);
            continue;
        }
        ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
        EXPECT_EQ(seams::MessageBoxesShown()[0].text, c.tip);
        EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");
        EXPECT_EQ(seams::MessageBoxesShown()[0].type, MB_OK);
        EXPECT_EQ(Text(c.edit), c.putBack);
        EXPECT_EQ(GetFocus(), Item(c.edit));
        // The value put back passes when the field is left again.
        seams::MoveFocusTo(Item(c.edit == 1102 ? 1103 : 1102));
        EXPECT_EQ(seams::MessageBoxesShown().size(), 1u);
    }
}

TEST_F(TouchPageTest, TouchNumberFollowsTheEnabledChannelsWithoutTrappingTheFocus) {
    Click(kCh62);
    Enter(1094, L"3");
    EXPECT_TRUE(seams::MessageBoxesShown().empty());
    // Switching a channel off does not check again; the next leave does.
    Click(kCh62);
    EXPECT_EQ(Text(1094), L"3");
    seams::MoveFocusTo(Item(1094));
    seams::MoveFocusTo(Item(1102));
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(Text(1094), L"2");

    // With one channel, or none, the field accepts 1 and puts 1 back, so it
    // can always be left.
    Click(kCh61);
    seams::Reset();
    Enter(1094, L"2");
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"输入1~开启通道数量的整数\r\n");
    EXPECT_EQ(Text(1094), L"1");
    EXPECT_EQ(GetFocus(), Item(1094));
    Click(kCh60);
    seams::MoveFocusTo(Item(1102));
    EXPECT_EQ(seams::MessageBoxesShown().size(), 1u);
    Enter(1094, L"0");
    EXPECT_EQ(seams::MessageBoxesShown().size(), 2u);
    EXPECT_EQ(Text(1094), L"1");
}

TEST_F(TouchPageTest, OptionButtonsToggleAndRestoreBringsTheDefaultsBack) {
    const std::vector<int> defaults = {1, 1, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(Flags(), defaults);
    EXPECT_EQ(Marks(), defaults);
    Click(kCh64);
    EXPECT_TRUE(Checked(kCh64));
    Click(kCh64);  // twice: back to the first state
    EXPECT_FALSE(Checked(kCh64));
    EXPECT_EQ(Flags(), defaults);

    Click(kCh62);
    Click(kCh65);
    Click(kGroup2);
    Click(kCh60);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(Marks(), Flags());
    for (int id : kTouchSettingEditIds) Page().SetDlgItemText(id, L"9");
    Page().SetDlgItemText(1166, L"kept");
    Click(kRestore);
    EXPECT_EQ(Flags(), defaults);
    EXPECT_EQ(Marks(), defaults);
    const TouchSettings fresh = DefaultTouchSettings();
    for (int s = 0; s < kTouchSettingCount; ++s) EXPECT_EQ(Text(kTouchSettingEditIds[s]), fresh.texts[s]) << s;
    EXPECT_EQ(Page().GetText(), L"kept");
    EXPECT_TRUE(seams::MessageBoxesShown().empty());  // restoring raises no range check
}
