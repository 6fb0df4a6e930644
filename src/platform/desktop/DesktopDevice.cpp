/*
 * Answers for the desktop by passing calls on to SDL, the C++ clock, standard error and the
 * picture decoder.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "platform/desktop/Pictures.h"

namespace quintara {

std::string DesktopDevice::osDescription() const {
    return SDL_GetPlatform();
}

void DesktopDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

std::int64_t DesktopDevice::wallClockMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DesktopDevice::log(std::string_view line) {
    std::cerr << line << '\n';
}

Result<Bitmap> DesktopDevice::decodePicture(std::string_view file, int maxSide) const {
    return quintara::decodePicture(file, maxSide);
}

Result<> Browser::show(const std::string& url) {
    // Success means that the system took the address, not that the page has loaded.
    if (SDL_OpenURL(url.c_str()) != 0) return Failure{SDL_GetError()};
    return {};
}

}  // namespace quintara
