#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Audio.h"
#include "platform/BuildSettings.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Network.h"
#include "platform/Social.h"

namespace quintara {

class Random;

/// Everything the game gets from outside. A port fills this in and drives an Application with it;
/// all of it outlives the application.
struct Platform {
    const BuildSettings& settings;
    Device& device;
    Random& random;
    const Files& package;
    Storage& storage;
    Audio& audio;
    Network& network;
    Ads& ads;
    Analytics& analytics;
    Credentials& credentials;
    Social& social;
};

}  // namespace quintara
