/*
 * Makes HTTP requests on the caller's thread by driving one libcurl multi handle that all
 * transfers share. Starting a request only adds an easy handle to it; bytes move when an
 * unfinished transfer is polled, and that one poll drives the others as well. Whatever has ended
 * by then gets its result stored in its own transfer, to be handed over at its next poll. The
 * transfers hold the network's handle without owning it, so they must be destroyed first.
 */
#include "platform/desktop/CurlNetwork.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace quintara {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kConnectSeconds = 15;
// There is no limit on the whole duration: a request is given up once it moves less than one byte
// a second for this long, so a slow but steady answer can finish.
constexpr long kStalledSeconds = 30;

// The comparison is on unsigned bytes, so UTF-8 text above 127 passes while CR, LF and other
// control characters do not.
bool isOneLine(const std::string& text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

class CurlTransfer final : public Transfer {
public:
    CurlTransfer(CURLM* multi, const HttpRequest& request) : multi_(multi), maxBytes_(request.maxBytes) {
        // A line break would end the header that the token stands in and begin another.
        if (!easy_ || !isOneLine(request.url) || !isOneLine(request.bearerToken)) {
            result_ = Failure{"The request cannot be made"};
            return;
        }
        setLimits();
        describe(request);
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &receive);
        curl_multi_add_handle(multi_, easy_);
    }

    ~CurlTransfer() override {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    std::optional<Result<std::string>> poll() override {
        if (!result_) advanceAll();
        return result_;
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
        set(CURLOPT_NOSIGNAL, 1L);

        // Neither waiting for a name lookup that was given up nor parsing the whole bundle of authorities
        // may hold up a frame. From the folder, only the one authority that is needed is read.
        set(CURLOPT_QUICK_EXIT, 1L);
        const char* authorities = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_CAPATH, &authorities);
        // Without a default folder the pointer stays null and the bundle remains in use.
        if (authorities) set(CURLOPT_CAINFO, nullptr);
    }

    void describe(const HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        if (request.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");
        if (request.formBody) set(CURLOPT_COPYPOSTFIELDS, request.formBody->c_str());
        if (!request.bearerToken.empty()) {
            set(CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
            set(CURLOPT_XOAUTH2_BEARER, request.bearerToken.c_str());
        }
    }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a piece of 3 is over the 2 left; returning 0 makes libcurl end the
        // transfer with CURLE_WRITE_ERROR, which `outcome` reports as too long.
        if (size > self.maxBytes_ - self.body_.size()) return 0;
        self.body_.append(data, size);
        return size;
    }

    void advanceAll() {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            // The message may concern another transfer than the one polled; the private pointer
            // set in the constructor leads to its owner.
            CurlTransfer* finished = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
            finished->result_ = finished->outcome(message->data.result);
        }
    }

    Result<std::string> outcome(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return Failure{fmt::format("The answer is over {} bytes", maxBytes_)};
        if (code != CURLE_OK) return Failure{curl_easy_strerror(code)};
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and fails.
        if (status / 100 != 2) return Failure{fmt::format("HTTP status {}", status)};
        return std::move(body_);
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    std::size_t maxBytes_;
    std::string body_;
    std::optional<Result<std::string>> result_;
};

}  // namespace

CurlNetwork::CurlNetwork() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlNetwork::~CurlNetwork() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::unique_ptr<Transfer> CurlNetwork::start(const HttpRequest& request) {
    return std::make_unique<CurlTransfer>(multi_, request);
}

}  // namespace quintara
