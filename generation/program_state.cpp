#include "program_state.h"

namespace {

// Built on first use, so registrations from any static initialiser find it.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

bool RegisterStateReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetProgramState() {
    for (const auto& reset : Resets()) reset();
}
