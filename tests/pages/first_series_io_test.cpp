/*
 * Drives the first-series IO page the way a user does: pin buttons are clicked through the
 * fixture, then the tests read the button states, the g_nIo3* register images, the generated text
 * and what the save tab proposes or writes. Each direction, level or pull click changes bits in
 * those shared images, and the generated C or assembler text carries their values at generate
 * time. The language must be chosen before the generate tab is clicked, which is why both helpers
 * keep that order.
 */
#include "generation_tab_fixture.h"

#include <filesystem>

#include "line_texts.h"
#include "temp_folder.h"

namespace {

// Control ids of the first-series IO page.
enum : int {
    // Only the buttons these tests use are named: P60 and P62 have no output id here, and Up, Down
    // and High ids exist for some pins only.
    P50Out = 1012, P50In = 1013, P50Up = 1014, P50Down = 1015, P50High = 1035,
    P67Out = 1016, P67In = 1017, P67Up = 1018, P67Down = 1019, P67High = 1060,
    P65Out = 1024, P65In = 1025, P65High = 1062,
    P64Out = 1028, P64In = 1029, P64Up = 1030, P64Down = 1031,
    P63Out = 1032, P63In = 1033, P63Up = 1034,
    P51Out = 1036, P51In = 1037, P51High = 1065,
    P53Out = 1044, P53In = 1045, P53Up = 1046,
    P60In = 1049, P60Up = 1050,
    P62In = 1057, P62Up = 1058, P62Down = 1059,
};

}  // namespace

class FirstSeriesIoTest : public GenerationTabTest {
protected:
    // Language index 1 gives the C text and index 0 the assembler text, as the expected outputs
    // below show.
    void GenerateC() {
        ChooseLanguage(1);
        ClickTab(kGenerate);
    }
    void GenerateAsm() {
        ChooseLanguage(0);
        ClickTab(kGenerate);
    }
};

TEST_F(FirstSeriesIoTest, StartsWithAllPinsOutputLowAndTheDefaultText) {
    // A fresh page has each pin as a low output, so the PORT and CR images are 0x00. The three
    // pull images stay 0xFF, since a chosen pull clears its bit, as the pull test shows.
    EXPECT_EQ(IoText(), CrLfLines({L"//当前为默认初始化程序", L"//端口不选择默认为输出低电平", L"void IO_Init(){",
                               L"PORT5 = 0x00;", L"PORT6 = 0x00;", L"P5CR = 0x00;", L"P6CR = 0x00;",
                               L"PHDCR = 0xFF;", L"PDCR = 0xFF;", L"PHCR = 0xFF;", L"}"}));
    EXPECT_TRUE(IoChecked(P50Out));
    EXPECT_FALSE(IoChecked(P50In));
    // An output shows only its level button; the pull buttons stay hidden until the pin becomes an
    // input.
    EXPECT_TRUE(IoShown(P50High));
    EXPECT_FALSE(IoShown(P50Up));
    EXPECT_FALSE(IoShown(P50Down));

    // The dialog is cancelled, yet its proposed name is still recorded; with nothing generated yet
    // it ends in .c.
    seams::CancelNextSaveDialog();
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(0).defaultName, L"IO_Init.c");
}

TEST_F(FirstSeriesIoTest, GeneratesCAndAssemblerFromThePinSettings) {
    // Worked bits: P50 input sets P5CR bit 0 (0x01) and its pull-up clears PHDCR bit 0 (0xFE). P65
    // high sets PORT6 bit 5 (0x20). P62 input sets P6CR bit 2 (0x04), and its pull-down clears
    // PDCR bit 6 (0xFF & ~0x40 = 0xBF). With pins changed, the default-program line is gone.
    ClickIo(P50In);
    ClickIo(P50Up);   // option remark
    ClickIo(P65High);
    ClickIo(P62In);
    ClickIo(P62Down);
    GenerateC();
    EXPECT_EQ(IoText(), CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){", L"PORT5 = 0x00;", L"PORT6 = 0x20;",
                               L"P5CR = 0x01;", L"P6CR = 0x04;", L"PHDCR = 0xFE;", L"PDCR = 0xBF;", L"PHCR = 0xFF;",
                               L"}", L"//option中P5、P6上下拉控制   使能"}));
    // The assembler form prints the same values as MOV/IW pairs and ends with two remark lines
    // instead of one.
    GenerateAsm();
    EXPECT_EQ(IoText(), CrLfLines({L"//端口不选择默认为输出低电平", L"IO_Init:",
                               L"\tMOV a,@0x00", L"\tMOV PORT5,a", L"\tMOV a,@0x20", L"\tMOV PORT6,a",
                               L"\tMOV a,@0x01", L"\tIW P5CR", L"\tMOV a,@0x04", L"\tIW P6CR",
                               L"\tMOV a,@0xFE", L"\tIW PHDCR", L"\tMOV a,@0xBF", L"\tIW PDCR",
                               L"\tMOV a,@0xFF", L"\tIW PHCR",
                               L"//option中P5、P6上下拉控制   使能，代码可控", L"//或option复位端口上拉\t开启，代码不可控"}));

    // The 8-pin chips have no port 5.
    GenerateFor(1, kQL5P4731);
    // After the switch the PORT5 and P5CR lines are gone and PHDCR reads 0xFF, so P50's input and
    // pull-up were dropped. P65's level, P62's input and pull-down, and the remark line remain.
    EXPECT_EQ(IoText(), CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){", L"PORT6 = 0x20;", L"P6CR = 0x04;",
                               L"PHDCR = 0xFF;", L"PDCR = 0xBF;", L"PHCR = 0xFF;", L"}",
                               L"//option中P5、P6上下拉控制   使能"}));
}

TEST_F(FirstSeriesIoTest, SavesTheShownTextInCodePage936) {
    TempWorkingFolder folder;
    GenerateAsm();
    // The answered name has no extension and the page writes io.txt. The expected bytes are the
    // code page 936 form of the page's assembler text, with lines joined by CRLF and none after
    // the last line.
    seams::AnswerNextSaveDialog((folder.Path() / "io").wstring());
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(0).defaultName, L"IO_Init.asm");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "io.txt"),
              "//\xB6\xCB\xBF\xDA\xB2\xBB\xD1\xA1\xD4\xF1\xC4\xAC\xC8\xCF\xCE\xAA\xCA\xE4\xB3\xF6\xB5\xCD\xB5\xE7\xC6\xBD\r\n"
              "IO_Init:\r\n\tMOV a,@0x00\r\n\tMOV PORT5,a\r\n\tMOV a,@0x00\r\n\tMOV PORT6,a\r\n"
              "\tMOV a,@0x00\r\n\tIW P5CR\r\n\tMOV a,@0x00\r\n\tIW P6CR\r\n\tMOV a,@0xFF\r\n\tIW PHDCR\r\n"
              "\tMOV a,@0xFF\r\n\tIW PDCR\r\n\tMOV a,@0xFF\r\n\tIW PHCR");
}

TEST_F(FirstSeriesIoTest, PullButtonsToggleAndExcludeTheirPartner) {
    // P62's pull-up is PHCR bit 2 (0x04) and its pull-down is PDCR bit 6 (0x40). Choosing one
    // partner clears its own bit and sets the other's back to 1.
    ClickIo(P62In);
    ClickIo(P62Up);
    EXPECT_EQ(g_nIo3Phcr & 0x04, 0);
    EXPECT_EQ(g_nIo3Pdcr & 0x40, 0x40);
    ClickIo(P62Down);
    EXPECT_TRUE(IoChecked(P62Down));
    EXPECT_FALSE(IoChecked(P62Up));
    EXPECT_EQ(g_nIo3Pdcr & 0x40, 0);
    EXPECT_EQ(g_nIo3Phcr & 0x04, 0x04);
    ClickIo(P62Down);  // the second click switches it off again
    EXPECT_FALSE(IoChecked(P62Down));
    EXPECT_EQ(g_nIo3Pdcr & 0x40, 0x40);

    // A pull-down switched off as the partner keeps its remark flag.
    ClickIo(P64In);
    ClickIo(P64Down);
    ClickIo(P64Up);
    // P64's pull-down bit is PHDCR bit 4 (0x10), back at 1 once the pull-up has replaced it.
    EXPECT_EQ(g_nIo3Phcr & 0x10, 0);
    EXPECT_EQ(g_nIo3Phdcr & 0x10, 0x10);
    EXPECT_FALSE(IoChecked(P64Down));
    GenerateC();
    EXPECT_NE(IoText().find(L"使能"), std::wstring::npos);
    // This turns the pull-down on, which also switches the pull-up off, and then off again.
    ClickIo(P64Down);
    ClickIo(P64Down);
    ClickIo(P64Out);  // P64's output clears no flag, but both its flags are 0 now
    GenerateC();
    EXPECT_EQ(IoText().find(L"使能"), std::wstring::npos);

    // P60's pull-up carries no remark; P53's output clears its flag; P63's too.
    ClickIo(P60In);
    ClickIo(P60Up);
    // PHCR is 0xFE because P64's pull-up went when its pull-down was chosen just above, so P60's
    // bit 0 is the only cleared PHCR bit.
    EXPECT_EQ(g_nIo3Phcr, 0xFE);
    ClickIo(P53In);
    ClickIo(P53Up);
    ClickIo(P53Out);
    EXPECT_EQ(g_nIo3Phdcr & 0x08, 0x08);
    EXPECT_EQ(g_nIo3Pdcr & 0x08, 0x08);
    ClickIo(P63In);
    ClickIo(P63Up);
    ClickIo(P63Out);
    // Output unmarks and hides P63's pull-up and sets PHCR bit 3 back to 1.
    EXPECT_FALSE(IoChecked(P63Up));
    EXPECT_FALSE(IoShown(P63Up));
    EXPECT_EQ(g_nIo3Phcr & 0x08, 0x08);
    GenerateC();
    EXPECT_EQ(IoText().find(L"使能"), std::wstring::npos);
}

TEST_F(FirstSeriesIoTest, InputKeepsTheLevelAndOutputDropsThePulls) {
    ClickIo(P65High);
    ClickIo(P65In);
    // Input hides the level button but keeps PORT6 bit 5; output then shows it again, still
    // marked.
    EXPECT_FALSE(IoShown(P65High));
    EXPECT_EQ(g_nIo3Port6 & 0x20, 0x20);
    ClickIo(P65Out);
    EXPECT_TRUE(IoShown(P65High));
    EXPECT_TRUE(IoChecked(P65High));
    EXPECT_EQ(g_nIo3Port6 & 0x20, 0x20);

    ClickIo(P50In);
    ClickIo(P50Up);
    ClickIo(P50Out);
    ClickIo(P50In);
    // After output and input again, the pull-up is unmarked and PHDCR bit 0 is back at 1, so the
    // next click marks it anew.
    EXPECT_FALSE(IoChecked(P50Up));
    EXPECT_EQ(g_nIo3Phdcr & 0x01, 0x01);
    ClickIo(P50Up);
    EXPECT_TRUE(IoChecked(P50Up));

    // Output on an output changes nothing.
    const int images[] = {g_nIo3Port5, g_nIo3Port6, g_nIo3P5cr, g_nIo3P6cr, g_nIo3Phdcr, g_nIo3Pdcr, g_nIo3Phcr};
    ClickIo(P65Out);
    EXPECT_EQ(g_nIo3Port6, images[1]);
    EXPECT_TRUE(IoChecked(P65Out));
    EXPECT_TRUE(IoChecked(P65High));
}

TEST_F(FirstSeriesIoTest, EightPinChipsHideAndResetTheUpperPinsAndRaiseTheRows) {
    ChooseLanguage(1);
    const Rect before = tab.m_dialog3.GetDlgItem(P65Out).GetWindowRect();
    ClickIo(P67In);
    ClickIo(P67Down);
    ClickIo(P51High);
    ChooseChip(kQL5P2350);
    // The 8-pin package hides P50, P67's pull-down, P51's level button and controls 1102 and 1101,
    // and lifts the remaining rows by 150 pixels.
    for (int id : {int(P50Out), int(P50In), int(P50High), int(P67Down), 1102, 1101, int(P51High)}) EXPECT_FALSE(IoShown(id)) << id;
    EXPECT_EQ(tab.m_dialog3.GetDlgItem(P65Out).GetWindowRect().top, before.top - 150);
    // P67 is reset to a low output with its pull-down off: P6CR bit 7 is 0 and PHDCR bit 7 is 1.
    EXPECT_EQ(g_nIo3P6cr & 0x80, 0);
    EXPECT_EQ(g_nIo3Phdcr & 0x80, 0x80);
    ClickTab(kGenerate);
    // The pins are reset; the pull-down's remark flag keeps its value.
    EXPECT_EQ(IoText(), CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){", L"PORT5 = 0x00;", L"PORT6 = 0x00;",
                               L"P5CR = 0x00;", L"P6CR = 0x00;", L"PHDCR = 0xFF;", L"PDCR = 0xFF;", L"PHCR = 0xFF;",
                               L"}", L"//option中P5、P6上下拉控制   使能"}));

    // The same package again moves nothing further.
    ChooseChip(kQL5P4736);
    // Another 8-pin chip keeps the rows where they are, so the lift is not applied twice.
    EXPECT_EQ(tab.m_dialog3.GetDlgItem(P65Out).GetWindowRect().top, before.top - 150);

    ChooseChip(kQL5P4732);
    // Back on QL5P4732 the rows return to their first place and the reset pins show as outputs.
    // P51's level is unmarked and PORT5 bit 1 is clear.
    EXPECT_EQ(tab.m_dialog3.GetDlgItem(P65Out).GetWindowRect().top, before.top);
    EXPECT_TRUE(IoChecked(P67Out));
    EXPECT_FALSE(IoChecked(P67In));
    EXPECT_FALSE(IoShown(P67Down));
    EXPECT_TRUE(IoShown(P51High));
    EXPECT_FALSE(IoChecked(P51High));
    EXPECT_EQ(g_nIo3Port5 & 0x02, 0);
    ClickIo(P51High);
    EXPECT_EQ(g_nIo3Port5 & 0x02, 0x02);
    ClickIo(P67In);
    ClickIo(P67Down);
    EXPECT_EQ(g_nIo3Phdcr & 0x80, 0);
}

TEST_F(FirstSeriesIoTest, ChoosingQL5P4732AgainShowsEachPinAsItsImagesSay) {
    // Choosing the current chip again rebuilds the buttons from the register images, so P67 stays
    // an input with its pull-up shown and marked.
    ClickIo(P67In);
    ClickIo(P67Up);
    ChooseChip(kQL5P4732);
    EXPECT_TRUE(IoChecked(P67In));
    EXPECT_FALSE(IoChecked(P67Out));
    EXPECT_TRUE(IoShown(P67Up));
    EXPECT_TRUE(IoChecked(P67Up));
    EXPECT_FALSE(IoShown(P67High));
    EXPECT_TRUE(IoChecked(P50Out));
    EXPECT_TRUE(IoShown(P50High));
}
