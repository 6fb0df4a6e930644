#pragma once

#include <future>

#include "platform/Credentials.h"
#include "platform/Device.h"

struct _GCancellable;

namespace quintara {

/// The token in the desktop's keyring, through libsecret. The keyring can take as long as the user takes
/// to unlock it, so it is asked on other threads. It outlives the work that it hands out.
class Keyring final : public Credentials {
public:
    /// Builds with different storage names have different tokens. `device.log` is called on those threads.
    Keyring(std::string storageName, Device& device);
    /// Gives a write that is under way a moment to end.
    ~Keyring() override;

    Pending<std::string> loadToken() override;
    void storeToken(const std::string& token) override;

private:
    std::string read() const;
    void write(const std::string& token) const;

    std::string storageName_;
    Device& device_;
    _GCancellable* cancellable_;
    std::optional<std::string> stored_;        ///< In this run.
    std::shared_future<std::string> reading_;  ///< The keyring is read once a run.
    std::shared_future<void> writing_;
};

}  // namespace quintara
