#pragma once
// IO page of QL5P2365 (assembler only): fourteen port pins of P0, P4 and P5,
// each made an output (low or high) or an input (pull-up, pull-down or none).

#include <cstdint>

#include "configuration_page.h"
#include "generated_text.h"
#include "pin_rows.h"

// Register images (1 = output, 1 = high, 1 = pull enabled); bit n is pin n.
extern int g_n2365P0m, g_n2365P4m, g_n2365P5m;
extern int g_n2365P0, g_n2365P4, g_n2365P5;
extern int g_n2365P0ur, g_n2365P4ur, g_n2365P5ur;
extern int g_n2365P0pd, g_n2365P4pd, g_n2365P5pd;

inline constexpr int k2365PinCount = 14;
// "高", "上拉", "下拉" toggle states per pin, pins in the order of the page's rows.
extern PinState g_b2365PinToggle[k2365PinCount];

// The twelve port images, read as they stand.
struct QL5P2365Ports {
    int p0m, p0, p0ur, p0pd, p4m, p4, p4ur, p4pd, p5m, p5, p5ur, p5pd;
};
QL5P2365Ports Current2365Ports();

// IO_Init in the QL5P2365 dialect.
GeneratedText GenerateQL5P2365IoAsm(const QL5P2365Ports& ports);

class QL5P2365IO : public ConfigurationPage {
public:
    QL5P2365IO();

    void OnGenerateAsm() override;
    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;

private:
    PinRows m_pins;
};
