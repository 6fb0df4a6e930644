#pragma once

#include <vector>

#include "engine/core/Owner.h"

namespace quintara {

/// The open copies of an overlay that can be asked for again while it shows. Used like a Ref, it stands
/// for the topmost copy, so each can be closed in turn.
template <class T>
class OverlayStack {
public:
    void push(T& overlay) {
        std::erase(copies_, nullptr);
        copies_.emplace_back(overlay);
    }

    T* get() const {
        for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) {
            if (*it) return *it;
        }
        return nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    void dispose() const {
        if (T* top = get()) top->dispose();
    }

private:
    std::vector<Ref<T>> copies_;
};

}  // namespace quintara
