// The QL5PT2171 IO, PWM, TCC and skeleton pages, driven through the
// program-generation tab as the user drives them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "dialog_template.h"
#include "generation_tab_fixture.h"
#include "ql5pt2171_demo.h"
#include "ql5pt2171_golden.h"
#include "ql5pt2171_io.h"
#include "ql5pt2171_pwm.h"
#include "temp_folder.h"
#include "text.h"

namespace fs = std::filesystem;
using golden::Join;

namespace {
// IO pin groups: P65, P64, P63, P60, P61, P62; buttons 输出, 输入, 高, 上拉, 下拉.
int IoButton(int group, int button) { return 1012 + 5 * group + button; }
// Button offsets within one group of five, in the order the comment above lists them; for example
// IoButton(kGroupP60, kHigh) is 1012 + 5 × 3 + 2 = 1029.
enum { kOut, kIn, kHigh, kUp, kDown };
// Group indices follow the pin order above, so P65 is group 0 and P60 is group 3.
enum { kGroupP65 = 0, kGroupP60 = 3 };
}  // namespace

// Every test starts with the QL5PT2171 chosen, so the tab shows that chip's pages.
class Ql5pt2171PagesTest : public GenerationTabTest {
protected:
    // The base fixture must be set up before a chip can be chosen.
    void SetUp() override {
        GenerationTabTest::SetUp();
        ChooseChip(kQL5PT2171);
    }
    // The language list refills the chip list, so the chip is chosen again.
    void Generate(int pageButton, int language) {
        ShowPage(language, kQL5PT2171, pageButton);
        // Only the complete page is left without a click on the generate tab; the skeleton test
        // reads its text straight after ShowPage.
        if (pageButton != kComplete) ClickTab(kGenerate);
    }
    // The proposed name follows the page and the language last generated: the IO page offers .asm
    // before any generation and .c after C text.
    std::wstring SaveProposal(int pageButton) {
        ClickTab(pageButton);
        return ProposedName();
    }
    // The calculators run when focus leaves the edit, so typing alone is not enough; moving focus
    // to another control triggers them.
    void Enter(Dialog& page, int id, const std::wstring& text, int next) {
        seams::TypeText(page.GetDlgItem(id), text);
        seams::MoveFocusTo(page.GetDlgItem(next));
    }

    // These return the page objects held by the tab itself, so clicks and reads hit the live
    // dialogs.
    QL5PT2171IO& Io() { return tab.m_ql5pt2171Io; }
    QL5PT2171PWM& Pwm() { return tab.m_ql5pt2171Pwm; }
    QL5PT2171TCC& Tcc() { return tab.m_ql5pt2171Tcc; }
    QL5PT2171DEMO& Demo() { return tab.m_ql5pt2171Demo; }

    // Builds the expected C text for the IO page from the four register bytes, each given as two
    // hex digits.
    std::wstring IoC(const wchar_t* port6, const wchar_t* p6cr, const wchar_t* p6hcr, const wchar_t* p6dcr) {
        return std::wstring(L"//端口不选择默认输出低电平\r\nIO_init(void){\r\n\tPORT6 = 0x") + port6 + L";\r\n\tP6CR = 0x" +
               p6cr + L";\r\n\tP6HCR = 0x" + p6hcr + L";\r\n\tP6DCR = 0x" + p6dcr + L";\r\n}\r\n";
    }
};

TEST_F(Ql5pt2171PagesTest, IoPageStartsAsOutputsLowAndGeneratesBothLanguages) {
    EXPECT_EQ(ShownPages(), std::vector<ConfigurationPage*>{&Io()});
    EXPECT_EQ(SaveProposal(kIo), L"QL5PT2171IO_Init.asm");
    // All six groups start as outputs, showing the level button and hiding both pull buttons.
    for (int g = 0; g < 6; ++g) {
        EXPECT_TRUE(Io().IsDlgButtonChecked(IoButton(g, kOut)));
        EXPECT_TRUE(Io().GetDlgItem(IoButton(g, kHigh)).HasVisibleStyle());
        EXPECT_FALSE(Io().GetDlgItem(IoButton(g, kUp)).HasVisibleStyle());
        EXPECT_FALSE(Io().GetDlgItem(IoButton(g, kDown)).HasVisibleStyle());
    }
    // Language 1 yields C text, as the .c proposal just after confirms.
    Generate(kIo, 1);
    EXPECT_EQ(Io().GetText(), IoC(L"00", L"00", L"00", L"00"));
    EXPECT_EQ(SaveProposal(kIo), L"QL5PT2171IO_Init.c");

    // The expected values place P65 at 0x20 here and P60 at 0x01 below, so pin 6n sits at bit n of
    // each register.
    Click(Io(), IoButton(kGroupP65, kIn));
    Generate(kIo, 0);
    EXPECT_EQ(Io().GetText(), CrLfLines({L"//端口不选择默认输出低电平", L"IO_init:", L"\tMOV\tA,@0x00", L"\tMOV\tPORT6,A",
                                     L"\tMOV\tA,@0x20", L"\tMOV\tP6CR,A", L"\tMOV\tA,@0x20", L"\tMOV\tP6HCR,A",
                                     L"\tMOV\tA,@0x20", L"\tMOV\tP6DCR,A"},
                                    true));
    EXPECT_EQ(SaveProposal(kIo), L"QL5PT2171IO_Init.asm");
}

TEST_F(Ql5pt2171PagesTest, IoOutputLeavesAPullEnabledAndInputClearsTheLevel) {
    Click(Io(), IoButton(kGroupP65, kIn));
    Click(Io(), IoButton(kGroupP65, kUp));
    Generate(kIo, 1);
    // Input with pull-up sets the P65 bit in P6CR and P6DCR and leaves PORT6 and P6HCR at zero.
    EXPECT_EQ(Io().GetText(), IoC(L"00", L"20", L"00", L"20"));
    // Output again: direction output, the pull-up stays enabled though its
    // button is unmarked and hidden.
    Click(Io(), IoButton(kGroupP65, kOut));
    EXPECT_FALSE(Io().IsDlgButtonChecked(IoButton(kGroupP65, kUp)));
    EXPECT_FALSE(Io().GetDlgItem(IoButton(kGroupP65, kUp)).HasVisibleStyle());
    Generate(kIo, 1);
    // Only the P6CR bit clears; the P6DCR bit from the earlier pull-up remains.
    EXPECT_EQ(Io().GetText(), IoC(L"00", L"00", L"00", L"20"));

    // A high pin made an input drops its level; after 输出 one click on 高 sets it again.
    Click(Io(), IoButton(kGroupP60, kHigh));
    // The port level lives in a shared global that the click updates at once, before any
    // generation.
    EXPECT_EQ(g_n2171Port6, 0x01);
    Click(Io(), IoButton(kGroupP60, kIn));
    EXPECT_EQ(g_n2171Port6, 0x00);
    EXPECT_FALSE(Io().IsDlgButtonChecked(IoButton(kGroupP60, kHigh)));
    Click(Io(), IoButton(kGroupP60, kOut));
    Click(Io(), IoButton(kGroupP60, kHigh));
    EXPECT_EQ(g_n2171Port6, 0x01);
    EXPECT_TRUE(Io().IsDlgButtonChecked(IoButton(kGroupP60, kHigh)));
}

TEST_F(Ql5pt2171PagesTest, PwmCalculatorRunsWhenTheFocusLeavesPeriodOrFrequency) {
    struct Case {
        int clock, divider;
        // Selects which edit receives the entry; the other one is computed from it.
        int edit;  // 1011 period, 1089 frequency
        const wchar_t* entry;
        const wchar_t *period, *frequency, *periodField, *prescaler;
        // low is compared with the low nibble of PWMCON; prd with the period register global.
        int low, prd;
    };
    // Frequency is 1,000,000 divided by the period, e.g. 5000 gives 200 and 20 gives 50000, and
    // entering frequency 1000 gives period 1000.
    const Case cases[] = {
        {0, 3, 1011, L"5000", L"5000", L"200", L"156", L"64", 0xD, 156},
        {1, 1, 1011, L"5000", L"5000", L"200", L"大约142", L"2", 0x8, 142},
        {0, 3, 1089, L"1000", L"1000", L"1000", L"250", L"8", 0xA, 250},
        {0, 0, 1011, L"20", L"20", L"50000", L"5", L"1", 0x0, 5},
    };
    ClickTab(kPwm);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EncodeCp936(c.entry) << " " << c.clock << " " << c.divider);
        Choose(Pwm(), 1086, c.clock);
        Choose(Pwm(), 1087, c.divider);
        Enter(Pwm(), c.edit, c.entry, 1084);
        EXPECT_EQ(Pwm().GetDlgItemText(1011), c.period);
        EXPECT_EQ(Pwm().GetDlgItemText(1089), c.frequency);
        EXPECT_EQ(Pwm().GetDlgItemText(1090), c.periodField);
        EXPECT_EQ(Pwm().GetDlgItemText(1091), c.prescaler);
        // Only the low nibble is checked because the upper bits belong to the channel toggles
        // tested next.
        EXPECT_EQ(g_n2171Pwmcon & 0x0F, c.low);
        EXPECT_EQ(g_n2171Prd, c.prd);
        // Both combo choices are also copied to shared globals.
        EXPECT_EQ(g_nClockIndex, c.clock);
        EXPECT_EQ(g_nDividerIndex, c.divider);
    }
    // An entry of 0 would divide by zero: every field keeps its value.
    Enter(Pwm(), 1011, L"0", 1084);
    EXPECT_EQ(Pwm().GetDlgItemText(1089), L"50000");
    EXPECT_EQ(Pwm().GetDlgItemText(1090), L"5");
    EXPECT_EQ(g_n2171Prd, 5);
    // A count beyond the int range (about 4.3e9 at 8M / 4clock): the result fields keep their values.
    Choose(Pwm(), 1087, 3);
    Enter(Pwm(), 1011, L"2147483647", 1084);
    // Still the last case's results, since the overflowing count is rejected.
    EXPECT_EQ(Pwm().GetDlgItemText(1090), L"5");
    EXPECT_EQ(Pwm().GetDlgItemText(1091), L"1");
    EXPECT_EQ(g_n2171Prd, 5);
}

TEST_F(Ql5pt2171PagesTest, PwmTogglesAndDutiesAsTyped) {
    ClickTab(kPwm);
    EXPECT_EQ(SaveProposal(kPwm), L"QL5PT2171PWM_Init.asm");
    // Traced values: 1012 sets 0x40 plus 0x80, 1013 adds 0x20, clearing 1012 drops only 0x40, and
    // clearing 1013 drops 0x20 and 0x80, so 0x80 stays set while any toggle is on.
    Click(Pwm(), 1012);
    EXPECT_EQ(g_n2171Pwmcon, 0xC0);
    Click(Pwm(), 1013);
    EXPECT_EQ(g_n2171Pwmcon, 0xE0);
    EXPECT_TRUE(Pwm().IsDlgButtonChecked(1012));
    EXPECT_FALSE(Pwm().IsDlgButtonChecked(1014));
    Click(Pwm(), 1012);
    EXPECT_EQ(g_n2171Pwmcon, 0xA0);
    EXPECT_FALSE(Pwm().IsDlgButtonChecked(1012));
    Click(Pwm(), 1013);
    EXPECT_EQ(g_n2171Pwmcon, 0x00);

    // 1014 gives 0x90 (0x80 plus 0x10), as the generated PWMCON line shows.
    Click(Pwm(), 1014);
    // Text set without a focus change runs no calculator, so PRD stays 0x00 and the duty texts are
    // copied verbatim, an empty one included.
    Pwm().SetDlgItemText(1084, L"100");
    Pwm().SetDlgItemText(1092, L"0x20");
    Pwm().SetDlgItemText(1094, L"");
    Generate(kPwm, 1);
    EXPECT_EQ(Pwm().GetText(), CrLfLines({L"//PWM初始化", L"void PWM_Init(void){", L"\tPWMCON=0x90;\t//PWM0使能、分频",
                                      L"\tPRD=0x00;\t//PWM周期", L"\tPDC1=100;\t\t//PWM1占空比",
                                      L"\tPDC2=0x20;\t\t//PWM2占空比", L"\tPDC3=;\t\t//PWM3占空比", L"}"}));
    // Only the decimal entry reaches its global; the hex and empty entries leave 0.
    EXPECT_EQ(g_n2171Pdc1, 100);
    EXPECT_EQ(g_n2171Pdc2, 0);
    EXPECT_EQ(g_n2171Pdc3, 0);
    EXPECT_EQ(SaveProposal(kPwm), L"QL5PT2171PWM_Init.c");
    Generate(kPwm, 0);
    EXPECT_EQ(Pwm().GetText(), CrLfLines({L"//PWM初始化", L"PWM_Init:", L"\tMOV\tA,@0x90", L"\tMOV\tPWMCON,A\t//PWM0使能、分频",
                                      L"\tMOV\tA,@0x00", L"\tMOV\tPRD,A\t\t//PWM周期", L"\tMOV\tA,@100",
                                      L"\tMOV\tPDC1,A\t\t//PWM1占空比", L"\tMOV\tA,@0x20",
                                      L"\tMOV\tPDC2,A\t\t//PWM2占空比", L"\tMOV\tA,@", L"\tMOV\tPDC3,A\t\t//PWM3占空比"}));
}

TEST_F(Ql5pt2171PagesTest, TccCalculatorWritesTheSharedTexts) {
    ClickTab(kTcc);
    EXPECT_EQ(SaveProposal(kTcc), L"QL5PT2171TCC_Init.c");
    struct Case {
        int clock, divider;
        // field is the reload text in 1089, prescaler the text in 1090; prescaleHex is the
        // prescaler's power of two less one, e.g. 8 gives 2 and 256 gives 7.
        const wchar_t *time, *field, *prescaler, *prescaleHex, *valueHex;
    };
    // At clock 0, divider 3 the reload is 256 minus time × 2 / prescaler: 1000 gives 256 − 2000 /
    // 8 = 6, 1024 gives 0, an empty entry gives 256.
    const Case cases[] = {
        {0, 3, L"1000", L"6 ( 0X6 )  ", L"8", L"2", L"6"},
        {1, 0, L"100", L"254 ( 0XFE )      较接近值", L"2", L"0", L"FE"},
        {0, 3, L"1024", L"0 ( 0X0 )  ", L"8", L"2", L"0"},
        {0, 3, L"32768", L"0 ( 0X0 )  ", L"256", L"7", L"0"},
        {0, 0, L"500", L"193 ( 0XC1 )      较接近值", L"2", L"0", L"C1"},
        {0, 3, L"", L"256 ( 0X100 )  ", L"2", L"0", L"100"},
        {0, 3, L"-100", L"356 ( 0X164 )  ", L"2", L"0", L"164"},  // y = -100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EncodeCp936(c.time));
        Choose(Tcc(), 1086, c.clock);
        Choose(Tcc(), 1087, c.divider);
        Enter(Tcc(), 1011, c.time, 1086);
        EXPECT_EQ(Tcc().GetDlgItemText(1089), c.field);
        EXPECT_EQ(Tcc().GetDlgItemText(1090), c.prescaler);
        EXPECT_EQ(g_strTccPrescaleHex, c.prescaleHex);
        EXPECT_EQ(g_strTccValueHex, c.valueHex);
        EXPECT_EQ(g_nClockIndex, c.clock);
        EXPECT_EQ(g_nDividerIndex, c.divider);
    }
    // Out of range: the field says so; the texts keep the last calculation in range.
    Enter(Tcc(), 1011, L"1000", 1086);
    // 32768 is accepted in the table above at these settings; one more shows the message.
    Enter(Tcc(), 1011, L"32769", 1086);
    EXPECT_EQ(Tcc().GetDlgItemText(1089), L"超出范围，无法计算");
    EXPECT_EQ(Tcc().GetDlgItemText(1090), L"8");
    EXPECT_EQ(g_strTccPrescaleHex, L"2");
    EXPECT_EQ(g_strTccValueHex, L"6");
    // A reload beyond the int range: fields and texts stay as they were.
    Enter(Tcc(), 1011, L"1000", 1086);
    // 256 minus this minimum int cannot be held in an int.
    Enter(Tcc(), 1011, L"-2147483648", 1086);
    EXPECT_EQ(Tcc().GetDlgItemText(1089), L"6 ( 0X6 )  ");
    EXPECT_EQ(g_strTccPrescaleHex, L"2");
    EXPECT_EQ(g_strTccValueHex, L"6");

    // The generated CONT and TCC values come from the shared prescale and value texts, not from
    // the fields.
    Generate(kTcc, 1);
    EXPECT_EQ(Tcc().GetText(), CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void TCC_Init(void){", L"\tCONT=0x02;\t//TCC分频",
                                      L"\tTCC=0x6;\t//TCC值", L"\tIMR=0x01;\t//使能TCC中断", L"\tISR=0;\t//清中断标志", L"}"}));
    Generate(kTcc, 0);
    EXPECT_EQ(Tcc().GetText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"TCC_Init:", L"\tMOV\tA,@0x02\t//TCC分频", L"\tMOV\tCONT,A",
                     L"\tMOV\tA,@0x6\t//TCC值", L"\tMOV\tTCC,A", L"\tMOV\tA,@0x01\t//使能TCC中断", L"\tMOV\tIMR,A",
                     L"\tCLR\tISR"}));
    EXPECT_EQ(SaveProposal(kTcc), L"QL5PT2171TCC_Init.asm");
}

TEST_F(Ql5pt2171PagesTest, FreshTccPageAndSkeletonPrintTheInitialTexts) {
    Generate(kTcc, 1);
    // With no calculation yet, both values print as zero.
    EXPECT_EQ(Tcc().GetText(), CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void TCC_Init(void){", L"\tCONT=0x00;\t//TCC分频",
                                      L"\tTCC=0x0;\t//TCC值", L"\tIMR=0x01;\t//使能TCC中断", L"\tISR=0;\t//清中断标志", L"}"}));
}

TEST_F(Ql5pt2171PagesTest, SkeletonCarriesTheIoPwmAndTccSettingsAndDownloads) {
    // The generation folders below are made by relative path in the current working folder.
    TempWorkingFolder folder;
    for (const char* name : {"QL5PT2171_C", "QL5PT2171_ASM"}) {
        fs::create_directories(fs::path("程序生成") / name);
        // Each header holds its folder's name, so the copy in the project folder shows which
        // folder the download took.
        std::ofstream(fs::path("程序生成") / name / "QL5PT2170_TOUCH_LIB.H") << name;
    }
    // Language before chip, since choosing the language refills the chip list.
    ChooseLanguage(1);
    ChooseChip(kQL5PT2171);
    // IO: P65 an input with its pull-up, P60 high.
    Click(Io(), IoButton(kGroupP65, kIn));
    Click(Io(), IoButton(kGroupP65, kUp));
    Click(Io(), IoButton(kGroupP60, kHigh));
    // PWM: PWM3 on, 5000 µs at 8M / 4clock, duties 100, 0x20 and 255, generated once.
    ClickTab(kPwm);
    Click(Pwm(), 1012);
    Enter(Pwm(), 1011, L"5000", 1084);
    Pwm().SetDlgItemText(1084, L"100");
    Pwm().SetDlgItemText(1092, L"0x20");
    Pwm().SetDlgItemText(1094, L"255");
    // Generates the PWM page once, from its current settings.
    ClickTab(kGenerate);
    // TCC: 1000 µs at 8M / 4clock, not generated.
    ClickTab(kTcc);
    Enter(Tcc(), 1011, L"1000", 1086);

    ClickTab(kComplete);
    std::vector<std::wstring> editLines = golden::kSkeletonC;
    // The edit shows three blank lines at index 16 that the file text lacks, and it joins lines
    // with CR-LF where the file text uses LF.
    editLines.insert(editLines.begin() + 16, 3, L"");
    EXPECT_EQ(Demo().GetText(), Join(editLines, L"\r\n", true));
    EXPECT_EQ(g_strDemo2171FileText, Join(golden::kSkeletonC, L"\n", true));

    // Twice gives the same text, not a doubled one.
    ClickTab(kGenerate);
    EXPECT_EQ(Demo().GetText(), Join(editLines, L"\r\n", true));

    // The dialog answer is queued before the click that opens the dialog.
    seams::AnswerNextSaveDialog((folder.Path() / "project").wstring());
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(0).defaultName, L"QL5PT2171_C");
    // Saved files are CP936 bytes with CR-LF line ends.
    const std::string mainC = EncodeCp936(Join(golden::kSkeletonC, L"\r\n", true));
    // MAIN.C is written to the generation folder and also to the chosen project folder, together
    // with that folder's header.
    EXPECT_EQ(ReadFileBytes(fs::path("程序生成") / "QL5PT2171_C" / "MAIN.C"), mainC);
    EXPECT_EQ(ReadFileBytes(folder.Path() / "project" / "MAIN.C"), mainC);
    EXPECT_EQ(ReadFileBytes(folder.Path() / "project" / "QL5PT2170_TOUCH_LIB.H"), "QL5PT2171_C");
    // A successful download shows exactly one message box.
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"下载成功！");
    EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");

    // Assembler last: the download takes the assembler folder whatever the list shows.
    ShowPage(0, kQL5PT2171, kComplete);
    EXPECT_EQ(Demo().GetText(), Join(golden::kSkeletonAsm, L"\r\n", false));
    // Showing the assembler skeleton clears the shared C flag.
    EXPECT_EQ(g_bDemo2171LangC, 0);
    // Typing C into the language combo changes no flag, so the save still uses the assembler
    // folder and MAIN.asm.
    seams::TypeIntoCombo(tab.m_languageCombo, L"C");
    seams::AnswerNextSaveDialog((folder.Path() / "asm").wstring());
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(1).defaultName, L"QL5PT2171_ASM");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "asm" / "MAIN.asm"),
              EncodeCp936(Join(golden::kSkeletonAsm, L"\r\n", false)));
}

// The skeleton's program edit scrolls by itself both ways and has a vertical
// bar; the TCC page's text edit is styled like the other TCC pages' (no bar).
TEST(Ql5pt2171Templates, TextEditStyles) {
    struct Case {
        // A dialog template id and the id of the edit control inside it.
        int dialog, edit;
        std::vector<std::string> styles;
    } cases[] = {
        {161, 1011, {"multiline", "readonly", "border", "vscroll", "autohscroll", "autovscroll"}},
        {164, 1091, {"multiline", "readonly", "border", "autohscroll", "tabstop"}},
    };
    for (const Case& c : cases) {
        const DialogTemplate* dialog = FindDialogTemplate(c.dialog);
        ASSERT_NE(dialog, nullptr) << c.dialog;
        const ControlTemplate* edit = nullptr;
        // If two controls share the id, the last one found is checked.
        for (const ControlTemplate& control : dialog->controls)
            if (control.id == c.edit) edit = &control;
        ASSERT_NE(edit, nullptr) << c.dialog;
        // Both lists are sorted copies, so the comparison ignores the order in which styles were
        // declared.
        std::vector<std::string> styles = edit->styles;
        std::sort(styles.begin(), styles.end());
        std::vector<std::string> expected = c.styles;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(styles, expected) << c.dialog;
    }
}
