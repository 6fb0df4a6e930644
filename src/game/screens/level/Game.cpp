#include "game/screens/level/Game.h"

#include "game/screens/Look.h"
#include "game/screens/level/PlayView.h"
#include "game/tools/Services.h"

namespace quintara {

class Play {};

Game::Game(int level) : currentLevel_(level) {}

Game::~Game() = default;

void Game::onAddedToStage() {
    Utils::placeBackground(add<Image>(textures().gameBgTexture));
    loadLevel(platform().storage);
}

void Game::loadLevel(const Files& folder) {
    stage().loader().loadFile(*this, folder, LevelFile::path(currentLevel_),
                              [this](const Result<Bytes>& text) {
                                  if (auto file = text ? LevelFile::parse(**text) : text.failure())
                                      onLevelLoaded(std::move(*file));
                              });
}

void Game::onLevelLoaded(LevelFile file) {
    levelXML = file.xml;
    play_ = std::make_unique<Play>();
}

void Game::scrollingGame() {}
void Game::pauseTimer() {}
void Game::startTimer() {}
void Game::removeTimer() {}
void Game::addTimer() {}
void Game::refreshTime() {}
void Game::showMessages() {}
void Game::showChallengeComplete() {}
void Game::closeAllBoosterPopup() {}

PlayView Game::view() const {
    return {};
}

}  // namespace quintara
