#pragma once

#include <deque>
#include <optional>

#include "sim/PageState.h"

namespace lymn {

// The states the character page went through, for undo and redo: each change that leaves the
// page other than it was is a step; a new step after undoing drops the steps that were undone.
class PageHistory {
  public:
    static constexpr int kDepth = 100;

    // The page as it now stands; the first call sets where undo stops.
    void record(const sim::PageState& state);
    // The state one step back (forward), which becomes the current one; nothing at the end.
    std::optional<sim::PageState> undo();
    std::optional<sim::PageState> redo();
    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < steps_.size(); }
    size_t size() const { return steps_.size(); }

  private:
    std::deque<sim::PageState> steps_;
    size_t at_ = 0;
};

}  // namespace lymn
