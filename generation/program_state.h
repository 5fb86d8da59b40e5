#pragma once
// Program-wide state (register images, flags, shared indexes) lives in globals
// for the whole run. Each area registers how to put its globals back to their
// start values, so a test can start from a freshly started program.
//
// Registering is one line next to the definitions:
//     int g_nIo3Port5 = 0;
//     std::uint8_t g_bIo3Flags[9];
//     PROGRAM_STATE(g_nIo3Port5);
//     PROGRAM_STATE(g_bIo3Flags);
// PROGRAM_STATE records the value the global holds at that point (so place it
// after the definition, in the same source file) and restores it on reset.

#include <cstddef>
#include <functional>
#include <vector>

// Adds a reset that ResetProgramState() runs; usable at static-init time.
bool RegisterStateReset(std::function<void()> reset);

// Runs every registered reset, in the order of registration.
void ResetProgramState();

// Registers a reset putting var back to the value it holds now.
template <class T>
bool RegisterInitialValue(T& var) {
    return RegisterStateReset([&var, initial = var] { var = initial; });
}

// The same for an array: every element goes back to its value now.
template <class T, std::size_t N>
bool RegisterInitialValue(T (&var)[N]) {
    std::vector<T> initial(var, var + N);
    return RegisterStateReset([&var, initial] {
        for (std::size_t i = 0; i < N; ++i) var[i] = initial[i];
    });
}

#define PROGRAM_STATE_JOIN2(a, b) a##b
#define PROGRAM_STATE_JOIN(a, b) PROGRAM_STATE_JOIN2(a, b)
// Registers a global (or a global array) with its current value as the value
// a reset restores. Use at namespace scope, after the global's definition.
#define PROGRAM_STATE(var)                                                         \
    [[maybe_unused]] static const bool PROGRAM_STATE_JOIN(s_programState_, __LINE__) = \
        RegisterInitialValue(var)
