/*
 * Shared base for the aquarium tests, giving short access to the open screen, its shop and its
 * tank, and to the item counts in the save. Tests prepare the save first and then call enter(), as
 * the accessors dereference a screen that exists only during a visit.
 */
#pragma once

#include "GameTest.h"
#include "game/screens/aquarium/Tank.h"
#include "harness/AquariumPlay.h"

namespace quintara {

/// A test in the aquarium, which it enters itself once the saved file is as it wants it.
class AquariumTest : public GameTest {
protected:
    void enter() { enterAquarium(*this); }
    void leave() { tap(screen().playBtn); }

    FishesOrbanel& screen() const { return *main().fishesSelk; }
    Shop& shop() const { return *screen().shop; }
    Tank& tank() const { return *screen().tank; }
    std::size_t swimmingFish() const { return tank().fishesContainer->children().size(); }

    // The type must belong to one of the two containers, because the second lookup is dereferenced
    // as it is.
    const DisplayObject& decoration(const char* type) const {
        const DisplayObject* beauty = tank().beatyContainer->childNamed(type);
        return beauty ? *beauty : *tank().comfortContainer->childNamed(type);
    }

    std::string savedItem(const char* type) const { return savedPlayer().child("mirt").get(type); }
    void setSavedItem(const char* type, const std::string& value) {
        editSave([&](const Xml& prefs) { prefs.child("player").child("mirt").set(type, value); });
    }
};

}  // namespace quintara
