/*
 * Stands in for the device, package, disk, sound, network and analytics, so that tests can steer
 * them and look up what happened. The device's `unixSeconds` is the clock for sounds too: they end
 * by comparison with it, without a timer. Replaced package files come before a cache shared by the
 * whole process, and file system calls ask `fails` before they reach the real ones.
 */
#include "platform/testing/TestPlatform.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/desktop/Pictures.h"

namespace quintara {
namespace {

// Done at the first poll, so a request with nothing to pass it on fails without any waiting.
class Offline final : public Transfer {
public:
    std::optional<Result<std::string>> poll() override { return Failure{"The test platform is offline"}; }
};

}  // namespace

bool TestDevice::logged(std::string_view text) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::int64_t TestDevice::wallClockMs() const {
    // Rounded, because small steps add up inexactly in a double: 1700000000.0166 s gives
    // 1700000000017 ms.
    return std::llround(unixSeconds * 1000);
}

Result<Bitmap> TestDevice::decodePicture(std::string_view file, int maxSide) const {
    return quintara::decodePicture(file, maxSide);
}

std::filesystem::path TestPackage::root() {
    // Starts from the running program's own file, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
}

Result<Bytes> TestPackage::read(const std::string& path) const {
    // An entry that holds nothing hides even a file that exists. Replacements never enter the
    // cache, so they cannot leak into another test.
    if (const auto found = replaced.find(path); found != replaced.end()) {
        if (!found->second) return Failure{"No such file or directory"};
        return std::make_shared<const std::string>(*found->second);
    }
    // Failures are cached as well: a file missing at its first reading stays missing for the
    // process.
    static std::map<std::string, Result<Bytes>> cache;
    auto cached = cache.find(path);
    if (cached == cache.end()) cached = cache.emplace(path, Folder(root()).read(path)).first;
    return cached->second;
}

Result<std::vector<std::string>> TestPackage::list(const std::string& folder) const {
    return Folder(root()).list(folder);
}

int TestFileSystem::open(const char* path, int flags) {
    return refuses("open") ? -1 : FileSystemCalls::open(path, flags);
}

ssize_t TestFileSystem::write(int descriptor, const char* data, std::size_t size) {
    // In pieces, so that a failure can come in the middle of a file.
    constexpr std::size_t kPiece = 16 << 10;
    // The short count obliges the caller to go on: 40 KiB take three calls of 16, 16 and 8, and
    // `fails` is asked before each.
    return refuses("write") ? -1 : FileSystemCalls::write(descriptor, data, std::min(size, kPiece));
}

int TestFileSystem::sync(int /*descriptor*/) {
    return refuses("sync") ? -1 : 0;
}

int TestFileSystem::rename(const char* from, const char* to) {
    if (refuses("rename")) return -1;
    ++renames;
    return FileSystemCalls::rename(from, to);
}

bool TestFileSystem::refuses(std::string_view call) const {
    if (!fails || !fails(call)) return false;
    // Set after `fails` has run, so that nothing it does can change the error the caller sees.
    errno = ENOSPC;
    return true;
}

std::vector<std::string> RecordedAudio::started() const {
    std::vector<std::string> names;
    // `clear` only moves this starting point. The older entries must stay, since channel numbers
    // are positions in the list.
    for (std::size_t i = firstRecorded_; i < channels_.size(); ++i) names.push_back(channels_[i].name);
    return names;
}

int RecordedAudio::count(std::string_view name) const {
    const auto names = started();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

std::vector<RecordedAudio::Playing> RecordedAudio::sounding() const {
    std::vector<Playing> playing;
    // Goes through all channels, so music started before the last `clear` still counts. A stopped
    // one ends at -1, before any present time.
    std::copy_if(channels_.begin(), channels_.end(), std::back_inserter(playing),
                 [this](const Playing& channel) { return channel.endsAt > device_.unixSeconds; });
    return playing;
}

Audio::Channel RecordedAudio::play(const std::string& path, int plays, double volume) {
    // Each play counts as one second, so three plays end three seconds from now; an endless sound
    // ends at infinity.
    const double seconds = plays == kEndless ? std::numeric_limits<double>::infinity() : plays;
    channels_.push_back({std::filesystem::path(path).stem(), volume, device_.unixSeconds + seconds});
    // The new size is the position plus one, which keeps 0 free for "no channel", as `isPlaying`
    // takes it.
    return channels_.size();
}

bool RecordedAudio::isPlaying(Channel channel) const {
    return channel != 0 && channels_.at(channel - 1).endsAt > device_.unixSeconds;
}

std::unique_ptr<Transfer> TestNetwork::start(const HttpRequest& request) {
    requests.push_back(request);
    return through ? through->start(request) : std::make_unique<Offline>();
}

std::vector<Analytics::Parameters> RecordedAnalytics::named(std::string_view name) const {
    std::vector<Parameters> found;
    for (const auto& [eventName, parameters] : events) {
        if (eventName == name) found.push_back(parameters);
    }
    return found;
}

TemporaryFolder::TemporaryFolder() {
    // In memory where there is such a place: a long run saves hundreds of thousands of times.
    const std::filesystem::path memory = "/dev/shm";
    for (const auto& parent : {memory, std::filesystem::temp_directory_path()}) {
        std::string name = parent / "quintara-XXXXXX";
        // `mkdtemp` writes the final name over the X's in place. It returns null where the parent
        // is missing, and the next one is tried.
        if (::mkdtemp(name.data())) {
            path_ = name;
            return;
        }
    }
    throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code to fill, the removal reports failure without throwing, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quintara
