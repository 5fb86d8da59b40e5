#pragma once
// The lists the pages' combos show, and the one way a page fills a combo:
// its captions in order, then the selection.

#include <initializer_list>
#include <optional>
#include <span>

#include "controls.h"

// Clock and divider lists of the calculators, in the order of their value
// lists (calculator.h).
inline constexpr const wchar_t* kClockCaptions8M1M910K[] = {L"8M", L"1M", L"910K"};
inline constexpr const wchar_t* kDividerCaptions32To2[] = {L"32clock", L"16clock", L"8clock", L"4clock", L"2clock"};
inline constexpr const wchar_t* kClockCaptionsQl5p2363[] = {L"8M", L"6M", L"5.4M", L"4.8M", L"3.4M", L"1M", L"910K"};
inline constexpr const wchar_t* kClockCaptionsQl5pt2171[] = {L"8M", L"910K"};
inline constexpr const wchar_t* kDividerCaptionsQl5pt2171[] = {L"32clock", L"16clock", L"8clock", L"4clock"};

// The AD converter's reference and clock lists (first series and QL5P2363).
inline constexpr const wchar_t* kAdReferenceCaptions[] = {L"VDD", L"4V", L"3V", L"2V", L"1.5V"};
inline constexpr const wchar_t* kAdClockCaptions[] = {L"Fosc/16", L"Fosc/4", L"Fosc/64", L"Fosc/1"};

// Adds the captions in their order, then selects `selection` where one is given.
inline void FillCombo(const ComboBox& combo, std::span<const wchar_t* const> captions,
                      std::optional<int> selection = std::nullopt) {
    for (const wchar_t* caption : captions) combo.AddString(caption);
    if (selection) combo.SetCurSel(*selection);
}
inline void FillCombo(const ComboBox& combo, std::initializer_list<const wchar_t*> captions,
                      std::optional<int> selection = std::nullopt) {
    FillCombo(combo, std::span<const wchar_t* const>(captions.begin(), captions.size()), selection);
}
