#pragma once

#include <string>

#include "platform/Result.h"

namespace quintara {

/// Where the player sees a web page: a view over the stage on a phone, the browser on the desktop.
class WebView {
public:
    virtual ~WebView() = default;

    virtual Result<> show(const std::string& url) = 0;
};

}  // namespace quintara
