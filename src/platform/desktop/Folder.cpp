/*
 * Reads files below a root folder and replaces them by way of temporary files. New content goes to
 * a neighbour whose name ends in ".new", is flushed to disk and only then renamed over the old
 * file; the folder is flushed last, which makes the new name durable. Opening, writing, flushing
 * and renaming for a replacement go through `FileSystemCalls`, while reading, listing and the
 * clean-up after a failure use the system directly.
 */
#include "platform/desktop/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

namespace quintara {
namespace fs = std::filesystem;
namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Call this straight after the failed call, before another one overwrites `errno`. In a `return`
// it runs before a `Descriptor` in scope closes its file.
Failure lastError() {
    return {std::generic_category().message(errno)};
}

}  // namespace

Result<> makePrivateFolder(const fs::path& path) {
    std::error_code ignored;
    // The empty path ends the recursion for relative paths: "a/b" asks for "a", which asks for "".
    if (path.empty() || fs::is_directory(path, ignored)) return {};
    if (auto parent = makePrivateFolder(path.parent_path()); !parent) return parent;
    // EEXIST is no failure: another process may have made the folder since the check above.
    if (::mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) return lastError();
    return {};
}

int FileSystemCalls::open(const char* path, int flags) {
    return ::open(path, flags | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

ssize_t FileSystemCalls::write(int descriptor, const char* data, std::size_t size) {
    return ::write(descriptor, data, size);
}

int FileSystemCalls::sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileSystemCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

FileSystemCalls& FileSystemCalls::real() {
    static FileSystemCalls calls;
    return calls;
}

bool Folder::exists(const std::string& path) const {
    // What cannot even be looked at may well be there, and must not be taken for absent and written over.
    std::error_code ignored;
    return fs::symlink_status(root_ / path, ignored).type() != fs::file_type::not_found;
}

Result<Bytes> Folder::read(const std::string& path) const {
    const Descriptor file(::open((root_ / path).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // The open descriptor is asked, not the path, so the size and kind belong to the very file
    // that is read.
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return Failure{"Not a file"};

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t count = ::read(file.number(), content.data() + done, content.size() - done);
        // The file became shorter after its size was taken: of 100 bytes expected, 60 may come
        // before the end, and the `resize` below drops the 40 zeros left over.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return lastError();
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    content.resize(done);
    return std::make_shared<const std::string>(std::move(content));
}

Result<std::vector<std::string>> Folder::list(const std::string& folder) const {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / folder, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    if (error) return Failure{error.message()};
    std::sort(names.begin(), names.end());
    return names;
}

Result<> Folder::write(std::span<const File> files) {
    Result<> result = replace(files);
    if (!result) {
        // `result` already holds the reason, so these calls may change `errno`. Files renamed
        // before the failure keep their new content; their temporary names are gone, and unlinking
        // those does nothing.
        for (const File& file : files) ::unlink(temporaryFor(file).c_str());
    }
    return result;
}

Result<> Folder::rename(const std::string& from, const std::string& to) {
    if (calls_.rename((root_ / from).c_str(), (root_ / to).c_str()) != 0) return lastError();
    return sync((root_ / to).parent_path());
}

// Each step is done for all files before the next, so that the disk can take many small files together.
Result<> Folder::replace(std::span<const File> files) {
    std::set<fs::path> folders;
    for (const File& file : files) folders.insert((root_ / file.path).parent_path());

    for (const fs::path& folder : folders) {
        if (auto made = makePrivateFolder(folder); !made) return made;
    }
    for (const File& file : files) {
        if (auto written = writeWhole(temporaryFor(file), file.content); !written) return written;
    }
    for (const File& file : files) {
        // Content must reach the disk before the rename; otherwise a power cut could leave the
        // final name on an empty or partial file.
        if (auto synced = sync(temporaryFor(file)); !synced) return synced;
    }
    for (const File& file : files) {
        if (calls_.rename(temporaryFor(file).c_str(), (root_ / file.path).c_str()) != 0) return lastError();
    }
    for (const fs::path& folder : folders) {
        if (auto synced = sync(folder); !synced) return synced;
    }
    return {};
}

Result<> Folder::writeWhole(const fs::path& path, std::string_view content) {
    const Descriptor file(calls_.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC));
    if (!file.isOpen()) return lastError();
    while (!content.empty()) {
        const ssize_t count = calls_.write(file.number(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return lastError();
        // A call may take only part: of 10 bytes, 4 written leave 6 for the next round, and an
        // interrupted call leaves them all.
        if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

Result<> Folder::sync(const fs::path& path) {
    // Opening for reading is enough for flushing and works for folders, which cannot be opened for
    // writing.
    const Descriptor file(calls_.open(path.c_str(), O_RDONLY));
    if (!file.isOpen() || calls_.sync(file.number()) != 0) return lastError();
    return {};
}

}  // namespace quintara
