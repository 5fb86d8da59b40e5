// Runs under a German locale (see CMakeLists.txt): numbers must still be
// written and read with a point.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cwchar>
#include <string>

#include "application.h"
#include "text.h"

namespace {

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void ExpectCNumbers() {
    const struct {
        std::wstring text, expected;
    } formats[] = {
        {Format(L"%d", -42), L"-42"},
        {Format(L"%5d", 42), L"   42"},
        {Format(L"%X", 0xAB), L"AB"},
        {Format(L"%02X", 0xA), L"0A"},
        {Format(L"%02X", 0x1FF), L"1FF"},
        {Format(L"%lf", 4.48), L"4.480000"},
        {Format(L"%lfV", 0.0), L"0.000000V"},
        {Format(L"%.2f", 1234.5), L"1234.50"},
    };
    for (const auto& f : formats) EXPECT_EQ(f.text, f.expected);

    const struct {
        const wchar_t* text;
        double value;
    } reads[] = {
        {L"4.48", 4.48},   {L"  -1.5", -1.5}, {L"+.5", 0.5},     {L"3.", 3.0},   {L"1e3", 1000.0},
        {L"2.5E-1x", 0.25}, {L"7e", 7.0},     {L"7e+", 7.0},     {L"4,48", 4.0}, {L"1.2.3", 1.2},
        {L"", 0.0},        {L"abc", 0.0},     {L".", 0.0},       {L"-", 0.0},    {L"0x10", 0.0},
        {L"\t12 34", 12.0},
    };
    for (const auto& r : reads) EXPECT_DOUBLE_EQ(WToF(r.text), r.value) << Narrow(r.text);
}

}  // namespace

TEST(Numbers, StayInTheCLocaleUnderAnotherLanguage) {
    EnsureWindowSystem();
    // The environment's language reached the other categories...
    ASSERT_NE(std::string(std::setlocale(LC_MONETARY, nullptr)).find("de_DE"), std::string::npos)
        << "the test needs the German locale its set-up generates";
    // ...but numbers stay the C locale's for the whole run.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%lf", 4.48);
    EXPECT_STREQ(buffer, L"4.480000");
    ExpectCNumbers();

    // Format and WToF do not depend on it either.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    std::swprintf(buffer, 32, L"%lf", 4.48);
    EXPECT_STREQ(buffer, L"4,480000");
    ExpectCNumbers();
    std::setlocale(LC_NUMERIC, "C");
}
