#pragma once

#include "GameTest.h"
#include "Pictures.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/Notices.h"
#include "harness/MapPlay.h"

namespace quintara {

/// A test on the map.
class MapFixture : public GameTest {
protected:
    Levels& map() const { return *main().levelsScreen; }

    /// Changes a level's record in the saved file, before the start.
    void setSavedLevel(int num, const char* attribute, const std::string& value) {
        editSave([&](const Xml& prefs) {
            prefs.child("player").find("level", "num", std::to_string(num)).set(attribute, value);
        });
    }
};

}  // namespace quintara
