#pragma once

#include <functional>

#include "engine/Display.h"

namespace quintara {

class Renderer;

/// Loads the eleven atlas pages one after another behind the splash, and has the texture registry build
/// each as it arrives. The chain starts in the constructor; a second loader throws.
class LoadingAllAtfs : private Owner {
public:
    /// `callback` runs after the last atlas. A file that cannot be used ends the chain in `onFailure`.
    LoadingAllAtfs(TextField& loadingText, Renderer& renderer, std::function<void()> callback,
                   std::function<void(const Failure&)> onFailure);
    ~LoadingAllAtfs() { exists_ = false; }

private:
    void continueAfter(int pagesBuilt);
    void onLoaded(int page, const Result<Bytes>& file);

    static inline bool exists_ = false;

    TextField& loadingText_;
    Renderer& renderer_;
    std::function<void()> callback_;
    std::function<void(const Failure&)> onFailure_;
};

}  // namespace quintara
