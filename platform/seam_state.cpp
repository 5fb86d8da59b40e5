/*
 * Keeps one process-wide seam state, made on first use, and hands out modal actions in queue
 * order.
 */
#include "seam_state.h"

namespace seams::detail {

State& Get() {
    static State state;
    return state;
}

std::function<void(Dialog&)> TakeModalAction() {
    auto& actions = Get().modalActions;
    // An empty function when nothing is queued.
    if (actions.empty()) return {};
    auto action = std::move(actions.front());
    actions.pop_front();
    return action;
}

}  // namespace seams::detail
