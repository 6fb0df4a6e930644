/*
 * Serves bytes from a folder where the key is the file name, and on a miss runs `make` and files
 * the result. If `make` throws, nothing is filed and the next fetch tries again.
 */
#include "support/Cache.h"

#include <glib.h>

namespace quintara::packer {

std::string Cache::keyOf(std::string_view ingredients) {
    g_autofree char* hash =
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, ingredients.data(), std::ssize(ingredients));
    return hash;
}

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
    const fs::path file = folder_ / key;
    if (fs::exists(file)) return readFile(file);
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

}  // namespace quintara::packer
