#pragma once
// The IO pages of QL5E216E, QL5P4724/QL5P4738, QL5P4741 and QL5PT2171: six
// port-6 pins, each with five buttons (输出, 输入, 高, 上拉, 下拉), on the shared
// pin rows. The pages differ in their register images, their pull-bit places
// and in which direction button touches the pin's output level.

#include <array>

#include "configuration_page.h"
#include "pin_rows.h"

// A pin group g owns the ids 1012 + 5g (输出) to 1016 + 5g (下拉).
struct IoPin {
    int bit;     // port-6 bit: level in PORT6, direction in the direction image
    ImageBit up;    // pull-up (0 enabled)
    ImageBit down;  // pull-down (0 enabled)
};

struct IoPageSetup {
    int* port6;
    int* direction;  // 1 input
    std::array<IoPin, 6> pins;
    // The page's six pin states, one per pin group in group order, which the
    // shared pin rows keep: each group's high, pullUp and pullDown byte is 1
    // while its own button (高, 上拉, 下拉) is marked; openDrain stays 0, as
    // these pins have no 开漏 button. Program state: they outlive the page.
    PinState* flags;
    // QL5E216E: 输出 clears the level and the 输入 mark (every button is its own
    // radio group there) and 输入 keeps the level. The other pages: 输入 clears
    // the level and 输出 leaves it.
    bool outputClearsLevel;
    // QL5PT2171: 输出 leaves the pull bits as they are (a pull enabled while
    // the pin was an input stays enabled in the images).
    bool outputKeepsPulls = false;
};

class Ql5IoPage : public ConfigurationPage {
public:
    Ql5IoPage(int templateId, const IoPageSetup& setup);

    enum Button { kOutput = 0, kInput = 1, kHigh = 2, kPullUp = 3, kPullDown = 4 };
    static int ButtonId(int group, Button button) { return 1012 + 5 * group + button; }

    PinRows& Pins() { return m_pins; }

protected:
    bool OnInitDialog() override;

private:
    std::array<PinRow, 6> m_rows;
    PinRows m_pins;
};
