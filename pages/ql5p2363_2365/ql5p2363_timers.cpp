/*
 * Keeps the QL5P2363 timer and PWM register images as globals and turns typed numbers into their
 * bit fields. Split2363TenBits and Set2363Prescaler each change only their own bits of an image.
 * That lets Split2363PwmFields put two high-bit pairs into one shared register, and lets the PWM
 * and TCC pages both write the same control image.
 */
#include "ql5p2363_timers.h"

#include "calculator.h"
#include "program_state.h"

int g_n2363Tc0con = 0;
int g_n2363Tc0c = 0;
int g_n2363Tc1con = 0;
int g_n2363Tc1ch = 0;
int g_n2363Tc1cl = 0;
int g_n2363Tc2con = 0;
int g_n2363Tc2ch = 0;
int g_n2363Tc2cl = 0;
int g_n2363Tc1prdth = 0;
int g_n2363Tc1prdl = 0;
int g_n2363Pwm1dtl = 0;
int g_n2363Pwm3dth = 0;
int g_n2363Pwm3dtl = 0;
int g_n2363Tc2prdth = 0;
int g_n2363Tc2prdl = 0;
int g_n2363Pwm2dtl = 0;
int g_n2363Pwm4dth = 0;
int g_n2363Pwm4dtl = 0;
int g_n2363Pwmis = 0;
PROGRAM_STATE(g_n2363Tc0con);
PROGRAM_STATE(g_n2363Tc0c);
PROGRAM_STATE(g_n2363Tc1con);
PROGRAM_STATE(g_n2363Tc1ch);
PROGRAM_STATE(g_n2363Tc1cl);
PROGRAM_STATE(g_n2363Tc2con);
PROGRAM_STATE(g_n2363Tc2ch);
PROGRAM_STATE(g_n2363Tc2cl);
PROGRAM_STATE(g_n2363Tc1prdth);
PROGRAM_STATE(g_n2363Tc1prdl);
PROGRAM_STATE(g_n2363Pwm1dtl);
PROGRAM_STATE(g_n2363Pwm3dth);
PROGRAM_STATE(g_n2363Pwm3dtl);
PROGRAM_STATE(g_n2363Tc2prdth);
PROGRAM_STATE(g_n2363Tc2prdl);
PROGRAM_STATE(g_n2363Pwm2dtl);
PROGRAM_STATE(g_n2363Pwm4dth);
PROGRAM_STATE(g_n2363Pwm4dtl);
PROGRAM_STATE(g_n2363Pwmis);

void Split2363TenBits(int value, int& low, int& high, int shift) {
    low = value % 256;
    const int h = value / 256;
    // Only the two bits at shift are replaced. Example: value 700 gives low 188 and h 2, so shift
    // 6 puts 0x80. Value 1024 gives h 4, so those bits become 0 and low is 0.
    high = (high & ~(0x03 << shift)) | ((h >= 1 && h <= 3 ? h : 0) << shift);
}

bool Set2363Prescaler(int& control, int prescaler, bool zeroLeaves) {
    if (prescaler == 0 && zeroLeaves) return true;
    const std::optional<int> bits = Ql5p2363PrescalerBits(prescaler);
    control = (control & ~0x07) | bits.value_or(0);
    return bits.has_value();
}

int QL5P2363Tc0PrescalerCode(int prescaler) {
    if (prescaler == 1) return 0;
    return PrescalerCode(prescaler).value_or(0);
}

PrescalersRefused Split2363PwmFields(const QL5P2363PwmFields& f) {
    Split2363TenBits(f.tc1Period, g_n2363Tc1prdl, g_n2363Tc1prdth, 6);
    // Both TC1 high-bit pairs share g_n2363Tc1prdth: the period goes to bits 7-6 and the PWM1 duty
    // to bits 3-2. A true tc1 or tc2 in the result means that prescaler was refused.
    const bool tc1 = !Set2363Prescaler(g_n2363Tc1con, f.tc1Prescaler, false);
    Split2363TenBits(f.pwm1Duty, g_n2363Pwm1dtl, g_n2363Tc1prdth, 2);
    Split2363TenBits(f.pwm3Duty, g_n2363Pwm3dtl, g_n2363Pwm3dth, 0);
    Split2363TenBits(f.tc2Period, g_n2363Tc2prdl, g_n2363Tc2prdth, 6);
    const bool tc2 = !Set2363Prescaler(g_n2363Tc2con, f.tc2Prescaler, false);
    Split2363TenBits(f.pwm2Duty, g_n2363Pwm2dtl, g_n2363Tc2prdth, 2);
    Split2363TenBits(f.pwm4Duty, g_n2363Pwm4dtl, g_n2363Pwm4dth, 0);
    return {tc1, tc2};
}
