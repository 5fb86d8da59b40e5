#pragma once
// The three 8-bit timers of QL5P2365 as the PWM page and the timer page share
// them: each TCnM image carries the timer switch (bit 7, timer page), the PWM
// switch (bit 0, PWM page) and the prescaler code (bits 6-4, whichever page
// generated last).

#include <cstdint>
#include <optional>
#include <string>

#include "generated_text.h"

extern int g_n2365Tc0m, g_n2365Tc1m, g_n2365Tc2m;     // TC0M-TC2M
extern int g_n2365Tom;                                // TOM: bits 5, 6, 7 = PWM0, PWM1, PWM2 outputs
extern int g_n2365Tc0pr, g_n2365Tc1pr, g_n2365Tc2pr;  // PWM period counts
extern int g_n2365Tc0r, g_n2365Tc1r, g_n2365Tc2r;     // PWM duty counts
extern int g_n2365Tc0c, g_n2365Tc1c, g_n2365Tc2c;     // timer start values

extern std::uint8_t g_b2365Pwm0On, g_b2365Pwm1On, g_b2365Pwm2On;
extern std::uint8_t g_b2365Tc0On, g_b2365Tc1On, g_b2365Tc2On;
extern std::uint8_t g_b2365Pwm0Error, g_b2365Pwm1Error, g_b2365Pwm2Error;
extern std::uint8_t g_b2365PrescaleInvalid;

// The images of timer n (0-2).
int& Tc2365Mode(int n);
int& Tc2365Period(int n);
int& Tc2365Duty(int n);
int& Tc2365Start(int n);

struct CalculatorResult {
    std::wstring count;     // the register value, "大约" first when the time is no whole number of ticks
    std::wstring prescale;  // the divider to type
};
// PWM calculator: the period count below 256 and its prescaler for a time in
// microseconds. Nothing when the count leaves the int range: the page then
// keeps its result fields.
std::optional<CalculatorResult> QL5P2365PwmCalculation(int timeUs, double clockMHz, double divider);
// Timer calculator: the start value 256 - count / P (P from 2) and P.
std::optional<CalculatorResult> QL5P2365TimerCalculation(int timeUs, double clockMHz, double divider);

// Switch bits of the PWM and timer buttons.
void Set2365PwmOn(int n, bool on);
void Set2365TimerOn(int n, bool on);

// PWM_Init from the images; errors[n] adds the remark after channel n's TCnM line.
GeneratedText GenerateQL5P2365PwmAsm(const bool errors[3]);
// TCC_Init from the images.
GeneratedText GenerateQL5P2365TccAsm();
