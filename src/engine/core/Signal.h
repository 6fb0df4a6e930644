#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace quintara {

/// An event with its listeners, which are called in the order in which they were added. A listener may
/// add and cancel listeners; one added meanwhile hears only later events.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Handle listen(const Owner& owner, Listener listener) { return add(owner, std::move(listener), false); }
    /// Listens for the next event only.
    Handle once(const Owner& owner, Listener listener) { return add(owner, std::move(listener), true); }

    /// Answers whether anyone listened.
    bool emit(Args... args) {
        bool heard = false;
        ++depth_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            Slot& slot = *slots_[i];
            if (!slot.isActive()) continue;
            slot.ended = slot.once;
            slot.listener(args...);
            heard = true;
        }
        --depth_;
        sweep();
        return heard;
    }

private:
    struct Slot : Registration {
        Listener listener;
        bool once;
    };

    Handle add(const Owner& owner, Listener listener, bool once) {
        if (slots_.size() == slots_.capacity()) sweep();
        slots_.push_back(std::make_shared<Slot>(Slot{{owner.lifetime()}, std::move(listener), once}));
        return Handle(slots_.back());
    }

    void sweep() {
        if (depth_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->isActive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int depth_ = 0;  ///< How many emits are under way.
};

}  // namespace quintara
