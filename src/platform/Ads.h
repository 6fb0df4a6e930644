#pragma once

#include <string>

namespace quintara {

/// The advertising network's client.
class Ads {
public:
    /// Kinds of advertisement, to be combined; the client chooses among them.
    static constexpr unsigned kInterstitial = 1;
    static constexpr unsigned kVideo = 2;

    virtual ~Ads() = default;

    virtual void start(const std::string& key) = 0;
    virtual void show(unsigned kinds) = 0;
};

}  // namespace quintara
