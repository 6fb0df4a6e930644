#pragma once

// The desktop as a device, and its side of the services that only phones have.

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/WebView.h"

namespace quintara {

class DesktopDevice final : public Device {
public:
    DesktopDevice(int stageWidth, int stageHeight) : width_(stageWidth), height_(stageHeight) {}

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    std::string osDescription() const override;
    void keepAwake() override;
    std::int64_t wallClockMs() const override;
    void log(std::string_view line) override;
    Result<Bitmap> decodePicture(std::string_view file, int maxSide) const override;

private:
    int width_;
    int height_;
};

/// The desktop's web view is the user's browser.
class Browser final : public WebView {
public:
    Result<> show(const std::string& url) override;
};

/// There is no advertising on the desktop: a request is only logged.
class LoggedAds final : public Ads {
public:
    explicit LoggedAds(Device& device) : device_(device) {}

    void start(const std::string& /*key*/) override {}
    void show(unsigned /*kinds*/) override { device_.log("An advertisement was requested"); }

private:
    Device& device_;
};

class NoAnalytics final : public Analytics {
public:
    bool isSupported() const override { return false; }
    void start(const std::string& /*androidKey*/, const std::string& /*iosKey*/,
               const std::string& /*appVersion*/) override {}
    void logEvent(const std::string& /*name*/, const Parameters& /*parameters*/) override {}
};

}  // namespace quintara
