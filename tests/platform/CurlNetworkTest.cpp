/*
 * Runs HTTP requests against servers on the loopback address and compares the outcome as one
 * string, either the body or the reason for failure. A test sets up its routes, starts the server
 * through Serving and then polls transfers with await(). The echo route sends back the method,
 * body and authorization it received, which shows what really went over the wire. Further tests
 * cover requests that overlap and a certificate without an authority.
 */
#include "platform/desktop/CurlNetwork.h"

#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "platform/desktop/LoopbackServer.h"

namespace quintara {
namespace {
using httplib::Request;
using httplib::Response;

/// Serves on a free port for as long as it lives.
struct Serving : LoopbackServer {
    explicit Serving(httplib::Server& server) : LoopbackServer(server) { EXPECT_TRUE(start()); }
    std::string url(const std::string& path) const { return address() + path; }
};

/// The body, or "failed: " and the reason.
std::string await(Transfer& transfer) {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (const auto result = transfer.poll()) return *result ? **result : "failed: " + result->error();
    }
}

std::string fetch(const HttpRequest& request) {
    CurlNetwork network;
    // The transfer is a temporary that lives to the end of this statement, thus through the whole
    // wait, and is gone before the network.
    return await(*network.start(request));
}

void echo(const Request& request, Response& response) {
    response.body = request.method + " " + request.body + request.get_header_value("Authorization");
}

void redirect(const Request& request, Response& response) {
    // Without "to" the route leads back to itself, which makes an endless chain of redirects.
    response.set_redirect(request.has_param("to") ? request.get_param_value("to") : request.path);
}

TEST(CurlNetwork, AnswersWithTheBodyOrTheReasonThereIsNone) {
    httplib::Server server;
    server.Get("/echo", echo).Post("/echo", echo).Get("/redirect", redirect);
    server.Get("/bytes", [](const Request&, Response& response) { response.body.assign(1000, '\0'); });
    const Serving site(server);
    httplib::Server otherServer;
    otherServer.Get("/echo", echo);
    const Serving otherSite(otherServer);

    // A request lists its URL, body, token and size limit. A line break in the token would start a
    // header of its own, so that request is refused. The other server must answer "GET " without
    // the token, which belongs to the first site only. The limit is inclusive: 1000 bytes pass at
    // 1000 and fail at 999. Several reasons are libcurl's own wording and change with it.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{site.url("/echo")}, "GET "},
        {{site.url("/echo"), "a=1&b=2"}, "POST a=1&b=2"},
        {{site.url("/echo"), {}, "secret"}, "GET Bearer secret"},
        {{site.url("/echo"), {}, "secret\r\nHost: other"}, "failed: The request cannot be made"},
        {{site.url("/redirect?to=" + otherSite.url("/echo")), {}, "secret"}, "GET "},
        {{site.url("/redirect")}, "failed: Number of redirects hit maximum amount"},
        {{site.url("/redirect?to=ftp://127.0.0.1/")}, "failed: Unsupported protocol"},
        {{"file:///etc/passwd"}, "failed: Unsupported protocol"},
        {{site.url("/missing")}, "failed: HTTP status 404"},
        {{site.url("/bytes"), {}, {}, 1000}, std::string(1000, '\0')},
        {{site.url("/bytes"), {}, {}, 999}, "failed: The answer is over 999 bytes"},
        {{"http://127.0.0.1:1/"}, "failed: Couldn't connect to server"},
    };
    for (const auto& [request, expected] : cases) EXPECT_EQ(fetch(request), expected) << request.url;
}

TEST(CurlNetwork, ASlowRequestHoldsUpNoOtherAndCanBeGivenUp) {
    std::promise<void> release;
    httplib::Server server;
    server.Get("/echo", echo);
    // The handler is kept as a copyable function, so it needs a shared future; a plain one cannot
    // be copied.
    server.Get("/slow", [released = release.get_future().share()](const Request&, Response& response) {
        released.wait();
        response.body = "at last";
    });
    const Serving site(server);

    CurlNetwork network;
    const auto slow = network.start({site.url("/slow")});
    auto givenUp = network.start({site.url("/slow")});
    EXPECT_EQ(await(*network.start({site.url("/echo")})), "GET ");
    EXPECT_FALSE(slow->poll());
    // The server is still holding back its answer here, so giving up must not wait for one.
    givenUp.reset();
    // The checks above are EXPECTs, which go on after a failure, so the waiting handlers are still
    // released.
    release.set_value();
    EXPECT_EQ(await(*slow), "at last");
}

TEST(CurlNetwork, RefusesACertificateThatNoAuthoritySigned) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from a minute ago for an hour and named after the host, the certificate is left with
    // the fault under test: it vouches for itself.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/echo", echo);
    const Serving site(server);
    EXPECT_EQ(fetch({site.url("/echo").replace(0, 4, "https")}),
              "failed: SSL peer certificate or SSH remote key was not OK");
}

}  // namespace
}  // namespace quintara
