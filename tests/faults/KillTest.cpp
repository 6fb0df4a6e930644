// Kills a process that runs the game while it installs, saves and updates. Its storage is a temporary folder,
// which may lie in memory; to try a disk, which takes minutes, name a folder on it in QUINTARA_KILL_FOLDER.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "devserver/Routes.h"
#include "fuzz/CannedServer.h"
#include "game/Main.h"
#include "game/Orbanel.h"
#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/screens/level/LevelFile.h"
#include "harness/Shared.h"

namespace quintara {
namespace fs = std::filesystem;
namespace {

constexpr double kFrameSeconds = 0.25;

/// The real calls, until SIGKILL comes some microseconds after the one that was chosen.
class DoomedFileSystem final : public FileSystemCalls {
public:
    DoomedFileSystem(int calls, long microseconds) : callsLeft_(calls), microseconds_(microseconds) {}

    int open(const char* path, int flags) override {
        if (--callsLeft_ == 0) startTimer();
        return FileSystemCalls::open(path, flags);
    }

private:
    void startTimer() const {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec once{.it_value = {.tv_nsec = 1 + microseconds_ * 1000}};
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) std::abort();
        timer_settime(timer, 0, &once, nullptr);
    }

    int callsLeft_;
    long microseconds_;
};

class SuddenDeath : public testing::Test {
protected:
    SuddenDeath() {
        doubles.package.replaced = {{"splash/background.jpg", std::nullopt},
                                    {"splash/logo.png", std::nullopt}};
    }
    ~SuddenDeath() override { fs::remove_all(disk.root()); }

    Platform platformOn(Storage& storage) {
        TestPlatform& d = doubles;
        return {d.settings, d.device, d.random,    d.package,     storage, d.audio,
                d.network,  d.ads,    d.analytics, d.credentials, d.social};
    }

    static bool reachesMap(Orbanel& game) {
        for (int frame = 0; frame < 100 && !game.isReady(); ++frame) game.advance(kFrameSeconds);
        return game.isReady();
    }

    /// The level as the update of that version has it; as it was installed for none.
    std::string levelFile(int level, const std::string& version) const {
        const Bytes installed = *doubles.package.read(LevelFile::path(level));
        if (version.empty()) return *installed;
        const Xml file = *Xml::parse(*installed);
        file.set("version", version);
        return file.toFileText();
    }

    /// In the child: earns and saves one gem after another while an update comes in, until it is killed.
    [[noreturn]] void playUntilKilled(DoomedFileSystem calls, const std::string& version) noexcept {
        CannedServer server(doubles);
        const Xml content = contentDocument();
        content.set("version", version);
        server.answers["/load_update.php"] = content.toFileText();
        for (int level = 1; level <= kLevelCount; ++level) {
            server.answers[LevelFile::path(level)] = levelFile(level, version);
        }

        Folder storage(disk.root(), calls);
        const Platform platform = platformOn(storage);
        Orbanel game(platform);
        if (!reachesMap(game)) std::abort();
        for (int saves = 0; saves < 10'000; ++saves) {
            Prefs::addGems(1);
            Prefs::save();
            savedGems = Prefs::gems();
            for (int frame = 0; frame < 3; ++frame) game.advance(kFrameSeconds);
        }
        std::abort();
    }

    /// A save promises all levels, and its version that none of them is older.
    void expectWholeLevels() const {
        const auto save = disk.read(Prefs::prefsFileName);
        const auto prefs = save ? Xml::parse(**save) : Xml();
        ASSERT_TRUE(prefs) << "The save is torn";
        for (int level = 1; level <= kLevelCount; ++level) {
            const auto text = disk.read(LevelFile::path(level));
            if (!text && !save) continue;
            ASSERT_TRUE(text) << "Level " << level << " is missing";
            const auto file = Xml::parse(**text);
            ASSERT_TRUE(file) << "Level " << level << " is torn";
            ASSERT_EQ(**text, levelFile(level, file->get("version")));
            ASSERT_GE(file->getInt("version"), prefs->getInt("updateVersion")) << "Level " << level;
        }
    }

    void expectToStartWithTheLastSave() {
        Folder storage(disk.root(), doubles.fileSystem);
        const Platform platform = platformOn(storage);
        Orbanel game(platform);
        ASSERT_TRUE(reachesMap(game));
        ASSERT_FALSE(doubles.device.logged("damaged"));
        // The save that was under way may have been through, but for telling so.
        ASSERT_TRUE(Prefs::gems() == savedGems || Prefs::gems() == savedGems + 1)
            << Prefs::gems() << " gems after a save of " << savedGems;
        savedGems = Prefs::gems();
    }

    /// Whether a file of that folder was being replaced; earlier kills have left such files too.
    bool wasCaughtWriting(const char* folder, fs::file_time_type since) const {
        std::error_code missing;
        return std::ranges::any_of(
            fs::directory_iterator(disk.root() / folder, missing), [&](const auto& file) {
                return file.path().extension() == ".new" && file.last_write_time() > since;
            });
    }

    TestPlatform doubles;
    const char* chosenFolder = std::getenv("QUINTARA_KILL_FOLDER");
    Folder disk{(chosenFolder ? fs::path(chosenFolder) : doubles.folder.path()) /
                ("killed-" + std::to_string(::getpid()))};
    Shared<int> shared{1};
    int& savedGems = shared.items[0];  ///< Of the last save that the child saw through.
};

TEST_F(SuddenDeath, LeavesTheLastOrThePreviousSaveAndWholeLevels) {
    constexpr int kKills = 200;
    constexpr int kKillsPerInstallation = 10;
    constexpr int kMostCalls = 650;  // An update, with the saves beside it, is through after about 570.
    constexpr int kMostMicroseconds = 400;
    Random random(1);
    int inSave = 0;
    int inLevel = 0;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        SCOPED_TRACE("Kill " + std::to_string(kill));
        if (kill % kKillsPerInstallation == 0) {
            fs::remove_all(disk.root());
            savedGems = defaultPrefs().child("player").getInt("gems");
        }
        const DoomedFileSystem calls(1 + static_cast<int>(random.index(kMostCalls)),
                                     static_cast<long>(random.index(kMostMicroseconds)));
        const auto forked = fs::file_time_type::clock::now();
        const pid_t child = ::fork();
        if (child == 0) playUntilKilled(calls, std::to_string(kill + 1));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself: " << status;

        inSave += wasCaughtWriting("", forked);
        inLevel += wasCaughtWriting("levels", forked);
        expectWholeLevels();
        expectToStartWithTheLastSave();
    }
    std::cout << inSave << " kills left a save half replaced, " << inLevel << " a level\n";
    EXPECT_GT(inSave, 0);
    EXPECT_GT(inLevel, 0);
}

}  // namespace
}  // namespace quintara
