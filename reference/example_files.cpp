/*
 * Maps a language, a chip index and a topic slot to an example routine's path in the tree 程序展示,
 * and turns a file's text into the text the tab shows. kExampleChips holds, per chip, its folder,
 * the model as spelled in file names, and for each of the seven slots the tag and topic each
 * language uses. ExampleFileEntry picks from it and builds the path; ExampleFile puts the program
 * folder in front. kExampleChipNames and kExampleButtonLayout are indexed by the same chip index,
 * so all three tables must keep one chip order. ExampleDisplayText does not use the tables.
 */
#include "example_files.h"

#include "shell.h"

namespace {

// One file of the tree: its language tag ("ASM" or "C") and topic; no topic,
// no file.
struct ExampleSource {
    // A null topic marks a slot with no file for that language; ExampleFileEntry then returns
    // nothing.
    const wchar_t* tag = nullptr;
    const wchar_t* topic = nullptr;
};

// What a slot's button opens with each language.
struct ExampleTopic {
    ExampleSource assembler;
    ExampleSource c;
};

// folder names the subfolder below 程序展示; slots[i] serves the button in slot i + 1.
struct ExampleChip {
    const wchar_t* folder;
    const wchar_t* model;  // as the file names spell it
    std::array<ExampleTopic, kExampleSlotCount> slots;
};

// The same topic under both tags. For example, Same(L"PWM") for chip 4731 leads to
// ASM-QL5P4731-PWM.txt and C-QL5P4731-PWM.txt.
constexpr ExampleTopic Same(const wchar_t* topic) { return {{L"ASM", topic}, {L"C", topic}}; }
// For chips whose assembler and C files name the same topic differently.
constexpr ExampleTopic Differ(const wchar_t* asmTopic, const wchar_t* cTopic) {
    return {{L"ASM", asmTopic}, {L"C", cTopic}};
}
// Both languages show the one file that exists, in the other language's name.
constexpr ExampleTopic Shared(const wchar_t* tag, const wchar_t* topic) { return {{tag, topic}, {tag, topic}}; }
// Chips of the 汇编 list only.
constexpr ExampleTopic AsmOnly(const wchar_t* topic) { return {{L"ASM", topic}, {}}; }
// Both sources are empty, so neither language has a file for the slot.
constexpr ExampleTopic None{};

// Indexed by the tab's chip index. The array has kExampleChipCountAsm (13) rows, but C reaches
// only the first kExampleChipCountC (11), so the last two rows give C nothing. Each row's seven
// slots line up with the same row of kExampleButtonLayout.
const std::array<ExampleChip, kExampleChipCountAsm> kExampleChips{{
    {L"4731", L"QL5P4731",
     {Same(L"PWM"), Same(L"RTC"), Same(L"IDLE"), Same(L"WDT"), Differ(L"DKBHHX", L"DKHX"), Same(L"Interrupt"), None}},
    {L"4732", L"QL5P4732",
     {Same(L"PWM"), Same(L"RTC中断"), Same(L"IDLE唤醒"), Same(L"WDT"), Same(L"DKBHHX"), Same(L"Interrupt"),
      Same(L"LVD")}},
    {L"2350", L"QL5P2350",
     {Shared(L"C", L"PWM"), Same(L"ADC"), Differ(L"IDLE唤醒", L"IDLEHX"), Same(L"WDT"), Differ(L"DKHX", L"DKBHHX"),
      Same(L"Interrupt"), None}},
    {L"2157", L"QL5P2157",
     {Same(L"PWM"), Same(L"RTC"), Same(L"IDLE"), Same(L"WDT"), Same(L"SLEEP"), Same(L"Interrupt"), Same(L"LVD")}},
    {L"4372", L"QL5P4372", {Same(L"PWM"), Shared(L"ASM", L"ADC"), Same(L"LVD"), None, None, None, None}},
    {L"2171", L"QL5PT2171",
     {Differ(L"TCC+PWM", L"PWM"), Same(L"TOUCH"), Differ(L"DKBH", L"DKBHHX"), Same(L"IDLE"), Same(L"WDT"), None,
      None}},
    {L"4736", L"QL5P4736",
     {Differ(L"TCC+PWM", L"PWM"), Same(L"RTC"), Same(L"IDLE"), Same(L"WDT"), Differ(L"DKBHHX", L"DKHX"),
      Differ(L"interrupt", L"Interrupt"), None}},
    {L"4724", L"QL5P4724",
     {Same(L"PWM"), Same(L"Interrupt"), Same(L"IDLE唤醒"), Same(L"端口变化唤醒"), None, None, None}},
    {L"4738", L"QL5P4738",
     {Same(L"PWM"), Same(L"各中断模块"), Same(L"IDLE唤醒"), Same(L"端口变化唤醒"), None, None, None}},
    {L"2363", L"QL5P2363",
     {Same(L"PWM"), Same(L"INT"), Same(L"IDLE"), Same(L"SLEEP"), Same(L"ADC"), None, None}},
    {L"216", L"QL5E216E",
     {Same(L"PWM"), Same(L"INT"), Same(L"IDLE"), Same(L"SLEEP"), Same(L"RTC"), Same(L"E2"), Same(L"WDT")}},
    {L"476", L"QL5E476E",
     {AsmOnly(L"PWM"), AsmOnly(L"RTC"), AsmOnly(L"WBZD"), AsmOnly(L"WDT"), AsmOnly(L"DKHX"), None, None}},
    {L"2365", L"QL5P2365",
     {AsmOnly(L"PWM"), AsmOnly(L"RTC"), AsmOnly(L"ADC"), AsmOnly(L"INT"), AsmOnly(L"SLEEP"), None, None}},
}};

}  // namespace

// The chip list's entries, in the order of kExampleChips.
const std::array<const wchar_t*, kExampleChipCountAsm> kExampleChipNames{
    L"QL5P4731", L"QL5P4732", L"QL5P2350", L"QL5P2157", L"QL5M4372", L"QL5PT2171", L"QL5P4736",
    L"QL5P4724", L"QL5P4738", L"QL5P2363", L"QL5E216E", L"QL5E476E", L"QL5P2365"};

// Row i holds the captions of kExampleChips[i]'s slots, left to right.
const std::array<std::array<const wchar_t*, kExampleSlotCount>, kExampleChipCountAsm> kExampleButtonLayout{{
    {L"PWM", L"RTC", L"IDLE唤醒", L"WDT", L"端口唤醒", L"各模块中断", nullptr},
    {L"PWM", L"RTC", L"IDLE唤醒", L"WDT", L"端口唤醒", L"各模块中断", L"LVD"},
    {L"PWM", L"ADC", L"IDLE唤醒", L"WDT", L"端口唤醒", L"各模块中断", nullptr},
    {L"PWM", L"RTC", L"IDLE唤醒", L"WDT", L"端口唤醒", L"各模块中断", L"LVD"},
    {L"PWM", L"ADC", L"lVD", nullptr, nullptr, nullptr, nullptr},
    {L"TCC-PWM", L"TOUCH", L"端口唤醒", L"IDLE", L"WDT", nullptr, nullptr},
    {L"PWM", L"RTC", L"IDLE唤醒", L"WDT", L"端口唤醒", L"各模块中断", nullptr},
    {L"PWM", L"各模块中断", L"IDLE唤醒", L"端口唤醒", nullptr, nullptr, nullptr},
    {L"PWM", L"各模块中断", L"IDLE唤醒", L"端口唤醒", nullptr, nullptr, nullptr},
    {L"PWM", L"各模块中断", L"IDLE唤醒", L"端口唤醒", L"ADC", nullptr, nullptr},
    {L"PWM", L"各模块中断", L"IDLE唤醒", L"端口唤醒", L"RTC", L"EEPROM", L"WDT"},
    {L"PWM+tcc", L"RTC", L"外部中断", L"WDT", L"端口唤醒", nullptr, nullptr},
    {L"PWM", L"RTC", L"ADC", L"多中断", L"SLEEP", nullptr, nullptr},
}};

std::optional<std::wstring> ExampleFileEntry(int language, int chip, int slot) {
    // The chip is checked against the selected language's count, so C with chip 11 or 12 gives
    // nothing although kExampleChips has those rows. slot is 1-based while slots is 0-based.
    if (chip < 0 || chip >= ExampleChipCount(language) || slot < 1 || slot > kExampleSlotCount) return std::nullopt;
    const ExampleChip& entry = kExampleChips[chip];
    const ExampleTopic& topic = entry.slots[slot - 1];
    // Any language other than kExampleLanguageAsm takes the C source.
    const ExampleSource& source = language == kExampleLanguageAsm ? topic.assembler : topic.c;
    if (!source.topic) return std::nullopt;
    // Example: language 0, chip 0, slot 5 picks Differ(L"DKBHHX", L"DKHX").assembler, giving
    // //程序展示//4731//ASM-QL5P4731-DKBHHX.txt.
    return std::wstring(L"//程序展示//") + entry.folder + L"//" + source.tag + L"-" + entry.model + L"-" +
           source.topic + L".txt";
}

std::optional<std::filesystem::path> ExampleFile(const std::filesystem::path& programFolder, int language, int chip,
                                                 int slot) {
    const std::optional<std::wstring> entry = ExampleFileEntry(language, chip, slot);
    if (!entry) return std::nullopt;
    // The entry is appended as written; the doubled slashes do no harm.
    return ToPath(FromPath(programFolder) + *entry);
}

std::wstring ExampleDisplayText(const std::wstring& fileText, bool leadingBlank) {
    std::wstring shown = leadingBlank ? L" " : L"";
    size_t start = 0;
    // Empty text skips the loop and returns only the leading part: an empty string, or a single
    // blank.
    while (start < fileText.size()) {
        const size_t lineFeed = fileText.find(L'\n', start);
        size_t end = lineFeed == std::wstring::npos ? fileText.size() : lineFeed;
        const size_t next = lineFeed == std::wstring::npos ? fileText.size() : lineFeed + 1;
        // Only a CR directly before an LF is dropped; a CR ending an unterminated last line stays.
        // The end > start test keeps an empty line from reading the character before it, which
        // would be index -1 for a leading LF. Example: "a\r\nb" gives "\r\na\r\nb", and "a\n"
        // gives "\r\na", because start reaches the size right after the LF.
        if (lineFeed != std::wstring::npos && end > start && fileText[end - 1] == L'\r') --end;
        shown += L"\r\n";
        shown.append(fileText, start, end - start);
        start = next;
    }
    return shown;
}
