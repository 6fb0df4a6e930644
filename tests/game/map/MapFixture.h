#pragma once

#include "GameTest.h"
#include "game/screens/map/Levels.h"
#include "game/screens/map/Notices.h"
#include "harness/MapPlay.h"

namespace quintara {

/// A test on the map.
class MapFixture : public GameTest {
protected:
    Levels& map() const { return *main().levelsScreen; }

    /// How many pictures of this texture there are in an object.
    static int countPictures(const DisplayObject& object, const Texture& texture) {
        if (const auto* image = dynamic_cast<const Image*>(&object)) return image->texture == texture ? 1 : 0;
        int count = 0;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children()) count += countPictures(*child, texture);
        }
        return count;
    }

    /// Changes a level's record in the saved file, before the start.
    void setSavedLevel(int num, const char* attribute, const std::string& value) {
        editSave([&](const Xml& prefs) {
            prefs.child("player").find("level", "num", std::to_string(num)).set(attribute, value);
        });
    }
};

}  // namespace quintara
