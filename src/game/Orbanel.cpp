/*
 * Starts the game in a chain of steps and then follows the app into the background and back. Fonts
 * come first, then the shop catalogue, the splash with Main, the saved state or a fresh one, and
 * the atlases; each step starts the next, partly through callbacks. A failure that cannot be
 * worked around ends in `stopStartUp`. `state_` stays Starting until `startPoint`, and until then
 * the calls for background, return and quitting do nothing.
 */
#include "game/Orbanel.h"

#include "engine/text/Fonts.h"
#include "game/Main.h"
#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/rules/Energy.h"
#include "game/rules/Keys.h"
#include "game/screens/Look.h"
#include "game/screens/Splash.h"
#include "game/tools/LoadingAllAtfs.h"
#include "game/tools/SavedState.h"
#include "game/tools/Services.h"

namespace quintara {
namespace {

constexpr double kWaitAfterCatalogue = 0.25;
constexpr double kWaitAfterInstalling = 0.3;
constexpr const char* kCatalogue = "xmls/selkShop.xml";

void detectDeviceClass() {
    using namespace Utils;
    const std::string_view device = getDevice();
    Prefs::ipad = device == IPAD_1 || device == IPAD_2 || device == IPAD_3 || device == IPAD_4PLUS;
    Prefs::iphone5 = device == IPHONE_5 || device == IPHONE_6PLUS;
}

}  // namespace

Orbanel::Orbanel(const Platform& platform) : stage_(std::make_unique<Stage>(platform)) {
    // Comes before the steps below, which reach the platform through `platform()`.
    setPlatform(&platform);
    Prefs::reset(platform.settings.gameServer);
    platform.device.keepAwake();
    platform.audio.setAmbientMode();

    if (const auto fonts = loadFonts(); !fonts) {
        stopStartUp(fonts.failure());
        return;
    }
    loadSelkShopXML();
}

// The order matters: the atlas loader refers to the splash's text, so it goes before the stage
// that owns the splash. The shared sounds and textures follow once the stage is gone, and the
// platform is unset last, so that it is there for all the others.
Orbanel::~Orbanel() {
    atlasLoader_.reset();
    stage_.reset();
    KestrinSounds::release();
    UITextures::release();
    Prefs::reset();
    setPlatform(nullptr);
}

// The state is tested first because `bg_` is null until the splash is made; once the start-up is
// over it is set.
bool Orbanel::isReady() const {
    return state_ != State::Starting && !bg_->visible;
}

// The state check makes a repeated call harmless, and keeps unfinished preferences from being
// saved during the start-up.
void Orbanel::deactivate() {
    if (state_ == State::Foreground) onDeactive();
}

void Orbanel::activate() {
    if (state_ == State::Background) onActive();
}

// Saves only if ending the award reports that there was something to end.
void Orbanel::quit() {
    if (state_ != State::Starting && Keys::endAward()) Prefs::save();
}

// Stops at the first face that cannot be read or added and puts its path before the reason, as in
// "fonts/bold.otf: ...". The entry without a name is the fallback.
Result<> Orbanel::loadFonts() {
    constexpr std::pair<const char*, const char*> kFaces[] = {{FontsType::ULTRA_REGULAR, "fonts/default.otf"},
                                                              {FontsType::BOLD, "fonts/bold.otf"},
                                                              {nullptr, "fonts/fallback.ttf"}};
    Fonts& fonts = stage_->fonts();
    for (const auto& [name, path] : kFaces) {
        const auto file = platform().package.read(path);
        Result<> added = file ? Result<>() : file.failure();
        if (file) added = name ? fonts.addFace(name, *file) : fonts.setFallback(*file);
        if (!added) return Failure{path + (": " + added.error())};
    }
    return {};
}

void Orbanel::loadSelkShopXML() {
    stage_->loader().loadFile(*stage_, platform().package, kCatalogue,
                              [this](const Result<Bytes>& file) { onSelkShopXMLLoaded(file); });
}

void Orbanel::onSelkShopXMLLoaded(const Result<Bytes>& file) {
    const auto catalogue = file ? Xml::parse(**file) : file.failure();
    if (!catalogue) return stopStartUp({kCatalogue + (": " + catalogue.error())});
    Prefs::selkShopXML = *catalogue;
    // Owned by the stage, so the call is dropped if the game is torn down during the wait.
    stage_->tweens().after(*stage_, kWaitAfterCatalogue, [this] { init(); });
}

// Main is created here but shows nothing of its own until `startPoint` calls `onAdded`. The splash
// must exist before the atlases load, since their progress goes into its text.
void Orbanel::init() {
    detectDeviceClass();
    showSplash();
    main_ = &stage_->engineLayer().add<Main>();
    loadSavedState();
}

void Orbanel::loadSavedState() {
    // No saved file means a first run.
    if (!platform().storage.exists(Prefs::prefsFileName)) return startAfresh();
    stage_->loader().loadFile(*stage_, platform().storage, Prefs::prefsFileName,
                              [this](const Result<Bytes>& file) { onLoadXML(file); });
}

// A file that cannot be read stops the start-up, so a save that may be intact is not replaced. One
// that is read but cannot be parsed is moved aside and a new game begins; if the move fails, the
// start-up stops too, because the defaults would be written over it.
void Orbanel::onLoadXML(const Result<Bytes>& file) {
    if (!file) return stopStartUp({Prefs::prefsFileName + ": " + file.error()});

    const auto saved = SavedState::parse(**file);
    if (!saved) {
        const auto newName = SavedState::moveAside(platform().storage);
        if (!newName)
            return stopStartUp({Prefs::prefsFileName + " is damaged and stuck: " + newName.error()});
        Utils::onError("The damaged saved file is kept as " + *newName, saved.failure());
        savedFileWasDamaged_ = true;
        return startAfresh();
    }

    Prefs::prefsXML = *saved;
    readSoundGates();
    Keys::endAward();  // The last run may have been killed during one. The catch-up saves.
    Energy::checkLifeRefill();
    loadAtlases();
}

void Orbanel::startAfresh() {
    // A level that is missing from the storage is played from the package, so the game can go on.
    if (const auto installed = SavedState::installLevels(platform().package, platform().storage);
        !installed) {
        Utils::onError("Cannot install the levels", installed.failure());
    }
    // The defaults must be in place before the sound settings are read from the preferences.
    Utils::saveXml(defaultPrefs());
    readSoundGates();
    stage_->tweens().after(*stage_, kWaitAfterInstalling, [this] { loadAtlases(); });
}

void Orbanel::readSoundGates() {
    Prefs::music = Utils::convertStrToBoolean(Prefs::player().get("music"));
    Prefs::sounds = Utils::convertStrToBoolean(Prefs::player().get("sounds"));
}

void Orbanel::loadAtlases() {
    atlasLoader_ = std::make_unique<LoadingAllAtfs>(
        *bg_->loadingText, renderer_, [this] { startPoint(); },
        [this](const Failure& failure) { stopStartUp(failure); });
}

// The state changes last, so background calls take effect only when Main has its map and
// dispatcher.
void Orbanel::startPoint() {
    Energy::readPeriod();
    main_->onAdded();
    removeBg();
    state_ = State::Foreground;
}

void Orbanel::removeBg() {
    bg_->fadeOut();
    KestrinSounds::getInstance().playMusic();
    if (savedFileWasDamaged_) {
        // Not before the splash is gone, or the message would be over by the time it could be seen.
        bg_->completed.once(*main_,
                            [this] { main_->showMessage("Your save was damaged.\nA new game has begun."); });
    }
}

// Saves before anything else, as the system may end an app in the background without further
// notice.
void Orbanel::onDeactive() {
    state_ = State::Background;
    Prefs::save();
    stage_->stop();
    stage_->tweens().pauseAll();
    KestrinSounds::getInstance().stopMusic();
    KestrinSounds::getInstance().stopAllSFX();
}

void Orbanel::onActive() {
    state_ = State::Foreground;
    // Before the tweens resume, so that a paused countdown goes on from the time that has really passed.
    Energy::checkLifeRefill();
    stage_->start();
    stage_->tweens().resumeAll();
    KestrinSounds::getInstance().playMusic();
    // Shows the energy gained while away, which the catch-up above has worked out.
    main_->refreshEnergy();
}

// Makes the splash only once, so `stopStartUp` can call this both before and after `init`.
void Orbanel::showSplash() {
    if (!bg_) bg_ = &stage_->nativeLayer().add<Splash>();
}

// The state stays Starting, so the game never counts as ready and later background or quit calls
// save nothing.
void Orbanel::stopStartUp(const Failure& failure) {
    Utils::onError("Cannot start", failure);
    showSplash();
    bg_->showFailure(failure.reason);
}

}  // namespace quintara
