// The game on the desktop: puts the platform together and runs the application on it.

#include <csignal>
#include <iostream>
#include <random>

#include "game/Orbanel.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/desktop/CurlNetwork.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Folder.h"
#include "platform/desktop/GraphClient.h"
#include "platform/desktop/Keyring.h"
#include "platform/desktop/Locations.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/MixerAudio.h"

namespace quintara {
namespace {

// Builds the parts in the order in which they need one another. Locals are destroyed in reverse,
// so the game ends before the platform and the parts it was built on; a declaration must not move
// above those it takes as arguments.
Result<> play(const BuildSettings& settings, const Folder& package, Folder& storage) {
    Window window;
    // Must succeed before the device is made, which takes the stage's size from the window.
    if (auto opened = window.open(); !opened) return opened;

    DesktopDevice device(window.stageWidth(), window.stageHeight());
    Random random(std::random_device{}());
    MixerAudio audio(package.root(), device);
    CurlNetwork network;
    LoggedAds ads(device);
    NoAnalytics analytics;
    Keyring keyring(settings.storageName, device);
    Browser browser;
    GraphClient social(settings, device, network, browser);
    // The game reaches the platform through a stored pointer, so this object has to outlive
    // `game`, which it does by being declared first.
    const Platform platform{settings, device, random,    package, storage, audio,
                            network,  ads,    analytics, keyring, social};

    Orbanel game(platform);
    return MainLoop(window, game).run();
}

Result<> run(const BuildSettings& settings) {
    const auto packagePath = packageFolder();
    if (!packagePath) return packagePath.failure();
    const auto storagePath = storageFolder(settings.storageName);
    if (!storagePath) return storagePath.failure();
    // Taken before the storage folder is used, and declared here so that it lasts until `play` has
    // returned.
    StorageLock lock;
    if (auto acquired = lock.acquire(*storagePath); !acquired) return acquired;

    Folder storage(*storagePath);
    // The temporary package folder lives until this whole expression ends, and so for the entire
    // run. The storage needs a name of its own, since `play` takes it by a reference that is not
    // const and cannot bind to a temporary.
    return play(settings, Folder(*packagePath), storage);
}

}  // namespace
}  // namespace quintara

int main() {
    std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is a failed request, not the end of the game.
    const auto result = quintara::run(quintara::buildSettings());
    // Failures of the folders, the lock, the window and the main loop all arrive here, as one line
    // on standard error and a failing exit code.
    if (!result) std::cerr << "Quintara: " << result.error() << '\n';
    return result ? EXIT_SUCCESS : EXIT_FAILURE;
}
