#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quintara {

/// The analytics service's client. Where it is not supported, nothing else of it may be called.
class Analytics {
public:
    /// Names and values, in the order in which they are reported; 11 at most.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    /// Starts tracking under the key of the system it runs on.
    virtual void start(const std::string& androidKey, const std::string& iosKey,
                       const std::string& appVersion) = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace quintara
