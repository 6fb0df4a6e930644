#pragma once

#include <string>
#include <vector>

#include "platform/Pending.h"

namespace quintara {

/// Who is logged in at the social network.
struct SocialSession {
    std::string token;  ///< A secret: it goes into no file, log line or request to anyone else.
    std::string userId;
    std::string firstName;
    std::string lastName;
};

/// The social network's client. It keeps the session of its last `start` or `logIn` that succeeded for the
/// rest of the run, and makes its requests in that session.
class Social {
public:
    virtual ~Social() = default;

    /// Succeeds when the network accepts the token. Given none, it tries the session that it kept.
    virtual Pending<SocialSession> start(const std::string& token) = 0;
    /// Shows the login page in the web view, asking for the permissions, which are separated by commas.
    virtual Pending<SocialSession> logIn(const std::string& permissions) = 0;

    virtual Pending<std::string> pictureUrl(const std::string& userId) = 0;
    /// In the network's order.
    virtual Pending<std::vector<std::string>> friendIds(const std::string& userId) = 0;
    virtual Pending<> postToFeed(const std::string& link, const std::string& message) = 0;
};

}  // namespace quintara
