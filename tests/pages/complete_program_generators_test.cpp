// The complete programs of QL5E216E, QL5P4724/QL5P4738 and QL5P4741 as pure
// generators: whole edit texts and whole file texts, each chip in both
// languages, at the images the pages leave after start-up and after changes.

#include <gtest/gtest.h>

#include <string>

#include "complete_program_goldens.h"
#include "ql5e216e_program.h"
#include "ql5p4724_program.h"
#include "ql5p4741_program.h"

namespace {

using golden::Digits;
using golden::Fill;
using golden::kReloadComment;
using golden::LfEnds;

// Replaces the one occurrence of a line's text.
std::wstring ReplaceLine(std::wstring text, const std::wstring& from, const std::wstring& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::wstring::npos);
    EXPECT_EQ(text.find(from, at + 1), std::wstring::npos);
    if (at != std::wstring::npos) text.replace(at, from.size(), to);
    return text;
}

// ---- QL5E216E

struct QL5E216ECase {
    const char* name;
    QL5E216EImages images;
    Digits digits;
};

const QL5E216ECase kQL5E216ECases[] = {
    // What the IO, TCC and PWM pages leave after start-up; the duties are 0
    // until the PWM page generates.
    {"after start-up",
     {0x00, 0xC0, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0, 0, 0},
     {{L"Port6", L"00"}, {L"P6con", L"C0"}, {L"P6ph", L"FF"}, {L"P6pd", L"FF"}, {L"Tc0con", L"0F"},
      {L"Tc0c", L"00"}, {L"Tc1con", L"00"}, {L"Tc1prd", L"00"}, {L"Pwm1dt", L"00"}, {L"Pwm2dt", L"00"},
      {L"Pwm3dt", L"00"}}},
    // Values above 255 print their low byte, below 16 a leading 0, negative
    // ones their two's-complement byte.
    {"changed",
     {0x15, 0x1A5, 7, -1, 0x83, 6, 0x9C, 156, 100, 50, 300},
     {{L"Port6", L"15"}, {L"P6con", L"A5"}, {L"P6ph", L"07"}, {L"P6pd", L"FF"}, {L"Tc0con", L"83"},
      {L"Tc0c", L"06"}, {L"Tc1con", L"9C"}, {L"Tc1prd", L"9C"}, {L"Pwm1dt", L"64"}, {L"Pwm2dt", L"32"},
      {L"Pwm3dt", L"2C"}}},
};

TEST(CompleteProgramGenerators, QL5E216EAssembler) {
    for (const QL5E216ECase& c : kQL5E216ECases) {
        SCOPED_TRACE(c.name);
        const CompleteProgramText program = BuildQL5E216EProgram({c.images, false});
        const std::wstring edit = Fill(golden::kQL5E216EAssembler, c.digits);
        EXPECT_EQ(program.editText, edit);
        // The file's start-up lines carry one tab fewer after their leading blanks.
        std::wstring file = edit;
        file = ReplaceLine(file, L"    \t\tM216ECLRRAMBANK", L"    \tM216ECLRRAMBANK");
        file = ReplaceLine(file, L"     \t\tcall\t\tfile_init", L"     \tcall\t\tfile_init");
        file = ReplaceLine(file, L"     \t\tcall\t\tfile_pwmSet", L"     \tcall\t\tfile_pwmSet");
        file = ReplaceLine(file, L"     \t\tjmp\t\tmain  ", L"     \tjmp\t\tmain  ");
        EXPECT_EQ(program.fileText, LfEnds(file));
    }
}

TEST(CompleteProgramGenerators, QL5E216EC) {
    for (const QL5E216ECase& c : kQL5E216ECases) {
        SCOPED_TRACE(c.name);
        const CompleteProgramText program = BuildQL5E216EProgram({c.images, true});
        const std::wstring edit = Fill(golden::kQL5E216EC, c.digits);
        EXPECT_EQ(program.editText, edit);
        // The file's reload in the interrupt routine has four tabs before the comment.
        EXPECT_EQ(program.fileText, LfEnds(ReplaceLine(edit, L";\t\t\t" + kReloadComment, L";\t\t\t\t" + kReloadComment)));
    }
}

// ---- QL5P4724 and QL5P4738

struct QL5P4724Case {
    const char* name;
    QL5P4724Images images;
    Digits digits;
};

const QL5P4724Case kQL5P4724Cases[] = {
    // After start-up: CONTW, TCC, PRDL, PDCL and PRDCH are 0 until the TCC and
    // PWM pages generate; the PWM page switches its PWM on (PWMCON 0x08).
    {"after start-up",
     {0, 0, 0x00, 0x00, 0x3F, 0x30, 0xF0, 0x08, 0, 0, 0},
     {{L"Contw", L"00"}, {L"Tcc", L"00"}, {L"Port6", L"00"}, {L"P6cr", L"00"}, {L"Phcr", L"3F"},
      {L"Pdcr0", L"30"}, {L"Pdcr1", L"F0"}, {L"Pwmcon", L"08"}, {L"Period", L"00"}, {L"Duty", L"00"},
      {L"Prdch", L"00"}}},
    // Period 2500 and duty 1000 as the PWM page stores them.
    {"changed",
     {0x03, 0x106, 0x21, 0x3C, 0x0F, 0x20, 0xE0, 0x19, 2500, 1000, 0x93},
     {{L"Contw", L"03"}, {L"Tcc", L"06"}, {L"Port6", L"21"}, {L"P6cr", L"3C"}, {L"Phcr", L"0F"},
      {L"Pdcr0", L"20"}, {L"Pdcr1", L"E0"}, {L"Pwmcon", L"19"}, {L"Period", L"C4"}, {L"Duty", L"E8"},
      {L"Prdch", L"93"}}},
};

// QL5P4738 writes its own include lines (its assembler includes with a tab
// after "include") and RAM-clearing macro.
std::wstring AsQL5P4738C(std::wstring text) {
    text = ReplaceLine(text, L"\t\t#include\t\"QL5P4724.h\"", L"\t\t#include\t\"QL5P4738.h\"");
    return ReplaceLine(text, L"\t\t#include\t\"QV_4724Define.h\"", L"\t\t#include\t\"QV_4738Define.h\"");
}
std::wstring AsQL5P4738Assembler(std::wstring text) {
    text = ReplaceLine(text, L"\t\tinclude \"QL5P4724.ASH\"", L"\t\tinclude\t\"QL5P4738.ASH\"");
    text = ReplaceLine(text, L"\t\tinclude \"QV_Define.h\"", L"\t\tinclude\t\"QV_Define.h\"");
    return ReplaceLine(text, L"    \tM4724CLRRAMBANK\t", L"    \tM4738CLRRAMBANK\t");
}

TEST(CompleteProgramGenerators, QL5P4724AndQL5P4738C) {
    for (const QL5P4724Case& c : kQL5P4724Cases) {
        SCOPED_TRACE(c.name);
        const std::wstring edit4724 = Fill(golden::kQL5P4724C, c.digits);
        const std::wstring edit4738 = AsQL5P4738C(edit4724);
        const struct {
            int chip;
            const std::wstring& edit;
        } chips[] = {{kQL5P4724, edit4724}, {kQL5P4738, edit4738}};
        for (const auto& chip : chips) {
            SCOPED_TRACE(chip.chip);
            const CompleteProgramText program = BuildQL5P4724Program({c.images, true, chip.chip});
            EXPECT_EQ(program.editText, chip.edit);
            EXPECT_EQ(program.fileText,
                      LfEnds(ReplaceLine(chip.edit, L";\t\t\t" + kReloadComment, L";\t\t\t\t" + kReloadComment)));
        }
    }
}

TEST(CompleteProgramGenerators, QL5P4724AndQL5P4738Assembler) {
    for (const QL5P4724Case& c : kQL5P4724Cases) {
        SCOPED_TRACE(c.name);
        const std::wstring edit4724 = Fill(golden::kQL5P4724Assembler, c.digits);
        const std::wstring edit4738 = AsQL5P4738Assembler(edit4724);
        const struct {
            int chip;
            const std::wstring& edit;
        } chips[] = {{kQL5P4724, edit4724}, {kQL5P4738, edit4738}};
        for (const auto& chip : chips) {
            SCOPED_TRACE(chip.chip);
            const CompleteProgramText program = BuildQL5P4724Program({c.images, false, chip.chip});
            EXPECT_EQ(program.editText, chip.edit);
            EXPECT_EQ(program.fileText, LfEnds(chip.edit));  // no line differs
        }
    }
}

// ---- QL5P4741

struct QL5P4741Case {
    const char* name;
    QL5P4741Images images;
    Digits digits;
};

const QL5P4741Case kQL5P4741Cases[] = {
    // Every image at its initial value: CONTW 0x3F, the pulls 0xFF, the rest 0.
    {"after start-up",
     {0x00, 0x00, 0xFF, 0xFF, 0, 0, 0, 0, 0x3F, 0},
     {{L"Port6", L"00"}, {L"P6con", L"00"}, {L"P6ph", L"FF"}, {L"P6pd", L"FF"}, {L"Tc1con", L"00"},
      {L"Tc1prdl", L"00"}, {L"Pwmdtl", L"00"}, {L"Tc1prdth", L"00"}, {L"Contw", L"3F"}, {L"Tc0c", L"00"}}},
    // The reload stands twice and prints the same low byte in both places.
    {"changed",
     {0x0A, 0x35, 0xCF, 0xF3, 0x1C, 2500, 1000, 0x93, 0x32, 0x1A5},
     {{L"Port6", L"0A"}, {L"P6con", L"35"}, {L"P6ph", L"CF"}, {L"P6pd", L"F3"}, {L"Tc1con", L"1C"},
      {L"Tc1prdl", L"C4"}, {L"Pwmdtl", L"E8"}, {L"Tc1prdth", L"93"}, {L"Contw", L"32"}, {L"Tc0c", L"A5"}}},
};

TEST(CompleteProgramGenerators, QL5P4741C) {
    for (const QL5P4741Case& c : kQL5P4741Cases) {
        SCOPED_TRACE(c.name);
        const CompleteProgramText program = BuildQL5P4741Program({c.images, true});
        const std::wstring file = Fill(golden::kQL5P4741CFile, c.digits);
        // The edit shows three tabs before the reload's comment, the file four.
        EXPECT_EQ(program.editText, ReplaceLine(file, L";\t\t\t\t" + kReloadComment, L";\t\t\t" + kReloadComment));
        EXPECT_EQ(program.fileText, LfEnds(file));
    }
}

TEST(CompleteProgramGenerators, QL5P4741Assembler) {
    for (const QL5P4741Case& c : kQL5P4741Cases) {
        SCOPED_TRACE(c.name);
        const CompleteProgramText program = BuildQL5P4741Program({c.images, false});
        const std::wstring edit = Fill(golden::kQL5P4741Assembler, c.digits);
        EXPECT_EQ(program.editText, edit);
        EXPECT_EQ(program.fileText, LfEnds(edit));
    }
}

}  // namespace
