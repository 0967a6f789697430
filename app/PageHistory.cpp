#include "app/PageHistory.h"

namespace lymn {

void PageHistory::record(const sim::PageState& state) {
    if (!steps_.empty() && steps_[at_] == state) return;
    if (!steps_.empty())
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(at_) + 1, steps_.end());
    steps_.push_back(state);
    // The oldest step goes once there are more than kDepth to go back through.
    if (steps_.size() > static_cast<size_t>(kDepth) + 1) steps_.pop_front();
    at_ = steps_.size() - 1;
}

std::optional<sim::PageState> PageHistory::undo() {
    if (!canUndo()) return std::nullopt;
    return steps_[--at_];
}

std::optional<sim::PageState> PageHistory::redo() {
    if (!canRedo()) return std::nullopt;
    return steps_[++at_];
}

}  // namespace lymn
