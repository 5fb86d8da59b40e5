// IO pages of QL5E216E, QL5P4724/QL5P4738 and QL5P4741.

#include <filesystem>

#include "ql5_pages_fixture.h"
#include "temp_folder.h"
#include "text.h"

namespace {

// The buttons of pin group g.
int Out(int g) { return 1012 + 5 * g; }
// Button ids run in blocks of five per pin group. For g = 4 they are Out 1032, In 1033, High 1034,
// Up 1035 and Down 1036.
int In(int g) { return 1013 + 5 * g; }
int High(int g) { return 1014 + 5 * g; }
int Up(int g) { return 1015 + 5 * g; }
int Down(int g) { return 1016 + 5 * g; }

}  // namespace

class Ql5IoTest : public Ql5PagesTest {};

TEST_F(Ql5IoTest, FreshPagesShowEveryPinAsOutputLowAndPrintTheirStartValues) {
    // Each case pairs a chip with its IO page and the expected assembler and C start texts. It
    // also holds the assembler file name proposed before any generation.
    struct Case {
        int chip;
        ConfigurationPage& page;
        std::wstring asmText, cText, asmName;
    };
    const Case cases[] = {
        {kQL5E216E, tab.m_ql5e216eIo,
         CrLfLines({L"//端口不选择默认为输出低电平", L"IO_Init:",
                    L"\tMOV\tA,@0xC0", L"\tMOV\tP6CON,A\t//输入输出设置",
                    L"\tMOV\tA,@0x00", L"\tMOV\tPORT6,A\t//数据",
                    L"\tMOV\tA,@0xFF", L"\tMOV\tP6PH,A\t//上拉寄存器，0：使能；1：禁止",
                    L"\tMOV\tA,@0xFF", L"\tMOV\tP6PD,A\t//下拉寄存器，0：使能；1：禁止"}),
         CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){",
                    L"\tP6CON=0xC0;\t//输入输出设置", L"\tPORT6=0x00;\t//数据",
                    L"\tP6PH=0xFF;\t//上拉寄存器，0：使能；1：禁止", L"\tP6PD=0xFF;\t//下拉寄存器，0：使能；1：禁止", L"}"}),
         L"QL5P216EIO_Init.asm"},
        {kQL5P4724, tab.m_ql5p4724Io,
         CrLfLines({L"//端口不选择默认为输出低电平", L"IO_Init:",
                    L"\tMOV\tA,@0x00", L"\tMOV\tP6CR,A\t//输入输出设置",
                    L"\tMOV\tA,@0x00", L"\tMOV\tPORT6,A\t//数据",
                    L"\tMOV\tA,@0x3F", L"\tMOV\tPHCR,A\t//上拉寄存器，0：使能；1：禁止",
                    L"\tMOV\tA,@0x30", L"\tMOV\tPDCR0,A\t//下拉寄存器0，0：使能；1：禁止",
                    L"\tMOV\tA,@0xF0", L"\tMOV\tPDCR1,A\t//下拉寄存器1，0：使能；1：禁止"}),
         CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){", L"\tPORT6=0x00;\t//数据",
                    L"\tIOCP_W(P6CR,0x00);\t//输入输出设置", L"\tIOCP_W(PHCR,0x3F);\t//上拉寄存器，0：使能；1：禁止",
                    L"\tIOCP_W(PDCR0,0x30);\t//下拉寄存器0，0：使能；1：禁止",
                    L"\tIOCP_W(PDCR1,0xF0);\t//下拉寄存器1，0：使能；1：禁止", L"}"}),
         L"QL5P4724IO_Init.asm"},
        {kQL5P4741, tab.m_ql5p4741Io,
         CrLfLines({L"//端口不选择默认为输出低电平", L"IO_Init:",
                    L"\tMOV\tA,@0x00", L"\tMOV\tP6CON,A\t//输入输出设置",
                    L"\tMOV\tA,@0x00", L"\tMOV\tP6,A\t//数据",
                    L"\tMOV\tA,@0xFF", L"\tMOV\tP6PH,A\t//上拉寄存器，0：使能；1：禁止",
                    L"\tMOV\tA,@0xFF", L"\tMOV\tP6PD,A\t//下拉寄存器，0：使能；1：禁止", L""}),
         CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){",
                    L"\tIOCP_W(P6CON,0x00);\t//输入输出设置", L"\tPORT6=0x00;\t//数据",
                    L"\tIOCP_W(P6PH,0xFF);\t//上拉寄存器，0：使能；1：禁止",
                    L"\tIOCP_W(P6PD,0xFF);\t//下拉寄存器，0：使能；1：禁止", L"}"}),
         L"QL5P4741IO_Init.asm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        // Control ids are checked against the template before the page is opened.
        EXPECT_EQ(seams::MissingControlIds(c.page), std::vector<int>{});
        Open(c.chip, kIo);
        EXPECT_EQ(ShownPages(), std::vector<ConfigurationPage*>{&c.page});
        // A page stays empty until generation. All six pin groups start as low outputs with the
        // pull buttons hidden.
        EXPECT_EQ(c.page.GetText(), L"");
        for (int g = 0; g < 6; ++g) {
            EXPECT_TRUE(Checked(c.page, Out(g)));
            EXPECT_FALSE(Checked(c.page, In(g)));
            EXPECT_TRUE(Shown(c.page, High(g)));
            EXPECT_FALSE(Checked(c.page, High(g)));
            EXPECT_FALSE(Shown(c.page, Up(g)));
            EXPECT_FALSE(Shown(c.page, Down(g)));
        }
        EXPECT_EQ(ProposedName(), c.asmName);
        GenerateAsm();
        // The QL5P4741 assembler text ends in a line break, seen as an empty last line; the other
        // two end without one.
        EXPECT_EQ(c.page.GetText(), c.asmText);
        GenerateC();
        EXPECT_EQ(c.page.GetText(), c.cText);
    }
}

TEST_F(Ql5IoTest, Ql5e216eLevelsFollowTheHighButtonAndSurviveInput) {
    QL5E216EIO& page = tab.m_ql5e216eIo;
    Open(kQL5E216E, kIo);
    Click(page, High(0));  // OSCI/P65
    // Worked levels: P65 is PORT6 bit 5 (0x20) and P60 is bit 0, so both high give 0x21.
    EXPECT_EQ(g_n216EPort6, 0x20);
    Click(page, High(3));  // P60
    EXPECT_EQ(g_n216EPort6, 0x21);
    Click(page, High(3));  // a second click unmarks it and clears the bit again
    EXPECT_FALSE(Checked(page, High(3)));
    EXPECT_EQ(g_n216EPort6, 0x20);

    // An input keeps its level: both texts print it.
    Click(page, In(0));
    EXPECT_FALSE(Checked(page, Out(0)));
    EXPECT_FALSE(Checked(page, High(0)));
    EXPECT_FALSE(Shown(page, High(0)));
    EXPECT_EQ(g_n216EPort6, 0x20);
    // Input keeps the level bit but hides and unmarks 高, and P6CON gains bit 5: 0xC0 | 0x20 =
    // 0xE0.
    EXPECT_EQ(g_n216EP6con, 0xE0);
    GenerateC();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){",
                                         L"\tP6CON=0xE0;\t//输入输出设置", L"\tPORT6=0x20;\t//数据",
                                         L"\tP6PH=0xFF;\t//上拉寄存器，0：使能；1：禁止",
                                         L"\tP6PD=0xFF;\t//下拉寄存器，0：使能；1：禁止", L"}"}));
    // Output again clears the level and the 输入 mark; one click on 高 sets it again.
    Click(page, Out(0));
    EXPECT_TRUE(Checked(page, Out(0)));
    EXPECT_FALSE(Checked(page, In(0)));
    // Unlike input, output clears the level bit.
    EXPECT_EQ(g_n216EPort6, 0x00);
    Click(page, High(0));
    EXPECT_EQ(g_n216EPort6, 0x20);

    // Output on a high output clears the bit but leaves 高 marked; the next
    // click on 高 unmarks it and leaves the bit at 0.
    Click(page, Out(0));
    EXPECT_EQ(g_n216EPort6, 0x00);
    EXPECT_TRUE(Checked(page, High(0)));
    Click(page, High(0));
    EXPECT_FALSE(Checked(page, High(0)));
    EXPECT_EQ(g_n216EPort6, 0x00);
}

TEST_F(Ql5IoTest, PullButtonsExcludeEachOtherAndDirectionButtonsDisableBoth) {
    QL5P4741IO& page = tab.m_ql5p4741Io;
    Open(kQL5P4741, kIo);
    Click(page, In(4));  // P61
    EXPECT_FALSE(Checked(page, Out(4)));
    EXPECT_TRUE(Shown(page, Up(4)));
    EXPECT_TRUE(Shown(page, Down(4)));
    Click(page, Up(4));
    // Group 4 is P61, whose pulls are bit 1 of P6PH and of P6PD, so a chosen pull reads 0xFD.
    EXPECT_EQ(g_n4741P6ph, 0xFD);
    Click(page, Down(4));
    EXPECT_TRUE(Checked(page, Down(4)));
    EXPECT_FALSE(Checked(page, Up(4)));
    EXPECT_EQ(g_n4741P6ph, 0xFF);
    EXPECT_EQ(g_n4741P6pd, 0xFD);
    Click(page, Up(4));

    // 输入 again: both pulls disabled, 上拉 stays marked; its next click unmarks it.
    Click(page, In(4));
    EXPECT_EQ(g_n4741P6ph, 0xFF);
    EXPECT_EQ(g_n4741P6pd, 0xFF);
    EXPECT_TRUE(Checked(page, Up(4)));
    Click(page, Up(4));
    EXPECT_FALSE(Checked(page, Up(4)));
    EXPECT_EQ(g_n4741P6ph, 0xFF);

    // After 上拉 and 输出 the pulls are off, unmarked and hidden; one click marks 上拉 again.
    Click(page, Up(4));
    Click(page, Out(4));
    EXPECT_FALSE(Checked(page, In(4)));
    EXPECT_FALSE(Checked(page, Up(4)));
    EXPECT_FALSE(Shown(page, Up(4)));
    EXPECT_FALSE(Shown(page, Down(4)));
    EXPECT_EQ(g_n4741P6ph, 0xFF);
    Click(page, In(4));
    Click(page, Up(4));
    EXPECT_TRUE(Checked(page, Up(4)));

    // Two inputs make 0A: two hex digits, upper case.
    Click(page, In(2));  // RST/P63
    GenerateAsm();
    // P6CON 0x0A is P61 (0x02) plus P63 (0x08). P6PH 0xFD keeps P61's pull-up from the last click.
    EXPECT_EQ(page.GetText(), CrLfLines({L"//端口不选择默认为输出低电平", L"IO_Init:",
                                         L"\tMOV\tA,@0x0A", L"\tMOV\tP6CON,A\t//输入输出设置",
                                         L"\tMOV\tA,@0x00", L"\tMOV\tP6,A\t//数据",
                                         L"\tMOV\tA,@0xFD", L"\tMOV\tP6PH,A\t//上拉寄存器，0：使能；1：禁止",
                                         L"\tMOV\tA,@0xFF", L"\tMOV\tP6PD,A\t//下拉寄存器，0：使能；1：禁止", L""}));
}

TEST_F(Ql5IoTest, Ql5p4724PullDownsLieInTwoRegistersAndInputClearsTheLevel) {
    QL5P4724IO& page = tab.m_ql5p4724Io;
    // QL5P4738 uses the QL5P4724 page.
    Open(kQL5P4738, kIo);
    Click(page, In(4));  // P64
    Click(page, Down(4));
    // P64's pull-down clears bit 4 of PDCR0 (0x30 to 0x20), and P60's clears bit 4 of PDCR1 (0xF0
    // to 0xE0).
    EXPECT_EQ(g_n4724Pdcr0, 0x20);
    Click(page, In(0));  // P60
    Click(page, Down(0));
    EXPECT_EQ(g_n4724Pdcr1, 0xE0);

    Click(page, High(1));  // P61 high, then input: the level goes
    EXPECT_EQ(g_n4724Port6, 0x02);
    Click(page, In(1));
    EXPECT_EQ(g_n4724Port6, 0x00);
    Click(page, Out(1));  // and output leaves it as it is
    EXPECT_EQ(g_n4724Port6, 0x00);
    Click(page, High(1));
    Click(page, Out(1));
    // On this page output keeps a high level, so High then Out leaves PORT6 at 0x02.
    EXPECT_EQ(g_n4724Port6, 0x02);

    GenerateC();
    // P6CR 0x11 holds the two inputs, P64 (bit 4) and P60 (bit 0).
    EXPECT_EQ(page.GetText(), CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){", L"\tPORT6=0x02;\t//数据",
                                         L"\tIOCP_W(P6CR,0x11);\t//输入输出设置",
                                         L"\tIOCP_W(PHCR,0x3F);\t//上拉寄存器，0：使能；1：禁止",
                                         L"\tIOCP_W(PDCR0,0x20);\t//下拉寄存器0，0：使能；1：禁止",
                                         L"\tIOCP_W(PDCR1,0xE0);\t//下拉寄存器1，0：使能；1：禁止", L"}"}));
    EXPECT_EQ(ProposedName(), L"QL5P4738IO_Init.c");
    // The proposed name follows the chip now chosen, though the page stays the same.
    ChooseChip(kQL5P4724);
    EXPECT_EQ(ProposedName(), L"QL5P4724IO_Init.c");
    // m_chip is set to the new chip before generating again.
    m_chip = kQL5P4724;
    GenerateAsm();
    EXPECT_EQ(ProposedName(), L"QL5P4724IO_Init.asm");
}

TEST_F(Ql5IoTest, SaveWritesTheTextInCodePage936OverALongerFile) {
    TempWorkingFolder folder;
    QL5E216EIO& page = tab.m_ql5e216eIo;
    Open(kQL5E216E, kIo);
    // Before any generation: the assembler name and an empty file.
    seams::AnswerNextSaveDialog((folder.Path() / "empty.txt").wstring());
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().back().defaultName, L"QL5P216EIO_Init.asm");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "empty.txt"));
    EXPECT_EQ(ReadFileBytes(folder.Path() / "empty.txt"), "");

    GenerateC();
    { std::ofstream(folder.Path() / "io.c") << std::string(2000, 'x'); }
    seams::AnswerNextSaveDialog((folder.Path() / "io.c").wstring());
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().back().defaultName, L"QL5P216EIO_Init.c");
    EXPECT_EQ(DecodeCp936(ReadFileBytes(folder.Path() / "io.c")), page.GetText());
    // The first 31 bytes are the two slashes, the 26 bytes after them, CRLF and the v that starts
    // the second line.
    EXPECT_EQ(ReadFileBytes(folder.Path() / "io.c").substr(0, 31),
              "//\xB6\xCB\xBF\xDA\xB2\xBB\xD1\xA1\xD4\xF1\xC4\xAC\xC8\xCF\xCE\xAA\xCA\xE4\xB3\xF6\xB5\xCD\xB5\xE7\xC6\xBD\r\nv");
}

TEST_F(Ql5IoTest, AFileThatCannotBeWrittenIsReported) {
    TempFolder folder;
    Open(kQL5P4741, kIo);
    GenerateAsm();
    // The parent folder does not exist, so the write fails.
    const std::filesystem::path path = folder.Path() / "missing" / "io.asm";
    seams::AnswerNextSaveDialog(path.wstring());
    ClickTab(kSave);
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    // The single message box starts with the failure text, a line break, the path and another line
    // break, and no file is created.
    EXPECT_EQ(seams::MessageBoxesShown()[0].text.rfind(L"保存失败！\n" + path.wstring() + L"\n", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(path));
}
