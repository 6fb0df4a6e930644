// devserver [--port P]: the game server and the social network for quintara-local, until it is interrupted.

#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <optional>

#include "devserver/DevServer.h"
#include "platform/desktop/Locations.h"

namespace quintara {
namespace {

// Accepts either nothing or exactly "--port P"; anything else gives no port, which serve() turns
// into the usage line.
std::optional<std::uint16_t> portFrom(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return DEFAULT_PORT;
    if (arguments.size() != 2 || arguments[0] != "--port") return std::nullopt;
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(arguments[1].begin(), arguments[1].end(), port);
    // A number over 65535 does not fit and gives an error, and the check of the end refuses
    // trailing text: "80a" stops at the "a".
    if (error != std::errc() || end != arguments[1].end()) return std::nullopt;
    return port;
}

Result<> serve(const std::vector<std::string_view>& arguments) {
    const auto port = portFrom(arguments);
    if (!port) return Failure{"Usage: devserver [--port P]"};
    const auto package = packageFolder();
    if (!package) return package.failure();

    // Blocked before the server's threads start, so that only the wait below takes them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    DevServer server(*package);
    // Set before the start, so that no request is handled while the logger is being changed.
    server.http().set_logger([](const httplib::Request& request, const httplib::Response& response) {
        fmt::print(stderr, "{} {} {}\n", response.status, request.method, request.path);
    });
    if (auto started = server.start(*port); !started) return started;
    fmt::print("Serving at {}\n", server.address());
    // Output to a pipe is buffered, and the wait below may last for hours: without the flush a
    // script would not see the address.
    std::fflush(stdout);

    int signal = 0;
    // The blocked signal stays pending until it is taken here. The return then destroys the server
    // before the package it was made with, as locals go in reverse order.
    sigwait(&ending, &signal);
    return {};
}

}  // namespace
}  // namespace quintara

int main(int argc, char** argv) {
    const auto result = quintara::serve({argv + 1, argv + argc});
    if (!result) fmt::print(stderr, "{}\n", result.error());
    return result ? EXIT_SUCCESS : EXIT_FAILURE;
}
