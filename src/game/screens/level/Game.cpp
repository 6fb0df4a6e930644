/*
 * Puts up the background, reads the level's file and builds the Play that runs the level; the
 * calls of the other screens are then handed on to it. The stored file is tried first, and the
 * package's file only if that one cannot be read or parsed. If both fail, the map comes back with
 * a message. Since reading ends in a callback, the calls that need a Play check for it first.
 */
#include "game/screens/level/Game.h"

#include <fmt/core.h>

#include "game/Main.h"
#include "game/screens/Look.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/level/Play.h"
#include "game/tools/Services.h"

namespace quintara {

Game::Game(int level) : currentLevel_(level) {}

// Defaulted here because the header only declares Play, and deleting it through the unique_ptr
// needs the complete type.
Game::~Game() = default;

void Game::onAddedToStage() {
    auto& layer = add<Sprite>();
    Utils::placeBackground(layer.add<Image>(textures().gameBgTexture));
    layer.touchable = false;
    layer.flatten();
    background_ = layer.bounds();
    loadLevel(platform().storage);
}

void Game::loadLevel(const Files& folder) {
    const auto onRead = [this, &folder](const Result<Bytes>& text) {
        auto file = text ? LevelFile::parse(**text) : text.failure();
        if (!file) return onLevelUnusable(folder, file.failure());
        onLevelLoaded(std::move(*file));
    };
    stage().loader().loadFile(*this, folder, LevelFile::path(currentLevel_), onRead);
}

void Game::onLevelLoaded(LevelFile file) {
    play_ = std::make_unique<Play>(*this, *this, currentLevel_, std::move(file), background_.height);
    if (LevelBeginScreen* panel = Main::root().gameBeginScreen) play_->setUpPanel(*panel);
}

void Game::onLevelUnusable(const Files& folder, const Failure& failure) {
    // The folder is told by its address, so loadLevel must be given the platform's own object. A
    // copy of the storage would pass for the package and end the search without the second try.
    const bool stored = &folder == &platform().storage;
    trace(fmt::format("The {} {} cannot be played: {}", stored ? "stored" : "package's",
                      LevelFile::path(currentLevel_), failure.reason));
    if (stored) return loadLevel(platform().package);

    Main& main = Main::root();
    main.showLevels();
    main.showMessage("This level could not be loaded.");
}

void Game::scrollingGame() {
    if (play_) play_->start();
}

void Game::pauseTimer() {
    // Pausing and ending use separate holds: startTimer lifts Paused but leaves Ended set.
    if (play_) play_->limit().hold(Limit::Hold::Paused, true);
}

void Game::startTimer() {
    if (play_) play_->limit().hold(Limit::Hold::Paused, false);
}

void Game::removeTimer() {
    if (play_) play_->limit().hold(Limit::Hold::Ended, true);
}

void Game::addTimer() {
    // The end of the level may have closed a pause panel that was never resumed.
    startTimer();
    if (play_) play_->limit().hold(Limit::Hold::Ended, false);
}

void Game::refreshTime() {
    if (play_) play_->limit().refreshTime();
}

void Game::showMessages() {
    if (play_) play_->showMessages();
}

void Game::showChallengeComplete() {
    if (play_) play_->challenge().showChallengeComplete();
}

void Game::closeAllBoosterPopup() {
    if (play_) play_->boosters().closeAllBoosterPopup();
}

PlayView Game::view() const {
    return play_ ? play_->view() : PlayView();
}

}  // namespace quintara
