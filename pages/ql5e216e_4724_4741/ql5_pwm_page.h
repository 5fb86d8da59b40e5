#pragma once
// The PWM pages of QL5E216E, QL5P4724/QL5P4738 and QL5P4741: on/off toggles
// for the PWM outputs, clock and divider lists, a period/frequency calculator
// that runs when its edit loses the focus, and the duty values the
// generators read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculator.h"
#include "configuration_page.h"

// How a page's calculator differs.
struct PwmCalculatorRule {
    int limit;                   // the period count must stay below it: 256 or 4096
    bool inexactEmptiesPeriod;   // an inexact count empties the period field (QL5E216E) instead of showing it
    bool keepsCodeBeyond256;     // a prescaler of 512 or more keeps the control nibble (QL5E216E) instead of 0
};

struct PwmCalculation {
    std::wstring prescalerText;  // field 1091
    std::wstring periodText;     // field 1090
    int control;                 // the control image with its new prescaler nibble
    int period;                  // the period count q
};

// The calculation from the period in microseconds and the clock and divider
// in use, with the control image as it stands. None when the count leaves the
// int range or a result would not fit its field: the page then keeps its fields.
std::optional<PwmCalculation> CalculatePwm(const PwmCalculatorRule& rule, int periodUs, double clockMHz,
                                           double divider, int control);

// (period >> 8) * 16 + (duty >> 8): the high bits of both in one register.
int PwmHighBits(int period, int duty);

// An output's on/off button: its id, its on/off byte, its bit in the control
// image and the bits that switching it on sets as well (switching off leaves them).
struct PwmToggle {
    int id;
    std::uint8_t* state;
    int outputBit;
    int enableBits = 0;
};

struct PwmPageSetup {
    int templateId;
    int textEditId;
    int* control;
    std::vector<PwmToggle> toggles;
    PwmCalculatorRule rule;
    ValueList clocks;
    ValueList dividers;
    int dividerSelection;  // the divider item selected at start
    bool zeroEntries;      // period and frequency edits start with "0"
};

class Ql5PwmPage : public ConfigurationPage {
public:
    explicit Ql5PwmPage(const PwmPageSetup& setup);

    void OnToggle(int index);
    void OnKillFocusUs() { Calculate(kPeriodEdit, kFrequencyEdit); }
    void OnKillFocusHz() { Calculate(kFrequencyEdit, kPeriodEdit); }

    enum : int { kPeriodEdit = 1011, kFrequencyEdit = 1089, kPeriodField = 1090, kPrescalerField = 1091,
                 kDutyEdit = 1084, kClockCombo = 1086, kDividerCombo = 1087 };

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    // The calculation's period count, for the page that keeps it as an image.
    virtual void StorePeriod(int /*period*/) {}
    int ReadNumber(int id) const;

    ComboBox m_comboClock;
    ComboBox m_comboDivider;

private:
    void Calculate(int lostFocus, int other);

    PwmPageSetup m_setup;
};
