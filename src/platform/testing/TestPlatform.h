#pragma once

// The platform of the tests and the development tools: time stands still until it is moved, chance is
// seeded, the storage is a temporary folder, and whatever the game sends out is recorded.

#include <functional>
#include <map>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/desktop/Folder.h"
#include "platform/desktop/GraphClient.h"

namespace quintara {

/// A kind of device: its stage in pixels and what it calls its system.
struct Screen {
    int width = 640;
    int height = 1136;
    std::string os = "Linux";
};

class TestDevice final : public Device {
public:
    Screen screen;
    double unixSeconds = 1'700'000'000;  ///< The wall clock.
    bool awake = false;
    std::vector<std::string> logLines;

    /// Whether some line of the diagnostic output holds `text`.
    bool logged(std::string_view text) const;

    int screenWidth() const override { return screen.width; }
    int screenHeight() const override { return screen.height; }
    std::string osDescription() const override { return screen.os; }
    void keepAwake() override { awake = true; }
    std::int64_t wallClockMs() const override;
    void log(std::string_view line) override { logLines.emplace_back(line); }
    Result<Bitmap> decodePicture(std::string_view file, int maxSide) const override;
};

/// The built package, read once a process, in which a test can replace files.
class TestPackage final : public Files {
public:
    /// Nothing stands for a file that is missing.
    std::map<std::string, std::optional<std::string>> replaced;

    static std::filesystem::path root();

    bool exists(const std::string& path) const override { return static_cast<bool>(read(path)); }
    Result<Bytes> read(const std::string& path) const override;
    Result<std::vector<std::string>> list(const std::string& folder) const override;
};

/// The real system calls, less the waiting for the disk.
class TestFileSystem final : public FileSystemCalls {
public:
    /// Asked before each call, with its name; true makes the call fail as on a full disk.
    std::function<bool(std::string_view call)> fails;
    int renames = 0;  ///< One for each file replaced.

    int open(const char* path, int flags) override;
    ssize_t write(int descriptor, const char* data, std::size_t size) override;
    int sync(int descriptor) override;
    int rename(const char* from, const char* to) override;

private:
    bool refuses(std::string_view call) const;
};

/// Records sounds instead of playing them. Every effect lasts one second of the wall clock.
class RecordedAudio final : public Audio {
public:
    struct Playing {
        std::string name;  ///< The file's name without folder and ending, such as "click".
        double volume;
        double endsAt;
    };

    explicit RecordedAudio(const TestDevice& device) : device_(device) {}

    /// All that was started since the last `clear`, oldest first.
    std::vector<std::string> started() const;
    int count(std::string_view name) const;
    /// What sounds now, oldest first.
    std::vector<Playing> sounding() const;
    void clear() { firstRecorded_ = channels_.size(); }

    void preload(const std::string& /*path*/) override {}
    Channel play(const std::string& path, int plays, double volume) override;
    void setVolume(Channel channel, double volume) override { channels_.at(channel - 1).volume = volume; }
    void stop(Channel channel) override { channels_.at(channel - 1).endsAt = -1; }
    bool isPlaying(Channel channel) const override;

private:
    const TestDevice& device_;
    std::vector<Playing> channels_;
    std::size_t firstRecorded_ = 0;
};

/// Records requests and passes them to `through`; without one, every request fails.
class TestNetwork final : public Network {
public:
    Network* through = nullptr;
    std::vector<HttpRequest> requests;

    std::unique_ptr<Transfer> start(const HttpRequest& request) override;
};

class RecordedAds final : public Ads {
public:
    std::optional<std::string> key;  ///< Set once it was started.
    std::vector<unsigned> shown;

    void start(const std::string& adsKey) override { key = adsKey; }
    void show(unsigned kinds) override { shown.push_back(kinds); }
};

class RecordedAnalytics final : public Analytics {
public:
    bool supported = true;
    std::optional<std::string> version;  ///< Set once it was started.
    std::vector<std::pair<std::string, Parameters>> events;

    /// The parameters of each event of that name, oldest first.
    std::vector<Parameters> named(std::string_view name) const;

    bool isSupported() const override { return supported; }
    void start(const std::string& /*androidKey*/, const std::string& /*iosKey*/,
               const std::string& appVersion) override {
        version = appVersion;
    }
    void logEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};

class TestCredentials final : public Credentials {
public:
    std::string token;

    Pending<std::string> loadToken() override { return finished<std::string>(token); }
    void storeToken(const std::string& newToken) override { token = newToken; }
};

class RecordedWebView final : public WebView {
public:
    std::vector<std::string> shown;

    Result<> show(const std::string& url) override {
        shown.push_back(url);
        return {};
    }
};

/// A new empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// All the doubles together. It outlives any number of runs of the application, as a device does.
struct TestPlatform {
    explicit TestPlatform(Screen screen = {}, std::uint64_t seed = 1) : random(seed) {
        device.screen = std::move(screen);
    }

    BuildSettings settings;
    TestDevice device;
    Random random;
    TestPackage package;
    TemporaryFolder folder;
    TestFileSystem fileSystem;
    Folder storage{folder.path(), fileSystem};
    RecordedAudio audio{device};
    TestNetwork network;
    RecordedAds ads;
    RecordedAnalytics analytics;
    TestCredentials credentials;
    RecordedWebView webView;
    GraphClient social{settings, device, network, webView};

    const Platform platform{settings, device, random,    package,     storage, audio,
                            network,  ads,    analytics, credentials, social};
};

}  // namespace quintara
