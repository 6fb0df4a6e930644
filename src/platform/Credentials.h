#pragma once

#include <string>

#include "platform/Pending.h"

namespace quintara {

/// The secure store, which holds one secret: the social network's access token.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// Empty when none is stored.
    virtual Pending<std::string> loadToken() = 0;
    /// Never blocks. Where the store cannot be written, the token is still known for the rest of the run.
    virtual void storeToken(const std::string& token) = 0;
};

}  // namespace quintara
