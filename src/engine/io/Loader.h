#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/display/Texture.h"
#include "platform/Platform.h"

namespace quintara {

/// Loads files and web addresses. An answer never comes inside the call that asked for it, but at the
/// start of a later frame, and not at all once the owner is gone.
class Loader {
public:
    template <class T>
    using Answer = std::function<void(const Result<T>&)>;

    /// Limits for pictures from the web.
    static constexpr std::size_t kMaxPictureBytes = 2 << 20;
    static constexpr int kMaxPictureSide = 1024;

    explicit Loader(const Platform& platform) : platform_(platform) {}

    /// `folder` is the platform's package or its storage.
    Handle loadFile(const Owner& owner, const Files& folder, std::string path, Answer<Bytes> answer);
    Handle loadUrl(const Owner& owner, const HttpRequest& request, Answer<std::string> answer);
    Handle loadPicture(const Owner& owner, const std::string& url, Answer<Texture> answer);

    /// For any other work of the platform that ends later: asks `poll` once a frame until it has a result.
    template <class T>
    Handle await(const Owner& owner, std::function<std::optional<Result<T>>()> poll, Answer<T> answer) {
        return add(owner, [poll = std::move(poll), answer = std::move(answer)](Registration& load) {
            if (const auto result = poll()) {
                load.ended = true;
                answer(*result);
            }
        });
    }

    /// True while no answer is awaited.
    bool isIdle() const;
    /// Hands out the answers that are ready.
    void deliver();

private:
    struct Load : Registration {
        std::function<void(Registration&)> step;
    };

    Handle add(const Owner& owner, std::function<void(Registration&)> step);

    const Platform& platform_;
    std::vector<std::shared_ptr<Load>> loads_;
};

}  // namespace quintara
