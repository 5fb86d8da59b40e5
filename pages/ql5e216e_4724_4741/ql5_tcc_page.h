#pragma once
// The TCC timer pages of QL5E216E, QL5P4724/QL5P4738 and QL5P4741: clock and
// divider lists and a time calculator that runs when the time edit loses the
// focus and finds the prescaler and the 8-bit register value.

#include <optional>
#include <span>

#include "calculator.h"
#include "configuration_page.h"

// Prescaler and register value for a time in microseconds with the clock and
// divider in use: the count doubles its prescaler until the value is below
// 256. None when the count leaves the int range or a result would not fit
// its field: the page then keeps its fields.
std::optional<Prescaled> CalculateQl5Tcc(int timeUs, double clockMHz, double divider);

// QL5E216E's TC0CON after a calculation: bit 7 and the code for a prescaler
// of 2 to 256, nothing for any other; bits 6-4 stay, bit 3 is cleared.
int Ql5e216eTc0con(int tc0con, int prescaler);

// CONTW with the code of the prescaler in bits 3-0 (2 -> 0 ... 256 -> 7,
// anything else 0); bits 7-4 stay.
int ContwWithPrescaler(int contw, int prescaler);

struct TccPageSetup {
    int templateId;
    int textEditId;
    int valueField;      // register-value result field
    int prescalerField;  // prescaler result field
    ValueList clocks;
    std::span<const int> zeroFields;  // fields that start with "0"
};

class Ql5TccPage : public ConfigurationPage {
public:
    explicit Ql5TccPage(const TccPageSetup& setup);

    void OnKillFocusTime();

    enum : int { kTimeEdit = 1011, kClockCombo = 1086, kDividerCombo = 1087 };

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    // The calculation's results, for the page whose calculator writes its images.
    virtual void StoreResult(const Prescaled& /*result*/) {}
    int ReadNumber(int id) const;
    const TccPageSetup& Setup() const { return m_setup; }

    ComboBox m_comboClock;
    ComboBox m_comboDivider;

private:
    TccPageSetup m_setup;
};
