// The first-series routines and calculators as plain functions: whole texts
// and the worked examples of each calculator.

#include <gtest/gtest.h>

#include "first_series_adc.h"
#include "line_texts.h"
#include "first_series_pwm.h"
#include "first_series_tcc.h"
#include "ql5p2157_io.h"
#include "ql5p2157_pwm.h"

// In every row the adcvs bits 0x18 reappear in the result. For example, 0xFF with the first
// entries gives 0x38, and 0xE7, which differs from it only in those bits, gives 0x20 for the same
// entries.
TEST(FirstSeriesAdc, FoldsReferenceAndClockIntoAdcvs) {
    struct Case { int adcvs, reference, clock, expected; };
    const Case cases[] = {
        {0xFF, 0, 0, 0x38},   // no channel yet, first entries
        {0xCF, 2, 2, 0x8A},   // AD1, "3V", "Fosc/64"
        {0xDF, 4, 3, 0xDC},   // AD3, "1.5V", "Fosc/1"
        {0xE7, -1, -1, 0x20}, // no selection counts as the first entries
        {0xC7, 5, 4, 0x00},   // indexes outside the lists too
    };
    // The failure message prints adcvs and reference in decimal, so 0xCF shows as 207.
    for (const Case& c : cases)
        EXPECT_EQ(FoldAdcCombos(c.adcvs, c.reference, c.clock), c.expected) << c.adcvs << " " << c.reference;
}

TEST(FirstSeriesAdc, RoutinesWithAndWithoutAChannel) {
    // The enable line follows adps, not adcvs: 0xFF gives ADCON=0x00 (off) and 0x00 the enabled
    // 0x40, while adcvs is only written into ADCVS.
    EXPECT_EQ(AdcCText(0xFF, 0x38).EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void ADC_Init(){", L"\tIOCP_W(ADPS,0xFF);",
                     L"\tIOCP_W(ADCVS,0x38);", L"\tIOCP_W(WDTCR,0x00);", L"\tADCON=0x00;\t//ADC关闭", L"}"}));
    EXPECT_EQ(AdcCText(0x00, 0xE7).EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void ADC_Init(){", L"\tIOCP_W(ADPS,0x00);",
                     L"\tIOCP_W(ADCVS,0xE7);", L"\tIOCP_W(WDTCR,0x00);", L"\tADCON=0x40;\t//ADC使能", L"}"}));
    // In assembler the same choice is a bit instruction, btc ADPD for 0xFF and bts ADPD for 0x80;
    // the trailing empty entry ends the routine on an empty line.
    EXPECT_EQ(AdcAsmText(0xFF, 0x38).EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"ADC_Init:", L"\tMOV A,@0x00", L"\tMOV ADCON,A",
                     L"\tMOV A,@0xFF", L"\tMOV ADPS,A", L"\tMOV A,@0x38", L"\tMOV ADCVS,A",
                     L"\tbtc VFOE\t//(控制位用于启用Vref Out)", L"\tbtc ADPD\t//关闭adc", L""}));
    EXPECT_EQ(AdcAsmText(0x80, 0xDC).EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"ADC_Init:", L"\tMOV A,@0x00", L"\tMOV ADCON,A",
                     L"\tMOV A,@0x80", L"\tMOV ADPS,A", L"\tMOV A,@0xDC", L"\tMOV ADCVS,A",
                     L"\tbtc VFOE\t//(控制位用于启用Vref Out)", L"\tbts ADPD\t//使能adc", L""}));
}

TEST(FirstSeriesTcc, CalculatorWorkedExamples) {
    // code is the prescaler's exponent, as 2 goes with 1, 8 with 3 and 256 with 8; display is the
    // reload field text, empty when out of range.
    struct Case { int time, clock, divider; bool inRange; int prescaler, code, reload; const wchar_t* display; };
    // With clock 0 and divider 3, time 100 needs 100 counts at prescaler 2 (reload 256 − 100 =
    // 156), while 1000 needs 250 counts at prescaler 8 (reload 6). The mark follows an inexact
    // count: 0.91 MHz over 2 for 100 gives 45.5 ticks, 22.75 counts, taken as 23 with reload 233.
    const Case cases[] = {
        {100, 0, 3, true, 2, 1, 156, L"156 ( 0X9C )  "},
        {1000, 0, 3, true, 8, 3, 6, L"6 ( 0X6 )  "},
        {10000, 0, 0, true, 16, 4, 99, L"99 ( 0X63 )      较接近值"},
        {50, 1, 1, true, 2, 1, 254, L"254 ( 0XFE )      较接近值"},
        {16384, 0, 4, true, 256, 8, 0, L"0 ( 0X0 )  "},   // x of exactly 65536 is still in range
        {1024, 1, 4, true, 2, 1, 0, L"0 ( 0X0 )  "},      // y of exactly 256 stays at prescaler 2
        {0, 0, 3, true, 2, 1, 256, L"256 ( 0X100 )  "},   // no time: reload 256
        {20000, 0, 4, false, 0, 0, 0, L""},
        {100, -1, -1, true, 2, 1, 233, L"233 ( 0XE9 )      较接近值"},  // no selection: 0.91 MHz, 2
        {2147483647, 0, 4, false, 0, 0, 0, L""},
    };
    for (const Case& c : cases) {
        const TccReload r = CalculateTcc(c.time, c.clock, c.divider);
        // Out-of-range rows, such as 20000 at clock 0 and divider 4, check only the outcome; the
        // other fields are not compared.
        EXPECT_EQ(r.outcome == TccReload::Outcome::kInRange, c.inRange) << c.time;
        if (!c.inRange) continue;
        EXPECT_EQ(r.prescaler, c.prescaler) << c.time;
        EXPECT_EQ(r.exponent, c.code) << c.time;
        EXPECT_EQ(r.reload, c.reload) << c.time;
        EXPECT_EQ(r.reloadField, c.display) << c.time;
    }
}

TEST(FirstSeriesTcc, Routines) {
    // The C routine gets its opening lines from the caller, already joined by CR LF, and takes
    // both values as strings; the prescaler is printed with two digits, so 2 becomes 0x02.
    EXPECT_EQ(TccCText(L"//请输入和计算值，否则程序为默认值\r\nvoid TCC_Init(){", L"2", L"6").EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void TCC_Init(){", L"CONTW(0x02);\t\t//TCC分频",
                     L"IOCP_W(WDTCR,0x00);\t//清狗", L"IOCP_W(IMR,0x01);\t//使能TCC中断", L"TCC = 0x6 ;\t\t//TCC值",
                     L"ISR = 0x00;\t\t//清TC0中断标志位", L"}"}));
    // The assembler routine writes its own opening; the reload is printed as given, so "100"
    // becomes 0x100 while the prescaler "0" becomes 0x00.
    EXPECT_EQ(TccAsmText(L"0", L"100").EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"TCC_Init:", L"mov a,@0x00\t//TCC分频", L"CTW",
                     L"mov a,@0x00\t//清狗", L"IW IOCE", L"mov a,@0x01\t//使能TCC中断", L"IW IOCF",
                     L"mov a,@0x100\t//TCC值", L"mov TCC,a", L"EI", L"clr isr"}));
}

TEST(FirstSeriesPwm, PeriodCalculatorWorkedExamples) {
    struct Case { int period, clock, divider, expectedDivider, reg; bool approximate; const wchar_t *plain, *aligned; };
    // The plain text is the number, prefixed 大约 when inexact. The aligned text right-aligns the
    // number in five places after the mark, so 22 becomes "大约   22" and 0 becomes "    0".
    const Case cases[] = {
        {200, 0, 3, 2, 200, false, L"200", L"  200"},
        {100, 2, 3, 1, 22, true, L"大约22", L"大约   22"},
        {5000, 0, 4, 128, 156, false, L"156", L"  156"},   // only the product decides the mark
        {250, 1, 0, 1, 7, true, L"大约7", L"大约    7"},
        {0, 0, 3, 1, 0, false, L"0", L"    0"},
        {255, 1, -1, 1, 127, true, L"大约127", L"大约  127"},  // no selection: divider 2
    };
    for (const Case& c : cases) {
        const auto r = CalculatePwmPeriod(c.period, c.clock, c.divider);
        ASSERT_TRUE(r) << c.period;
        EXPECT_EQ(r->prescaler, c.expectedDivider) << c.period;
        EXPECT_EQ(r->value, c.reg) << c.period;
        EXPECT_EQ(r->inexact, c.approximate) << c.period;
        EXPECT_EQ(PwmPeriodRegisterText(*r, false), c.plain);
        EXPECT_EQ(PwmPeriodRegisterText(*r, true), c.aligned);
    }
    // A count beyond the int range gives no result instead of a wrapped one.
    EXPECT_FALSE(CalculatePwmPeriod(2147483647, 0, 4));
}

TEST(FirstSeriesPwm, PrescalerNibbleAndPeriodOperand) {
    // Each power of two from 2 to 256 maps to 0x7 plus its exponent, so 2 gives 0x8 and 256 gives
    // 0xF; 1 gives 0x0, and any other divider, such as 0 or 3, gives 0xF.
    const std::pair<int, int> nibbles[] = {{1, 0x0}, {2, 0x8}, {4, 0x9}, {8, 0xA}, {16, 0xB}, {32, 0xC},
                                           {64, 0xD}, {128, 0xE}, {256, 0xF}, {0, 0xF}, {3, 0xF}};
    for (auto [divider, nibble] : nibbles) EXPECT_EQ(Dialog5PrescalerNibble(divider), nibble) << divider;
    // Generated code takes the period register without the screen's mark.
    EXPECT_EQ(PwmPeriodOperand(L"大约   22"), L"   22");
    EXPECT_EQ(PwmPeriodOperand(L"  200"), L"  200");
    EXPECT_EQ(PwmPeriodOperand(L""), L"");
}

TEST(FirstSeriesPwm, Routines) {
    // The last duty line closes the routine's brace before its comment, as in "PDC3 = 30;}".
    EXPECT_EQ(PwmCText(L"//请输入和计算值，否则程序为默认值\r\nvoid PWM_Init(){",
                       {0x58, L"  200", L"10", L"20", L"30", true})
                  .EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void PWM_Init(){", L"PWMCON = 0x58;", L"PRD =   200;",
                     L"PDC1 = 10;\t//PWM1-P62", L"PDC2 = 20;\t//PWM2-P61", L"PDC3 = 30;}\t//PWM3-P60"}));
    // With the flag false the routine ends with a line saying the PWM is not on, and an empty
    // period leaves "MOV a,@" without an operand.
    EXPECT_EQ(PwmAsmText({0x0F, L"", L"0", L"0", L"0", false}).EditText(),
              CrLfLines({L"//请输入和计算值，否则程序为默认值", L"PWM_Init:", L"\tMOV  a,@0x0F", L"\tMOV PWMCON,a",
                     L"\tMOV a,@", L"\tMOV PRD,a", L"\tMOV a,@0;\t//PWM1-P62", L"\tMOV PDC1,a",
                     L"\tMOV a,@0;\t//PWM2-P61", L"\tMOV PDC2,a", L"\tMOV a,@0;\t//PWM3-P60", L"\tMOV PDC3,a",
                     L"//没有开启pwm"}));
}

TEST(Ql5p2157Pwm, ChannelRegistersAndDividerCodes) {
    // Matches Dialog5PrescalerNibble for 2 to 256, but every other divider here (1, 0, 512 and 3)
    // gives 0x0 instead of 0xF.
    const std::pair<int, int> codes[] = {{2, 0x8}, {4, 0x9}, {8, 0xA}, {16, 0xB}, {32, 0xC}, {64, 0xD},
                                         {128, 0xE}, {256, 0xF}, {1, 0x0}, {0, 0x0}, {512, 0x0}, {3, 0x0}};
    for (auto [divider, code] : codes) EXPECT_EQ(Pwm2157DividerCode(divider), code) << divider;

    struct Case { int period, duty, prdch; };
    const Case cases[] = {{1000, 300, 0x31}, {0, 0, 0x00}, {4095, 4095, 0xFF}, {5000, 10, 0x30}};
    for (const Case& c : cases) {
        // prdch holds the high bits of period over those of duty. 1000 is 0x3E8 and 300 is 0x12C,
        // giving 0x31. Only a nibble of each high part is kept, so 5000 (0x1388) with 10 gives
        // 0x30; prdl and pdcl keep the whole numbers.
        const Pwm2157ChannelImage image = Pwm2157Channel(c.period, c.duty);
        EXPECT_EQ(image.prdch, c.prdch) << c.period;
        EXPECT_EQ(image.prdl, c.period);
        EXPECT_EQ(image.pdcl, c.duty);
    }
}

TEST(Ql5p2157Pwm, CalculatorWorkedExamples) {
    struct Case { int period, clock, divider, expectedDivider, count; bool approximate; };
    const Case cases[] = {
        {5000, 0, 3, 64, 156, false},  // 10000 counts: divided with a remainder, still exact
        {100, 2, 3, 1, 22, true},
        {0, 0, 3, 1, 0, false},
    };
    for (const Case& c : cases) {
        // The calculator takes a clock and a divider value, not indexes; At turns the row's
        // indexes into those values.
        const auto r = CalculatePwm2157(c.period, kClocks8M1M910K.At(c.clock), kDividers32To2.At(c.divider));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->prescaler, c.expectedDivider) << c.period;
        EXPECT_EQ(r->value, c.count) << c.period;
        EXPECT_EQ(r->inexact, c.approximate) << c.period;
    }
    // Values can also be passed directly; a period of INT_MAX gives no result, as with
    // CalculatePwmPeriod.
    EXPECT_FALSE(CalculatePwm2157(2147483647, 8.0, 2));
}

TEST(Ql5p2157Pwm, Routines) {
    const int con[5] = {0x2A, 0x40, 0, 0, 0x0F};
    // Value-initialised channels print as zero. The routines print only the low byte of prdl and
    // pdcl: 1000 as 0xE8, 300 as 0x2C and 256 as 0x00.
    const Pwm2157ChannelImage channels[5] = {{0x31, 1000, 300}, {}, {0xFF, 4095, 4095}, {}, {0x10, 256, 255}};
    // An empty line follows each channel block except the last, after which the C routine closes
    // its brace.
    EXPECT_EQ(Pwm2157CText(con, channels).EditText(),
              CrLfLines({L"//PWM初始化", L"void PWM_Init(){",
                     L"\tPWM0CON=0x2A;\t//PWM0使能、分频、时钟", L"\tIOCP_W(PRDCH0,0x31);\t//PWM0周期、占空比高四位",
                     L"\tIOCP_W(PRDL0,0xE8);\t//周期低八位", L"\tIOCP_W(PDCL0,0x2C);\t//占空比低八位", L"",
                     L"\tPWM1CON=0x40;\t//PWM1使能、分频、时钟", L"\tIOCP_W(PRDCH1,0x00);\t//PWM1周期、占空比高四位",
                     L"\tIOCP_W(PRDL1,0x00);\t//周期低八位", L"\tIOCP_W(PDCL1,0x00);\t//占空比低八位", L"",
                     L"\tPWM2CON=0x00;\t//PWM2使能、分频、时钟", L"\tIOCP_W(PRDCH2,0xFF);\t//PWM2周期、占空比高四位",
                     L"\tIOCP_W(PRDL2,0xFF);\t//周期低八位", L"\tIOCP_W(PDCL2,0xFF);\t//占空比低八位", L"",
                     L"\tPWM3CON=0x00;\t//PWM3使能、分频、时钟", L"\tIOCP_W(PRDCH3,0x00);\t//PWM3周期、占空比高四位",
                     L"\tIOCP_W(PRDL3,0x00);\t//周期低八位", L"\tIOCP_W(PDCL3,0x00);\t//占空比低八位", L"",
                     L"\tPWM4CON=0x0F;\t//PWM4使能、分频、时钟", L"\tIOCP_W(PRDCH4,0x10);\t//PWM4周期、占空比高四位",
                     L"\tIOCP_W(PRDL4,0x00);\t//周期低八位", L"\tIOCP_W(PDCL4,0xFF);\t//占空比低八位", L"}"}));
    // Each value is loaded through A; the control register is written with MOV and the other three
    // with IW, and nothing follows the last block.
    EXPECT_EQ(Pwm2157AsmText(con, channels).EditText(),
              CrLfLines({L"//PWM初始化", L"PWM_Init:",
                     L"\tMOV A,@0x2A", L"\tMOV PWM0CON,A\t//PWM0使能、分频、时钟",
                     L"\tMOV A,@0x31", L"\tIW PRDCH0\t//PWM0周期、占空比高四位",
                     L"\tMOV A,@0xE8", L"\tIW PRDL0\t//周期低八位", L"\tMOV A,@0x2C", L"\tIW PDCL0\t//占空比低八位", L"",
                     L"\tMOV A,@0x40", L"\tMOV PWM1CON,A\t//PWM1使能、分频、时钟",
                     L"\tMOV A,@0x00", L"\tIW PRDCH1\t//PWM1周期、占空比高四位",
                     L"\tMOV A,@0x00", L"\tIW PRDL1\t//周期低八位", L"\tMOV A,@0x00", L"\tIW PDCL1\t//占空比低八位", L"",
                     L"\tMOV A,@0x00", L"\tMOV PWM2CON,A\t//PWM2使能、分频、时钟",
                     L"\tMOV A,@0xFF", L"\tIW PRDCH2\t//PWM2周期、占空比高四位",
                     L"\tMOV A,@0xFF", L"\tIW PRDL2\t//周期低八位", L"\tMOV A,@0xFF", L"\tIW PDCL2\t//占空比低八位", L"",
                     L"\tMOV A,@0x00", L"\tMOV PWM3CON,A\t//PWM3使能、分频、时钟",
                     L"\tMOV A,@0x00", L"\tIW PRDCH3\t//PWM3周期、占空比高四位",
                     L"\tMOV A,@0x00", L"\tIW PRDL3\t//周期低八位", L"\tMOV A,@0x00", L"\tIW PDCL3\t//占空比低八位", L"",
                     L"\tMOV A,@0x0F", L"\tMOV PWM4CON,A\t//PWM4使能、分频、时钟",
                     L"\tMOV A,@0x10", L"\tIW PRDCH4\t//PWM4周期、占空比高四位",
                     L"\tMOV A,@0x00", L"\tIW PRDL4\t//周期低八位", L"\tMOV A,@0xFF", L"\tIW PDCL4\t//占空比低八位"}));
}

TEST(Ql5p2157Io, RoutinesLoadImmediates) {
    // Unset fields print as 0x00 for ports and direction registers and 0xFF for the pull
    // registers. So a default Io2Images gives outputs low without pulls.
    Io2Images io;
    io.port5 = 0x10;
    io.p7cr = 0x01;
    io.phdcr0 = 0xFE;
    io.p6odcr = 0x104;  // only the low byte is printed
    EXPECT_EQ(Io2CText(io).EditText(),
              CrLfLines({L"//端口不选择默认为输出低电平", L"void IO_Init(){", L"\tPORT5=0x10;", L"\tPORT6=0x00;",
                     L"\tPORT7=0x00;", L"\tIOCP_W(P5CR,0x00);\t//1输入，0输出", L"\tIOCP_W(P6CR,0x00);\t//1输入，0输出",
                     L"\tIOCP_W(P7CR,0x01);\t//1输入，0输出",
                     L"\tIOCP_W(PHDCR0,0xFE);\t//Bit5-bit4:P71-P70 下拉控制位 Bit1-bit0:P71-P70上拉控制位",
                     L"\tIOCP_W(PHDCR1,0xFF);\t//端口上下拉控制寄存器1:0使能,1禁止 bit7-bit4:P67-P64下拉;bit3-bit0:P53-P50上拉",
                     L"\tIOCP_W(PHDCR2,0xFF);\t//端口上下拉控制寄存器2:0使能,1禁止 bit6-bit4:P56-P54下拉;bit3-bit0:P57-P54上拉",
                     L"\tIOCP_W(PDCR,0xFF);\t//端口下拉控制寄存器   :0使能,1禁止 bit7-bit4:P63-P60下拉,bit3-bit0:P53-P50下拉",
                     L"\tIOCP_W(P6PHCR,0xFF);\t//P6端口上拉控制寄存器 :0使能,1禁止 bit7-bit0:P67-P60上拉",
                     L"\tIOCP_W(P6ODCR,0x04);\t//P6端口开漏控制寄存器 :1使能,0禁止", L"}"}));
    // Same values in the same order, each loaded into A; ports are written with MOV and control
    // registers with IW, and the routine ends on an empty line.
    EXPECT_EQ(Io2AsmText(io).EditText(),
              CrLfLines({L"//端口不选择默认为输出低电平", L"IO_Init:",
                     L"\tMOV A,@0x10", L"\tMOV PORT5,A", L"\tMOV A,@0x00", L"\tMOV PORT6,A",
                     L"\tMOV A,@0x00", L"\tMOV PORT7,A",
                     L"\tMOV A,@0x00", L"\tIW P5CR\t\t//1输入，0输出", L"\tMOV A,@0x00", L"\tIW P6CR\t\t//1输入，0输出",
                     L"\tMOV A,@0x01", L"\tIW P7CR\t\t//1输入，0输出",
                     L"\tMOV A,@0xFE", L"\tIW PHDCR0\t//Bit5-bit4:P71-P70 下拉控制位 Bit1-bit0:P71-P70上拉控制位",
                     L"\tMOV A,@0xFF", L"\tIW PHDCR1\t//端口上下拉控制寄存器1:0使能,1禁止 bit7-bit4:P67-P64下拉;bit3-bit0:P53-P50上拉",
                     L"\tMOV A,@0xFF", L"\tIW PHDCR2\t//端口上下拉控制寄存器2:0使能,1禁止 bit6-bit4:P56-P54下拉;bit3-bit0:P57-P54上拉",
                     L"\tMOV A,@0xFF", L"\tIW PDCR\t\t//端口下拉控制寄存器   :0使能,1禁止 bit7-bit4:P63-P60下拉,bit3-bit0:P53-P50下拉",
                     L"\tMOV A,@0xFF", L"\tIW P6PHCR\t//P6端口上拉控制寄存器 :0使能,1禁止 bit7-bit0:P67-P60上拉",
                     L"\tMOV A,@0x04", L"\tIW P6ODCR\t//P6端口开漏控制寄存器 :1使能,0禁止", L""}));
}
