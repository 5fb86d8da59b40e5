#pragma once
// The timers of QL5P2363 as its TCC and PWM pages keep them: the 8-bit TC0
// (TCC page) and the 10-bit TC1 and TC2, whose control images both pages
// write (PWM outputs and prescaler from the PWM page, the timer switch and
// prescaler from the TCC page).

#include <cstdint>
#include <optional>

extern int g_n2363Tc0con;   // TC0CON: bits 2-0 TC0 prescaler code
extern int g_n2363Tc0c;     // TC0C: the TC0 value
extern int g_n2363Tc1con;   // TC1CON: bits 2-0 prescaler, bits 6-3 PWM1, IPWM1, PWM3, IPWM3, bit 7 TC1 on
extern int g_n2363Tc1ch;    // TC1CH: bits 1-0 = bits 9-8 of the TC1 value
extern int g_n2363Tc1cl;    // TC1CL: the TC1 value modulo 256
extern int g_n2363Tc2con;   // TC2CON: as TC1CON for TC2, PWM2, IPWM2, PWM4, IPWM4
extern int g_n2363Tc2ch;
extern int g_n2363Tc2cl;
extern int g_n2363Tc1prdth;  // bits 7-6 TC1 period bits 9-8, bits 3-2 PWM1 duty bits 9-8
extern int g_n2363Tc1prdl;
extern int g_n2363Pwm1dtl;
extern int g_n2363Pwm3dth;   // bits 1-0 PWM3 duty bits 9-8
extern int g_n2363Pwm3dtl;
extern int g_n2363Tc2prdth;
extern int g_n2363Tc2prdl;
extern int g_n2363Pwm2dtl;
extern int g_n2363Pwm4dth;
extern int g_n2363Pwm4dtl;
extern int g_n2363Pwmis;     // one pin-select bit per PWM output

// A 10-bit value into its registers: low := value modulo 256 (sign of the
// value, so its low byte is the value's); the two high bits at shift := value
// / 256 when that is 1, 2 or 3, else 0; the other bits of high stay.
void Split2363TenBits(int value, int& low, int& high, int shift);

// A typed TC1/TC2 prescaler into bits 2-0 of its control image. 0 leaves the
// image when zeroLeaves; a value outside 1, 2, 4, 8, 16, 64, 128, 256 clears
// the bits and returns false (the field then shows k2363NoPrescaler).
bool Set2363Prescaler(int& control, int prescaler, bool zeroLeaves);
inline constexpr const wchar_t* k2363NoPrescaler = L"无法获取";

// TC0CON bits 2-0 for a TC0 prescaler: 1 and 2 give 0, 4 .. 256 give 1 .. 7, above 0.
int QL5P2363Tc0PrescalerCode(int prescaler);

// The values the QL5P2363 PWM page's fields hold, read as numbers.
struct QL5P2363PwmFields {
    int tc1Period, tc1Prescaler, pwm1Duty, pwm3Duty, tc2Period, tc2Prescaler, pwm2Duty, pwm4Duty;
};
struct PrescalersRefused {
    bool tc1, tc2;
};
// The PWM page's value split ("确认" and before each generation).
PrescalersRefused Split2363PwmFields(const QL5P2363PwmFields& fields);
