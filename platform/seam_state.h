#pragma once
// Internal to the platform layer: what the test seams have queued and
// recorded. While seams are active the program opens no real dialog and
// launches nothing.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "test_seams.h"

namespace seams::detail {

struct State {
    bool active = false;
    std::deque<std::optional<std::wstring>> saveAnswers;  // nullopt: Cancel
    std::vector<SaveFileRequest> saveDialogs;
    std::deque<int> messageBoxAnswers;
    std::vector<MessageBoxShown> messageBoxes;
    std::vector<ShellOpenRequest> shellOpens;
    std::deque<std::function<void(Dialog&)>> modalActions;
};

State& Get();
std::function<void(Dialog&)> TakeModalAction();

}  // namespace seams::detail
