/*
 * Finds the game's files from the link to the running executable and the storage folder from the
 * environment, and claims a storage folder with an exclusive lock on the folder itself.
 */
#include "platform/desktop/Locations.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/desktop/Folder.h"

namespace quintara {
namespace fs = std::filesystem;
namespace {

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

Failure unusable(const fs::path& folder, const std::string& reason) {
    return {fmt::format("The storage folder {} cannot be used: {}", folder.string(), reason)};
}

}  // namespace

Result<fs::path> packageFolder() {
    std::error_code error;
    fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path() / "package";
    // `error` is tested first because `is_directory` overwrites it, which would hide a link that
    // could not be read.
    if (error || !fs::is_directory(folder, error)) {
        return Failure{fmt::format("The game's files are missing: there is no folder {}", folder.string())};
    }
    return folder;
}

Result<fs::path> storageFolder(const std::string& name) {
    // An unset variable gives an empty path, which is not absolute, so it is passed over just like
    // a relative one such as `data`.
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / name;
    if (const fs::path home = pathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share" / name;
    }
    return Failure{"There is nowhere to save the game: neither XDG_DATA_HOME nor HOME names a folder"};
}

StorageLock::~StorageLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Result<> StorageLock::acquire(const fs::path& folder) {
    if (const auto made = makePrivateFolder(folder); !made) return unusable(folder, made.error());

    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock lasts as long as the descriptor is open, so the descriptor is kept as a member.
    // With LOCK_NB a folder locked elsewhere fails at once with EWOULDBLOCK, which is told apart
    // below from real errors.
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return {};
    if (errno != EWOULDBLOCK) return unusable(folder, std::generic_category().message(errno));
    return Failure{fmt::format("The game is already running with the saved state in {}", folder.string())};
}

}  // namespace quintara
