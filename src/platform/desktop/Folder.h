#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/Files.h"

namespace quintara {

/// Makes a folder, and those above it that are missing, for the user alone.
Result<> makePrivateFolder(const std::filesystem::path& path);

/// The system calls with which a file is replaced; a test can make any of them fail. Each answers as
/// the call of its name does.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    virtual int open(const char* path, int flags);
    virtual ssize_t write(int descriptor, const char* data, std::size_t size);
    virtual int sync(int descriptor);
    virtual int rename(const char* from, const char* to);

    static FileSystemCalls& real();
};

/// A folder on disk: the package, or the storage. What it writes only the user can read.
class Folder final : public Storage {
public:
    explicit Folder(std::filesystem::path root, FileSystemCalls& calls = FileSystemCalls::real())
        : root_(std::move(root)), calls_(calls) {}

    const std::filesystem::path& root() const { return root_; }

    bool exists(const std::string& path) const override;
    Result<Bytes> read(const std::string& path) const override;
    Result<std::vector<std::string>> list(const std::string& folder) const override;

    using Storage::write;
    Result<> write(std::span<const File> files) override;
    Result<> rename(const std::string& from, const std::string& to) override;

private:
    Result<> replace(std::span<const File> files);
    Result<> writeWhole(const std::filesystem::path& path, std::string_view content);
    Result<> sync(const std::filesystem::path& path);
    std::filesystem::path temporaryFor(const File& file) const { return root_ / (file.path + ".new"); }

    std::filesystem::path root_;
    FileSystemCalls& calls_;
};

}  // namespace quintara
