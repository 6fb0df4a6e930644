#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace quintara {

/// The content of a file, shared because atlas pages are large and are kept for the whole run.
using Bytes = std::shared_ptr<const std::string>;

/// A folder that can be read. Paths are relative to it, with "/" between their parts.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const std::string& path) const = 0;
    virtual Result<Bytes> read(const std::string& path) const = 0;
    /// The names of the files directly in `folder`, sorted.
    virtual Result<std::vector<std::string>> list(const std::string& folder) const = 0;
};

/// The application's private folder, which outlives a run.
class Storage : public Files {
public:
    struct File {
        std::string path;
        std::string content;
    };

    /// Replaces each file atomically and durably, making its folder if need be: whenever the process dies
    /// or a step fails, a file has its old content or its new one, whole.
    virtual Result<> write(std::span<const File> files) = 0;
    Result<> write(std::string path, std::string content) {
        const File file{std::move(path), std::move(content)};
        return write({&file, 1});
    }

    virtual Result<> rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace quintara
