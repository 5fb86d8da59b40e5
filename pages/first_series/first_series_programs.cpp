/*
 * Builds the complete first-series programs in C and assembler from a FirstSeriesProgramInput,
 * plus the QL5P2157 IO register lines shared with that chip's own IO page. Each program is one
 * chain of lines on CompleteProgramLines, with the section order of the text being the order of
 * the output. Chip tests pick the branches: QL5P2157 takes its own IO and five-channel PWM
 * sections, QL5P4732 alone adds port 5 to the IO section, and QL5P2350 alone adds the ADC
 * variables, routines and calls. The TCC prescaler string follows a 0x0 prefix, so a one-digit 5
 * reads 0x05.
 */
#include "first_series_programs.h"

#include "register_rows.h"
#include "shared_state.h"

namespace {

// Comments of the QL5P2157 IO registers, the same in every routine that writes them.
const wchar_t* const kDirComment = L"//1输入，0输出";
const wchar_t* const kPhdcr0Comment = L"//Bit5-bit4:P71-P70 下拉控制位 Bit1-bit0:P71-P70上拉控制位";
const wchar_t* const kPhdcr1Comment = L"//端口上下拉控制寄存器1:0使能,1禁止 bit7-bit4:P67-P64下拉;bit3-bit0:P53-P50上拉";
const wchar_t* const kPhdcr2Comment = L"//端口上下拉控制寄存器2:0使能,1禁止 bit6-bit4:P56-P54下拉;bit3-bit0:P57-P54上拉";
const wchar_t* const kPdcrComment = L"//端口下拉控制寄存器   :0使能,1禁止 bit7-bit4:P63-P60下拉,bit3-bit0:P53-P50下拉";
const wchar_t* const kP6phcrComment = L"//P6端口上拉控制寄存器 :0使能,1禁止 bit7-bit0:P67-P60上拉";
const wchar_t* const kP6odcrComment = L"//P6端口开漏控制寄存器 :1使能,0禁止";

std::wstring Concat(const wchar_t* a, const wchar_t* b) { return std::wstring(a) + b; }

// The QL5P2157 IO routine's lines, as its own page writes them.
template <void (*append)(GeneratedText&, const Io2Images&)>
std::wstring Io2Lines(const Io2Images& io) {
    GeneratedText text;
    append(text, io);
    return text.EditText();
}

}  // namespace

// Lines shared by the QL5P2157 IO routine of its own page and of the programs.
void AppendIo2CLines(GeneratedText& text, const Io2Images& io) {
    // Built once on the first call, so the c_str pointers held by the rows stay valid. P6CR and
    // P7CR reuse the P5CR suffix because their direction comment is the same.
    static const std::wstring p5cr = Concat(L");\t", kDirComment), phdcr0 = Concat(L");\t", kPhdcr0Comment),
                              phdcr1 = Concat(L");\t", kPhdcr1Comment), phdcr2 = Concat(L");\t", kPhdcr2Comment),
                              pdcr = Concat(L");\t", kPdcrComment), p6phcr = Concat(L");\t", kP6phcrComment),
                              p6odcr = Concat(L");\t", kP6odcrComment);
    // Each row pairs an image with a prefix ending in 0x and a suffix closing the line. The rows
    // point into io, so they must not outlive it.
    const RegisterRow rows[] = {
        {&io.port5, L"\tPORT5=0x", L";"},
        {&io.port6, L"\tPORT6=0x", L";"},
        {&io.port7, L"\tPORT7=0x", L";"},
        {&io.p5cr, L"\tIOCP_W(P5CR,0x", p5cr.c_str()},
        {&io.p6cr, L"\tIOCP_W(P6CR,0x", p5cr.c_str()},
        {&io.p7cr, L"\tIOCP_W(P7CR,0x", p5cr.c_str()},
        {&io.phdcr0, L"\tIOCP_W(PHDCR0,0x", phdcr0.c_str()},
        {&io.phdcr1, L"\tIOCP_W(PHDCR1,0x", phdcr1.c_str()},
        {&io.phdcr2, L"\tIOCP_W(PHDCR2,0x", phdcr2.c_str()},
        {&io.pdcr, L"\tIOCP_W(PDCR,0x", pdcr.c_str()},
        {&io.p6phcr, L"\tIOCP_W(P6PHCR,0x", p6phcr.c_str()},
        {&io.p6odcr, L"\tIOCP_W(P6ODCR,0x", p6odcr.c_str()},
    };
    AppendRegisterRows(text, rows);
}

void AppendIo2AsmLines(GeneratedText& text, const Io2Images& io) {
    // Configured values are loaded as immediates ("@"), never as the content
    // of a register.
    static const std::wstring p5cr = Concat(L"\r\n\tIW P5CR\t\t", kDirComment),
                              p6cr = Concat(L"\r\n\tIW P6CR\t\t", kDirComment),
                              p7cr = Concat(L"\r\n\tIW P7CR\t\t", kDirComment),
                              phdcr0 = Concat(L"\r\n\tIW PHDCR0\t", kPhdcr0Comment),
                              phdcr1 = Concat(L"\r\n\tIW PHDCR1\t", kPhdcr1Comment),
                              phdcr2 = Concat(L"\r\n\tIW PHDCR2\t", kPhdcr2Comment),
                              pdcr = Concat(L"\r\n\tIW PDCR\t\t", kPdcrComment),
                              p6phcr = Concat(L"\r\n\tIW P6PHCR\t", kP6phcrComment),
                              p6odcr = Concat(L"\r\n\tIW P6ODCR\t", kP6odcrComment);
    // Each suffix starts with a line break, so every image becomes an immediate load of A and, on
    // the next line, its store.
    const RegisterRow rows[] = {
        {&io.port5, L"\tMOV A,@0x", L"\r\n\tMOV PORT5,A"},
        {&io.port6, L"\tMOV A,@0x", L"\r\n\tMOV PORT6,A"},
        {&io.port7, L"\tMOV A,@0x", L"\r\n\tMOV PORT7,A"},
        {&io.p5cr, L"\tMOV A,@0x", p5cr.c_str()},
        {&io.p6cr, L"\tMOV A,@0x", p6cr.c_str()},
        {&io.p7cr, L"\tMOV A,@0x", p7cr.c_str()},
        {&io.phdcr0, L"\tMOV A,@0x", phdcr0.c_str()},
        {&io.phdcr1, L"\tMOV A,@0x", phdcr1.c_str()},
        {&io.phdcr2, L"\tMOV A,@0x", phdcr2.c_str()},
        {&io.pdcr, L"\tMOV A,@0x", pdcr.c_str()},
        {&io.p6phcr, L"\tMOV A,@0x", p6phcr.c_str()},
        {&io.p6odcr, L"\tMOV A,@0x", p6odcr.c_str()},
    };
    AppendRegisterRows(text, rows);
}

FirstSeriesProgramTexts FirstSeriesCProgram(const FirstSeriesProgramInput& in) {
    const int chip = in.chip;
    // Only QL5P2350 gets ADC variables, routines and calls.
    const bool adc = chip == kQL5P2350;
    CompleteProgramLines t(L"#include  ");
    // The prefix opens the include line and this call completes it: a model X gives #include
    // followed by two spaces and "X.h".
    t.Append(L"\"", ChipModel(chip), L".h\"");
    if (adc)
        t.Line(L"unsigned char ADATH_TEMP;")
            .Line(L"unsigned char ADATL_TEMP;")
            .Line(L"unsigned char ADCDATA_COUNT;")
            .Line(L"unsigned int  ADCDATA;")
            .Line(L"unsigned int  ADCDATA_TEMP;")
            .Line(L"unsigned long ADCDATA_SUM;")
            .Line();

    // Macros.
    t.Line(L"#define EI()  __asm__(\" ei \")\t\t//开启中断")
        .Line(L"#define DI()  __asm__(\" di \")\t\t//关闭中断")
        .Line(L"#define NOP() __asm__(\" nop \")\t\t//空指令")
        .Line(L"#define CWDT() __asm__(\" cwdt \")\t//清狗")
        .Line(L"#define SLEEP() __asm__(\" sleep \")\t//睡眠")
        .Line()
        .Line(L"#define CONTW(VAL)   __asm__(\"mov a,@\"#VAL\"\\n ctw\")\t\t\t//CTW = VAL：CONT寄存器赋值")
        .Line(L"#define IOCP_W(REG,VAL)   __asm__(\"mov a,@\"#VAL\"\\n iw \"#REG)\t\t//REG = VAL：IOC页寄存器赋值")
        .Line(L"#define IOCP_R(RAM,REG)   __asm__(\"ir \"#REG\"\\n mov \"#RAM\",a\")\t\t//RAM = REG：IOC页寄存器读值")
        .Line(L"#define PUSH(A_REG,R3_REG) __asm__(\"mov \"#A_REG\",a\\n swap \"#A_REG\"\\n swapa STATUS\\n mov "
              L"\"#R3_REG\",a\")\t\t//中断入栈保护")
        .Line(L"#define POP(A_REG,R3_REG)\t__asm__(\"swapa \"#R3_REG\"\\n mov STATUS,a\\n swapa \"#A_REG)\t\t\t//"
              L"中断出栈保护恢复")
        .Line();

    // Interrupt save RAM.
    t.Line(L"volatile __at(0x10) unsigned char A_BUFF;\t\t\t//中断ACC保护RAM")
        .Line(L"volatile __at(0x11) unsigned char R3_BUFF;\t\t\t//中断STATUS保护RAM")
        .Line();

    // Prototypes.
    t.Line(L"void CLR_RAM();").Line(L"void IO_Init();").Line(L"void TCC_Init();").Line(L"void PWM_Init();");
    // The blank line after the ADC prototypes is written only together with them.
    if (adc) t.Line(L"void ADC_Init();").Line(L"void file_adc_read();").Line();
    t.Line().Line().Line();

    // CLR_RAM.
    t.Line(L"void CLR_RAM()\t\t\t//清RAM，初始化RAM:10H~3FH")
        .Line(L"{")
        .Line(L"\tfor(RSR=0x90;RSR<0xFF;RSR++)")
        .Line(L"\t{IAR = 0;}")
        .Line(L"\tIAR=0;")
        .Line(L"}")
        .Line();

    // IO_Init.
    t.Line(L"void IO_Init()").Line(L"{");
    // QL5P2157's IO body is the shared register rows plus the closing brace. The other chips get
    // port 6 and the three pull registers, with port 5 only for QL5P4732.
    if (chip == kQL5P2157) {
        t.Append(Io2Lines<AppendIo2CLines>(in.io2));
        t.Line(L"}");
    } else {
        const Io3Images& io = in.io3;
        if (chip == kQL5P4732)
            t.Line(L"\tPORT5 = 0x", Hex2(io.port5), L";\t\t//P5口数据寄存器")
                .Line(L"\tIOCP_W(P5CR,0x", Hex2(io.p5cr), L");\t//P5口输入输出寄存器，1输入0输出");
        // The register lines carry their register comments. Two blank lines follow the brace here,
        // which the QL5P2157 branch does not add.
        t.Line(L"\tPORT6 = 0x", Hex2(io.port6), L";\t\t//P6口数据寄存器")
            .Line(L"\tIOCP_W(P6CR,0x", Hex2(io.p6cr), L");\t//P6口输入输出寄存器，1输入0输出")
            .Line(L"\tIOCP_W(PHDCR,0x", Hex2(io.phdcr),
                  L");\t//上下拉控制寄存器，Bit<7-4>:P6<7-4>下拉，Bit<3-0>:P5<3-0>上拉，0使能，1禁止")
            .Line(L"\tIOCP_W(PDCR,0x", Hex2(io.pdcr),
                  L");\t//下拉控制寄存器，Bit<6-4>:P6<2-0>下拉，Bit<3-0>:P5<3-0>下拉，0使能，1禁止")
            .Line(L"\tIOCP_W(PHCR,0x", Hex2(io.phcr), L");\t//上拉控制寄存器，P6口上拉控制，0使能1禁止")
            .Line(L"}")
            .Line()
            .Line();
    }

    // TCC_Init.
    t.Line(L"void TCC_Init()")
        .Line(L"{")
        .Line(L"\tCONTW(0x0", in.tccPrescaleHex, L");\t\t//TCC分频")
        .Line(L"\tIOCP_W(WDTCR,0x00);\t//清狗")
        .Line(L"\tIOCP_W(IMR,0x01);\t//使能TCC中断")
        .Line(L"\tTCC = 0x", in.tccValueHex, L" ;\t\t//TCC数值 公式：1/IRC频率 * 预分频 * （256-初值）")
        .Line(L"\tISR = 0x00;\t\t//清中断标志位")
        .Line(L"\tEI();\t\t//中断使能")
        .Line(L"}")
        .Line();

    // PWM_Init.
    t.Line(L"void PWM_Init()").Line(L"{");
    // Five QL5P2157 channels, 0 to 4, each with its control byte and PRDCH, PRDL and PDCL images,
    // with a blank line between channels.
    if (chip == kQL5P2157) {
        for (int n = 0; n < 5; ++n) {
            const std::wstring d = std::to_wstring(n);
            const Pwm2157ChannelImage& ch = in.pwm2157Channel[n];
            if (n > 0) t.Line();
            t.Line(L"\tPWM", d, L"CON=0x", Hex2(in.pwm2157Con[n]), L";\t\t//PWM", d, L"使能、分频、时钟")
                .Line(L"\tIOCP_W(PRDCH", d, L",0x", Hex2(ch.prdch), L");\t//PWM", d, L"周期、占空比高四位")
                .Line(L"\tIOCP_W(PRDL", d, L",0x", Hex2(ch.prdl), L");\t//周期低八位")
                .Line(L"\tIOCP_W(PDCL", d, L",0x", Hex2(ch.pdcl), L");\t//占空比低八位");
        }
    } else {
        // The other chips have one PWMCON. PRD and the PDC values are strings written as they are,
        // with no 0x prefix added.
        t.Line(L"\tPWMCON = 0x", Hex2(in.pwmCon), L";\t\t//Bit<6-4>pwm3-pwm1");
        // Append keeps the remark on the PWMCON line when bit 4 and all higher bits are clear:
        // 0x0F shifts to 0 and gets it, 0x10 shifts to 1 and does not.
        if ((in.pwmCon >> 4) == 0) t.Append(L"\t//没有开启PWM");
        t.Line(L"\tPRD = ", in.pwmPrd, L";\t\t//周期寄存器")
            .Line(L"\tPDC1 = ", in.pwmPdc1, L";\t\t//PWM1-P62，占空比")
            .Line(L"\tPDC2 = ", in.pwmPdc2, L";\t\t//PWM2-P61")
            .Line(L"\tPDC3 = ", in.pwmPdc3, L";\t\t//PWM3-P60");
    }
    t.Line(L"}").Line();

    // Same ADC_Init as the ADC page's C text, but with two tabs before the ADCON comment. It is
    // followed by file_adc_read, which sums conversions and stores their average after every
    // eighth.
    if (adc) {
        t.Line(L"void ADC_Init(){")
            .Line(L"\tIOCP_W(ADPS,0x", Hex2(in.adcAdps), L");")
            .Line(L"\tIOCP_W(ADCVS,0x", Hex2(in.adcAdcvs), L");")
            .Line(L"\tIOCP_W(WDTCR,0x00);")
            .Line(in.adcAdps == 0xFF ? L"\tADCON=0x00;\t\t//ADC关闭" : L"\tADCON=0x40;\t\t//ADC使能")
            .Line(L"}")
            .Line()
            .Line(L"void file_adc_read(){")
            .Line()
            .Line(L"\tIOCP_R(_ADATH_TEMP,ADATH);\t//取AD转换值高8位")
            .Line(L"\tIOCP_R(_ADATL_TEMP,ADATL);\t//取AD转换值低8位")
            .Line(L"\tADCDATA_TEMP = ((ADATH_TEMP & 0xf0) << 4) + ADATL_TEMP;\t//存放AD采集结果")
            .Line(L"\tADCDATA_SUM += ADCDATA_TEMP;\t//累加8次求平均")
            .Line(L"\tADCDATA_COUNT ++;")
            .Line(L"\tif(ADCDATA_COUNT >= 8)")
            .Line(L"\t\t{")
            .Line(L"\t\tADCDATA_COUNT = 0;")
            .Line(L"\t\tADCDATA = ADCDATA_SUM / 8;")
            .Line(L"\t\tADCDATA_SUM = 0;")
            .Line(L"\t\t}")
            .Line(L"}")
            .Line()
            .Line();
    }

    // main.
    t.Line(L"//write main code 主程序部分 ")
        .Line(L"void main(){")
        .Line(L"\tCLR_RAM();")
        .Line(L"\tIO_Init();")
        .Line(L"\tTCC_Init();")
        .Line(L"\tPWM_Init();");
    // The ADC calls appear only for QL5P2350; otherwise the loop body is blank lines.
    if (adc) t.Line(L"\tADC_Init();");
    t.Line(L"\twhile(1){");
    if (adc) t.Line(L"\t\tfile_adc_read();");
    t.Line().Line().Line().Line(L"\t}").Line(L" }").Line();

    // int_isr.
    t.Line(L"void int_isr(void) __interrupt ")
        .Line(L"{")
        .Line(L"\t__asm__(\"org 0x08\");")
        .Line(L"\tPUSH(_A_BUFF,_R3_BUFF);\t//中断入栈保护")
        .Line(L"\tif(TCIF)\t\t//判断TCC标志位是否为0")
        .Line(L"\t{")
        .Line(L"\t\tTCC +=0x", in.tccValueHex, L";")
        .Line(L"\t\tISR = 0xfe;\t//TCC中断标志清零")
        .Line(L"\t}")
        .Line(L"\tPOP(_A_BUFF,_R3_BUFF);\t//中断出栈保护")
        .Line(L"}")
        .Line();
    return t.Texts(false);
}

FirstSeriesProgramTexts FirstSeriesAsmProgram(const FirstSeriesProgramInput& in) {
    const int chip = in.chip;
    const bool adc = chip == kQL5P2350;
    CompleteProgramLines t(L"#include  ");
    t.Append(L"\"", ChipModel(chip), L".ash\"");
    // The ADC result buffers are declared only for QL5P2350.
    if (adc) t.Line().Line().Line(L"reg_adcBuff_H\tEQU\t\t0X13").Line(L"reg_adcBuff_L\tEQU\t\t0x14");

    // Interrupt save registers and vectors.
    t.Line()
        .Line(L"A_BUFF\t\tEQU\t\t0X11")
        .Line(L"R3_BUFF\t\tEQU\t\t0X12")
        .Line()
        .Line(L"\torg  0x00")
        .Line(L"\tjmp  Fili_Init")
        .Line(L"\torg  0x08")
        .Line(L"\tjmp  Intcall_TCC")
        .Line();

    // Interrupt routine.
    t.Line(L"Intcall_TCC:\t\t\t//中断部分")
        .Line(L"\tMOV  A_BUFF,A")
        .Line(L"\tSWAP  A_BUFF")
        .Line(L"\tSWAPA  R3")
        .Line(L"\tMOV  R3_BUFF,A\t\t//中断入栈保护")
        .Line(L"\tjbts RF,0\t\t//判断TCC中断标志位，TCC溢出")
        .Line(L"\tjmp  _InitRet")
        .Line(L"\tCLR  RF")
        .Line(L"\tmov  a,@0x", in.tccValueHex)
        .Line(L"\tadd  TCC,a")
        .Line(L"_InitRet:\t\t\t//中断出栈保护")
        .Line(L"\tSWAPA  R3_BUFF")
        .Line(L"\tMOV  R3,A")
        .Line(L"\tSWAPA  A_BUFF")
        .Line(L"\treti ")
        .Line();

    // RAM clear.
    // The file keeps two tabs before the label's comment, the edit three.
    t.Line(L"//clr ram")(L"FiliCLRRAM:\t\t\t//清RAM", L"FiliCLRRAM:\t\t//清RAM")
        .Line(L"\tMOV  A,@0X10")
        .Line(L"\tMOV  RSR,A")
        .Line(L"_ClrLoop:")
        .Line(L"\tCLR  R0")
        .Line(L"\tINC  RSR")
        .Line(L"\tJBTS  RSR,5")
        .Line(L"\tJBTC  RSR,4")
        .Line(L"\tJMP  _ClrLoop")
        .Line(L"\tRET")
        .Line();

    // Start-up: falls through the initialisation into main.
    t.Line(L"Fili_Init:\t\t\t//初始化").Line(L"\tdi").Line(L"\tclra").Line(L"\tctw").Line(L"\tcall  FiliCLRRAM").Line();

    // IO_Init.
    t.Line(L"IO_Init:");
    // QL5P2157 uses the shared assembler rows. The other chips load each image as an immediate and
    // store it, with port 5 only for QL5P4732.
    if (chip == kQL5P2157) {
        t.Append(Io2Lines<AppendIo2AsmLines>(in.io2));
    } else {
        const Io3Images& io = in.io3;
        auto load = [&t](int value, const wchar_t* store) { t.Line(L"\tMOV A,@0x", Hex2(value)).Line(store); };
        if (chip == kQL5P4732) {
            load(io.port5, L"\tMOV PORT5,A\t\t//P5口数据寄存器");
            load(io.p5cr, L"\tIW P5CR\t\t\t//P5口输入输出寄存器，1输入0输出");
        }
        load(io.port6, L"\tMOV PORT6,A\t\t//P6口数据寄存器");
        load(io.p6cr, L"\tIW P6CR\t\t\t//P6口输入输出寄存器，1输入0输出");
        load(io.phdcr, L"\tIW PHDCR\t\t//上下拉控制寄存器，Bit<7-4>:P6<7-4>下拉，Bit<3-0>:P5<3-0>上拉，0使能，1禁止");
        load(io.pdcr, L"\tIW PDCR\t\t\t//下拉控制寄存器，Bit<6-4>:P6<2-0>下拉，Bit<3-0>:P5<3-0>下拉，0使能，1禁止");
        load(io.phcr, L"\tIW PHCR\t\t\t//上拉控制寄存器，P6口上拉控制，0使能1禁止");
    }
    t.Line();

    // PWM_Init.
    t.Line(L"PWM_Init:");
    // Per QL5P2157 channel: PWMnCON is stored from A, then PRDCH, PRDL and PDCL are written with
    // IW.
    if (chip == kQL5P2157) {
        for (int n = 0; n < 5; ++n) {
            const std::wstring d = std::to_wstring(n);
            const Pwm2157ChannelImage& ch = in.pwm2157Channel[n];
            if (n > 0) t.Line();
            t.Line(L"\tMOV A,@0x", Hex2(in.pwm2157Con[n]))
                .Line(L"\tMOV PWM", d, L"CON,A\t//PWM", d, L"使能、分频、时钟")
                .Line(L"\tMOV A,@0x", Hex2(ch.prdch))
                .Line(L"\tIW PRDCH", d, L"\t//PWM", d, L"周期、占空比高四位")
                .Line(L"\tMOV A,@0x", Hex2(ch.prdl))
                .Line(L"\tIW PRDL", d, L"\t//周期低八位")
                .Line(L"\tMOV A,@0x", Hex2(ch.pdcl))
                .Line(L"\tIW PDCL", d, L"\t//占空比低八位");
        }
    } else {
        // PWMCON gets a 0x prefix. PRD and the PDC strings follow @ as they are.
        t.Line(L"\tMOV A,@0x", Hex2(in.pwmCon))
            .Line(L"\tMOV PWMCON,A\t\t//Bit<6-4>pwm3-pwm1")
            .Line(L"\tMOV A,@", in.pwmPrd)
            .Line(L"\tMOV PRD,A\t\t//周期寄存器")
            .Line(L"\tMOV A,@", in.pwmPdc1)
            .Line(L"\tMOV PDC1,A\t\t//PWM1-P62，占空比")
            .Line(L"\tMOV A,@", in.pwmPdc2)
            .Line(L"\tMOV PDC2,A\t\t//PWM2-P61")
            .Line(L"\tMOV A,@", in.pwmPdc3)
            .Line(L"\tMOV PDC3,A\t\t//PWM3-P60")
            .Line();
    }

    // Clears ADCON, writes ADPS and ADCVS, then clears or sets ADPD by the same 0xFF test as the
    // ADC page; the two cases differ otherwise only in tab widths.
    if (adc) {
        t.Line(L"ADC_Init:")
            .Line(L"\tMOV A,@0x00")
            .Line(L"\tMOV ADCON,A")
            .Line(L"\tMOV A,@0x", Hex2(in.adcAdps))
            .Line(L"\tMOV ADPS,A")
            .Line(L"\tMOV A,@0x", Hex2(in.adcAdcvs))
            .Line(L"\tMOV ADCVS,A");
        if (in.adcAdps == 0xFF)
            t.Line(L"\tbtc VFOE\t\t//(控制位用于启用Vref Out)").Line(L"\tbtc ADPD\t\t//关闭adc");
        else
            t.Line(L"\tbtc VFOE\t//(控制位用于启用Vref Out)").Line(L"\tbts ADPD\t//使能adc");
        t.Line();
    }

    // TCC_Init, then main directly after it.
    t.Line()
        .Line(L"TCC_Init:")
        .Line(L"\tMOV A,@0x0", in.tccPrescaleHex)
        .Line(L"\tCTW\t\t\t//TCC分频")
        .Line(L"\tMOV  A,@0X00")
        .Line(L"\tIW  IOCE\t\t//清狗")
        .Line(L"\tMOV  A,@0X01")
        .Line(L"\tIW  IOCF\t\t//使能TCC中断")
        .Line(L"\tMOV A,@0x", in.tccValueHex)
        .Line(L"\tMOV TCC,A\t\t//TCC数值 公式：1/IRC频率 * 预分频 * （256-初值）")
        .Line(L"\tEI\t\t\t//开启中断")
        .Line(L"\tclr isr\t\t\t//清中断标志位");
    // main loops with JMP main. With ADC it calls file_adstart once per pass between the NOPs.
    t.Line(L"//主程序部分").Line(L"main:").Line(L"\tNOP").Line(L"\tNOP").Line(L"\tNOP");
    if (adc) t.Line(L"\tcall file_adstart");
    t.Line(L"\tNOP").Line(L"\tNOP").Line(L"\tNOP").Line(L"\tJMP main");

    // file_adstart stands after JMP main, so it is reached only through the call. It falls into
    // file_readAD, whose ret returns to main.
    if (adc)
        t.Line(L"//AD采样")
            .Line(L"file_adstart:")
            .Line(L"\tbts ADPD\t\t//使能ADC")
            .Line(L"\tNOP")
            .Line(L"\tNOP")
            .Line(L"\tNOP")
            .Line(L"\tbts ADRUN\t\t//开始转换")
            .Line(L"\tjbtc ADRUN")
            .Line(L"\tjmp $-1\t\t\t//转换结束")
            .Line(L"//采样结束读取AD值")
            .Line(L"file_readAD:")
            .Line(L"\tir ADPS")
            .Line(L"\tand a,@0x0f")
            .Line(L"\tmov reg_adcBuff_H,a")
            .Line(L"\tir ADATL")
            .Line(L"\tmov reg_adcBuff_L,a\t//取得AD值")
            .Line(L"\tret");

    return t.Texts(false);
}
