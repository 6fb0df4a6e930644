#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/Result.h"

namespace quintara {

struct HttpRequest {
    std::string url;                      ///< http or https only, also after a redirect.
    std::optional<std::string> formBody;  ///< Makes it a POST of this URL-encoded form.
    std::string bearerToken;              ///< Sent in the Authorization header unless empty.
    std::size_t maxBytes = 4 << 20;       ///< A longer answer is a failure.
};

/// A request under way. Destroying it gives the request up.
class Transfer {
public:
    virtual ~Transfer() = default;

    /// Never blocks. Nothing while the request runs, then the body; a status other than 2xx is a failure.
    virtual std::optional<Result<std::string>> poll() = 0;
};

/// Loads web addresses.
class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<Transfer> start(const HttpRequest& request) = 0;
};

}  // namespace quintara
