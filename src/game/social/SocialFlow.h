#pragma once

#include <string_view>

#include "engine/display/Stage.h"
#include "platform/Social.h"

namespace quintara {

/// The way to a session at the social network, which connecting and sharing both go: the connectivity
/// probe, then the saved token, then the web login. While one exists, the back key does nothing but take
/// the loading overlay away.
class SocialFlow : public Owner {
public:
    /// What `player@fb` holds while the token is in the secure store.
    static constexpr const char* kTokenMarker = "connected";

    virtual ~SocialFlow() = default;

    /// Reports to Main that the visible part is over; true only when the player has connected.
    static void cancel(bool result = true);

protected:
    explicit SocialFlow(Stage& stage);

    /// Starts with a new probe, in place of one that still runs.
    void connect();
    /// `isNew` unless it is the session of the saved token.
    virtual void onLoggedIn(const SocialSession& session, bool isNew) = 0;

    /// Puts the token into the secure store and the marker into the live document.
    static void saveToken(const std::string& token);

    /// Whether `result` is a failure, which then goes to the diagnostic output.
    template <class T>
    static bool failed(const Result<T>& result, std::string_view step) {
        if (!result) report(step, result.failure());
        return !result;
    }

    Loader& loader;

private:
    static void report(std::string_view step, const Failure& failure);
    static void onKey();
    static void endOffline();
    void loadSavedToken();
    void start(const std::string& savedToken);
    void onInit(const Result<SocialSession>& session, const std::string& savedToken);
    /// Shows the login page, in place of one that is still unanswered.
    void beginLogin();
    void onLoginComplete(const Result<SocialSession>& session);

    Handle probe_;
    Handle webLogin_;
};

}  // namespace quintara
