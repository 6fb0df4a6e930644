/*
 * Builds the barrier of a locked area, each part sized from the one before: the band from the
 * stage's width, the lock from the band, the button from the lock.
 */
#include "game/screens/map/AreaLock.h"

#include "game/screens/Look.h"

namespace quintara {

void AreaLock::onAddedToStage() {
    auto& band = addImageOfWidth(*this, textures().mapLockBg, stageWidth());
    band.touchable = false;
    auto& lock = addImageOfHeight(*this, textures().mapLock, 0.6 * band.height());
    lock.centerOn(band.bounds().at(0.5, 0.6));
    openBtn = &add<MenuButtons>(ButtonsType::OPEN_BTN, 0.3 * lock.height());
    openBtn->place(lock.bounds().at(0.5, 1), 0.5, 0);
    // An area whose enum value is 2 gives "map2".
    openBtn->name = "map" + std::to_string(static_cast<int>(area));
}

}  // namespace quintara
