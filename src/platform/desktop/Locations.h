#pragma once

// Where the game's files are on a desktop, and the claim on its storage.

#include <filesystem>
#include <string>

#include "platform/Result.h"

namespace quintara {

/// `package/` beside the executable.
Result<std::filesystem::path> packageFolder();

/// `$XDG_DATA_HOME/name`, by default `~/.local/share/name`.
Result<std::filesystem::path> storageFolder(const std::string& name);

/// Keeps other copies of the game out of a storage folder, until it is destroyed or the process dies.
class StorageLock {
public:
    StorageLock() = default;
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

    /// Makes the folder if need be. To be called once.
    Result<> acquire(const std::filesystem::path& folder);

private:
    int descriptor_ = -1;
};

}  // namespace quintara
