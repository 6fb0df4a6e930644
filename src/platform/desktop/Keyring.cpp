/*
 * Reads and writes a single secret with libsecret's blocking calls, each run by std::async so that
 * the caller polls instead of waiting. A token stored in this run stays in `stored_` and wins over
 * whatever the keyring holds. Reads and writes share `cancellable_`, through which the destructor
 * ends them.
 */
#include "platform/desktop/Keyring.h"

#include <libsecret/secret.h>

namespace quintara {
namespace {

constexpr std::chrono::seconds kLastWrite{2};
constexpr const char* kStorage = "storage";
const SecretSchema kSchema{
    "quintara.AccessToken", SECRET_SCHEMA_NONE, {{kStorage, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void report(GError* error, Device& device) {
    if (!error) return;
    device.log(std::string("No keyring answers, so a login lasts for this run only: ") + error->message);
    g_error_free(error);
}

}  // namespace

Keyring::Keyring(std::string storageName, Device& device)
    : storageName_(std::move(storageName)), device_(device), cancellable_(g_cancellable_new()) {}

Keyring::~Keyring() {
    if (writing_.valid()) writing_.wait_for(kLastWrite);
    // Cancelling comes after the grace period for a write, and the waits below come before the
    // unref, since both threads still use this object and `cancellable_`.
    g_cancellable_cancel(cancellable_);
    if (reading_.valid()) reading_.wait();
    if (writing_.valid()) writing_.wait();
    g_object_unref(cancellable_);
}

Pending<std::string> Keyring::loadToken() {
    if (stored_) return finished<std::string>(*stored_);
    if (!reading_.valid()) reading_ = std::async(std::launch::async, &Keyring::read, this);
    return [this]() -> std::optional<Result<std::string>> {
        if (reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        // A token stored while the keyring was being read takes precedence over the one read.
        return stored_.value_or(reading_.get());
    };
}

void Keyring::storeToken(const std::string& token) {
    stored_ = token;
    // Each write waits for the one before it, so the token stored last is also written last. The
    // captured copy of the future also keeps this assignment from blocking, as dropping the last
    // reference to an unfinished std::async result would.
    writing_ = std::async(std::launch::async, [this, token, earlier = writing_] {
        if (earlier.valid()) earlier.wait();
        write(token);
    });
}

std::string Keyring::read() const {
    GError* error = nullptr;
    gchar* secret =
        secret_password_lookup_sync(&kSchema, cancellable_, &error, kStorage, storageName_.c_str(), nullptr);
    report(error, device_);
    // A failed lookup and an empty keyring both give an empty token.
    std::string token = secret ? secret : "";
    secret_password_free(secret);
    return token;
}

void Keyring::write(const std::string& token) const {
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Quintara's login at the social network",
                               token.c_str(), cancellable_, &error, kStorage, storageName_.c_str(), nullptr);
    report(error, device_);
}

}  // namespace quintara
