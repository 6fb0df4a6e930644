/*
 * Reads, writes and lists files. A write goes to a temporary file beside the target, which is
 * renamed over it once complete.
 */
#include "support/Files.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace quintara::packer {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path)) fail("cannot read {}", path.string());
    std::string bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) fail("cannot read {}", path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // Comparing sizes first saves reading a file that must differ.
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes) return;
    if (path.has_parent_path()) fs::create_directories(path.parent_path());

    // The random part keeps writers of the same file apart, and staying in the same folder lets
    // the rename replace the target in one step.
    const fs::path unfinished = fmt::format("{}.{:08x}.part", path.string(), std::random_device()());
    std::ofstream file(unfinished, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Buffered bytes may fail to be written only here, so the check comes after the close.
    file.close();
    if (!file) {
        fs::remove(unfinished);
        fail("cannot write {}", path.string());
    }
    fs::rename(unfinished, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace quintara::packer
