/*
 * Stores login tokens in a real desktop keyring, and tries the fallback when there is none. Each
 * test starts this program again in a prepared session; the outer run only checks the exit code,
 * while the inner one finds QUINTARA_TEST_SESSION set and runs the test body. Keyring objects made
 * one after another stand for separate runs of the game.
 */
#include "platform/desktop/Keyring.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/testing/TestPlatform.h"

namespace quintara {
namespace {

std::string tokenIn(Keyring& keyring) {
    const auto loading = keyring.loadToken();
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (const auto token = loading()) return **token;
    }
}

// A process connects to its session bus once, so each test runs itself again in a session of its own:
// `launcher` is the shell text that comes before the command.
bool rerunsItself(const std::string& launcher) {
    if (std::getenv("QUINTARA_TEST_SESSION")) return false;
    const TemporaryFolder home;
    // Home and data folders point into the temporary folder, so the user's own keyring is left
    // alone, and without a display no password window can open. The program's path is resolved
    // here because in the shell /proc/self/exe would be the shell.
    const std::string command = fmt::format(
        "cd '{0}' && export QUINTARA_TEST_SESSION=1 HOME='{0}' XDG_DATA_HOME='{0}' XDG_RUNTIME_DIR='{0}' && "
        "unset DISPLAY WAYLAND_DISPLAY && {1} '{2}' --gtest_filter=Keyring.{3}",
        home.path().string(), launcher, std::filesystem::read_symlink("/proc/self/exe").string(),
        testing::UnitTest::GetInstance()->current_test_info()->name());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return true;
}

TEST(Keyring, KeepsTheLastTokenForTheNextRunOfTheSameBuild) {
    // The final - becomes $0 of the inner shell, which leaves the test program and its filter as
    // "$@".
    if (rerunsItself(R"(dbus-run-session -- sh -c 'echo password | gnome-keyring-daemon --unlock &&
                        gnome-keyring-daemon --start --components=secrets && "$@"' -)")) {
        return;
    }
    TestDevice device;
    {
        Keyring firstRun("quintara", device);
        EXPECT_EQ(tokenIn(firstRun), "");
        firstRun.storeToken("first");
        // Nothing waits for either store, so they must take effect in order and be finished by the
        // time firstRun is gone.
        firstRun.storeToken("second");
    }
    Keyring nextRun("quintara", device);
    EXPECT_EQ(tokenIn(nextRun), "second");
    Keyring otherBuild("quintara-local", device);
    EXPECT_EQ(tokenIn(otherBuild), "");
    EXPECT_EQ(device.logLines, std::vector<std::string>{});
}

TEST(Keyring, WithoutOneTheTokenLastsForTheRun) {
    if (rerunsItself("DBUS_SESSION_BUS_ADDRESS=unix:path=/nowhere")) return;
    TestDevice device;
    {
        Keyring firstRun("quintara", device);
        firstRun.storeToken("s3cr3t");
        EXPECT_EQ(tokenIn(firstRun), "s3cr3t");
    }
    Keyring nextRun("quintara", device);
    EXPECT_EQ(tokenIn(nextRun), "");
    EXPECT_TRUE(device.logged("No keyring"));
    EXPECT_FALSE(device.logged("s3cr3t"));
}

}  // namespace
}  // namespace quintara
