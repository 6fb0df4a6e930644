// Whole-file reading and writing, and the error that the packer stops with.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quintara::packer {

namespace fs = std::filesystem;

/// Throws a `std::runtime_error` whose text is meant for whoever edits the assets.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string readFile(const fs::path& path);

/// Makes the folders on the way. Other threads and processes see the old file or the new one, never a
/// part of it; a file that already holds these bytes is left untouched.
void writeFile(const fs::path& path, std::string_view bytes);

/// The files in and below a folder, sorted; none when there is no such folder.
std::vector<fs::path> filesBelow(const fs::path& folder);

}  // namespace quintara::packer
