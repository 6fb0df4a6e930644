#pragma once

#include "platform/Network.h"

namespace quintara {

/// HTTP and HTTPS through libcurl, with certificates checked. Requests make progress while they are
/// polled, and share their connections. It outlives its transfers.
class CurlNetwork final : public Network {
public:
    CurlNetwork();
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;
    ~CurlNetwork() override;

    std::unique_ptr<Transfer> start(const HttpRequest& request) override;

private:
    void* multi_;
};

}  // namespace quintara
