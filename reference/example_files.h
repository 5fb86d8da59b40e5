#pragma once
// The example routines of the tab "基础示例": its chip list, the topic
// buttons each chip shows, and which file of the tree "程序展示" beside the
// program belongs to a language, chip and topic slot.
//
// Chip indexes are the tab's own (positions in its chip list), not those of
// the program-generation tab. Slots 1 to 7 are the places of the topic
// buttons in their row.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr int kExampleLanguageAsm = 0;  // "汇编"; any other index is C
inline constexpr int kExampleChipCountAsm = 13;
inline constexpr int kExampleChipCountC = 11;  // the first eleven of the list
inline constexpr int kExampleSlotCount = 7;

// The chips the tab's list holds for a language.
constexpr int ExampleChipCount(int language) {
    return language == kExampleLanguageAsm ? kExampleChipCountAsm : kExampleChipCountC;
}

extern const std::array<const wchar_t*, kExampleChipCountAsm> kExampleChipNames;

// Per chip, the caption of each slot's button; null where the button is hidden.
extern const std::array<std::array<const wchar_t*, kExampleSlotCount>, kExampleChipCountAsm> kExampleButtonLayout;

// The example's path below the program's folder, as the tree names it
// ("//程序展示//4731//C-QL5P4731-PWM.txt"); nothing when the chip has no
// example for that language and slot (or the indexes lie outside the lists).
std::optional<std::wstring> ExampleFileEntry(int language, int chip, int slot);

// The example's file beside a program in programFolder.
std::optional<std::filesystem::path> ExampleFile(const std::filesystem::path& programFolder, int language, int chip,
                                                 int slot);

// The text the tab shows for an example file's decoded text: an empty first
// line (one blank when leadingBlank), then every line of the file after a CR
// LF. Lines may end in LF or CR LF; a last line without an end counts, and no
// empty line follows the last one.
std::wstring ExampleDisplayText(const std::wstring& fileText, bool leadingBlank);
