/*
 * Checks that ResetProgramState puts every global registered with PROGRAM_STATE back to the value
 * it had at start-up, arrays element by element, together with the shared chip, divider and TCC
 * globals, and that callbacks given to RegisterStateReset run in the order they were registered.
 */
#include <gtest/gtest.h>

#include <string>

#include "program_state.h"
#include "shared_state.h"

namespace {

int g_nTestImage = 0x5A;
std::wstring g_strTestText = L"start";
int g_aTestRow[3] = {1, 2, 3};
PROGRAM_STATE(g_nTestImage);
PROGRAM_STATE(g_strTestText);
PROGRAM_STATE(g_aTestRow);

TEST(ProgramStateTest, ResetPutsEveryRegisteredGlobalBackToItsStartValue) {
    g_nTestImage = 0;
    g_strTestText = L"changed";
    g_aTestRow[0] = g_aTestRow[2] = 9;
    g_nChipIndex = kQL5P2365;
    g_nDividerIndex = 0;
    g_strTccValueHex = L"FF";

    ResetProgramState();

    EXPECT_EQ(g_nTestImage, 0x5A);
    EXPECT_EQ(g_strTestText, L"start");
    EXPECT_EQ(g_aTestRow[0], 1);
    EXPECT_EQ(g_aTestRow[1], 2);
    EXPECT_EQ(g_aTestRow[2], 3);
    EXPECT_EQ(g_nChipIndex, kQL5P4732);
    EXPECT_EQ(g_nDividerIndex, 3);
    EXPECT_EQ(g_strTccValueHex, L"0");
}

TEST(ProgramStateTest, ExtraResetsRunInRegistrationOrder) {
    std::wstring order;
    // The lambdas reach the local string through this static pointer, so they capture nothing; the
    // flag keeps a repeated run of the test from registering them again, which would append each
    // letter twice.
    static std::wstring* s_order = nullptr;
    static bool registered = false;
    s_order = &order;
    if (!registered) {
        RegisterStateReset([] { if (s_order) *s_order += L"a"; });
        RegisterStateReset([] { if (s_order) *s_order += L"b"; });
        registered = true;
    }
    ResetProgramState();
    // Cleared so that resets in later tests, which still run these callbacks, write nothing.
    s_order = nullptr;
    EXPECT_EQ(order, L"ab");
}

}  // namespace
