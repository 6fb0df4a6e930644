/*
 * Keeps a pointer to the platform, not a copy, so `setPlatform` must come before the first
 * `platform()`.
 */
#include "game/tools/Services.h"

namespace quintara {
namespace {

const Platform* current = nullptr;

}  // namespace

const Platform& platform() {
    return *current;
}

void setPlatform(const Platform* platform) {
    current = platform;
}

}  // namespace quintara
