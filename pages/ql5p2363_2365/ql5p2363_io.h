#pragma once
// IO page of QL5P2363: fourteen port pins of ports 5 and 6, each made an
// output (low or high) or an input (pull-up, pull-down or none).

#include <cstdint>

#include "configuration_page.h"
#include "generated_text.h"
#include "pin_rows.h"

// Register images (direction 1 input; pulls 0 enabled); bit n is pin n.
extern int g_n2363Port5, g_n2363P5con, g_n2363P5ph, g_n2363P5pd;
extern int g_n2363Port6, g_n2363P6con, g_n2363P6ph, g_n2363P6pd;

inline constexpr int k2363PinCount = 14;
// "高", "上拉", "下拉" states per pin, pins in the order of the page's rows.
extern PinState g_b2363PinToggle[k2363PinCount];
extern std::uint8_t g_b2363IoLangC;

struct QL5P2363Ports {
    int port5, p5con, p5ph, p5pd, port6, p6con, p6ph, p6pd;
};
QL5P2363Ports Current2363Ports();

GeneratedText GenerateQL5P2363IoC(const QL5P2363Ports& ports);
GeneratedText GenerateQL5P2363IoAsm(const QL5P2363Ports& ports);

class QL5P2363IO : public ConfigurationPage {
public:
    QL5P2363IO();

    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;

private:
    void Generate(bool c) override;

    PinRows m_pins;
};
