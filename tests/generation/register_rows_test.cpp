/*
 * Checks the text RegisterRoutine builds from a head, a list of RegisterRow entries and a tail,
 * and what AppendRegisterRows adds to existing GeneratedText. Each row prints the low byte of the
 * int it points to as two upper-case hex digits between its prefix and suffix. A row starts on a
 * new line after CRLF unless its fourth field is false, in which case it follows the text
 * directly.
 */
#include <gtest/gtest.h>

#include "register_rows.h"

namespace {

int g_nTestContw = 0x02;
int g_nTestTcc = 0xFA;
int g_nTestTc0con = 0x82;
int g_nTestTc0c = 0x1FA;  // only the low byte is printed

TEST(RegisterRowsTest, AssemblerRoutineWithTwoLineRowsAndATail) {
    const RegisterRow rows[] = {
        {&g_nTestContw, L"\tmov\ta,@0x", L"\r\n\tctw\t\t//TCC分频"},
        {&g_nTestTcc, L"\tmov\ta,@0x", L"\r\n\tmov\ttcc,a\t//TCC的值"},
    };
    const GeneratedText text = RegisterRoutine(
        L"TCC_Init:", rows, L"\r\n\tmov\ta,@0x01\r\n\tiw\tiocf\t//中断使能控制寄存器 \r\n\tclr\tisr\r\n\tret");
    EXPECT_EQ(text.EditText(),
              L"TCC_Init:\r\n"
              L"\tmov\ta,@0x02\r\n"
              L"\tctw\t\t//TCC分频\r\n"
              L"\tmov\ta,@0xFA\r\n"
              L"\tmov\ttcc,a\t//TCC的值\r\n"
              L"\tmov\ta,@0x01\r\n"
              L"\tiw\tiocf\t//中断使能控制寄存器 \r\n"
              L"\tclr\tisr\r\n"
              L"\tret");
}

TEST(RegisterRowsTest, CRoutineReadsTheImagesWhenItIsBuilt) {
    static const RegisterRow kRows[] = {
        {&g_nTestTc0con, L"\tTC0CON=0x", L";\t\t\t//TCC分频设置"},
        {&g_nTestTc0c, L"\tTC0C=0x", L";\t\t\t//TCC的值"},
    };
    g_nTestTc0con = 0x82;
    EXPECT_EQ(RegisterRoutine(L"void TCC_Init(){", kRows, L"\r\n}").EditText(),
              L"void TCC_Init(){\r\n\tTC0CON=0x82;\t\t\t//TCC分频设置\r\n\tTC0C=0xFA;\t\t\t//TCC的值\r\n}");
    // The image is read only when text is built: the routine above already holds 82, while text
    // built after this change shows 0A, padded to two digits.
    g_nTestTc0con = 0x0A;
    GeneratedText text(L"//head");
    AppendRegisterRows(text, kRows);
    EXPECT_EQ(text.EditText(), L"//head\r\n\tTC0CON=0x0A;\t\t\t//TCC分频设置\r\n\tTC0C=0xFA;\t\t\t//TCC的值");
}

TEST(RegisterRowsTest, RowsWithoutALineOfTheirOwn) {
    int port6 = 0x01, p6cr = 0x3E;
    const RegisterRow rows[] = {
        {&port6, L"\tPORT6 = 0x", L";\r\n", false},
        {&p6cr, L"\tP6CR = 0x", L";\r\n", false},
    };
    EXPECT_EQ(RegisterRoutine(L"//端口不选择默认输出低电平\r\nIO_init(void){\r\n", rows, L"}\r\n").EditText(),
              L"//端口不选择默认输出低电平\r\nIO_init(void){\r\n\tPORT6 = 0x01;\r\n\tP6CR = 0x3E;\r\n}\r\n");
}

}  // namespace
