// A folder of finished work, each piece filed under a hash of what it was made from. Several threads and
// processes may share it, and it may be deleted between runs.
#pragma once

#include <functional>

#include "support/Files.h"

namespace quintara::packer {

class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    static std::string keyOf(std::string_view ingredients);

    /// The bytes filed under `key`, made and filed first if there are none.
    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

private:
    fs::path folder_;
};

}  // namespace quintara::packer
