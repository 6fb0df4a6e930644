#pragma once

#include <vector>

#include "engine/controls/ScrollContainer.h"
#include "game/items/CurrencyBars.h"
#include "game/items/LevelIcon.h"
#include "game/screens/map/AreaLock.h"
#include "game/screens/map/ChallengesTab.h"
#include "game/screens/map/MapAvatars.h"

namespace quintara {

/// The map, the game's home screen: all levels on one tall picture that scrolls, the locks of the areas,
/// and the counters and menu buttons above them. It is built anew from the saved document each time it is
/// shown, and opens the areas that the player has earned since.
class Levels : public Sprite {
public:
    ScrollContainer* scrollContainer = nullptr;
    std::vector<LevelIcon*> levelIconVector;  ///< In the order of the level records.
    LevelIcon* curLevelIcon = nullptr;
    std::vector<AreaLock*> areaLocks;  ///< Of areas 2 to 7; hidden where the area is passable.
    MapAvatars* avatars = nullptr;

    CurrencyBars* bars = nullptr;
    Sprite* starsCountContainer = nullptr;  ///< The badge with the star total.
    ChallengesTab* challenges = nullptr;
    MenuButtons* addEnergyBtn = nullptr;
    MenuButtons* shopBtn = nullptr;     ///< TANK, the way to the aquarium.
    MenuButtons* selkFishes = nullptr;  ///< The cups.
    MenuButtons* settingsBtn = nullptr;
    MenuButtons* keyBtn = nullptr;
    MenuButtons* facebookBtn = nullptr;  ///< Hidden once the player has connected.
    Image* connectArrows = nullptr;      ///< Of the update indicator.

    /// Null for a number that no level has.
    LevelIcon* getLevelIcon(int num) const;
    AreaLock& lockOf(UnlockAreaType area) const;
    /// Takes away the lock of an area just bought, and shows its first level open if the way to it is done.
    void unlock(UnlockAreaType area) const;

    /// For the social login, when the player's picture or the friends' progress has arrived.
    void showPlayerCurrentPos() const { avatars->showPlayerCurrentPos(); }
    void showFriendsPos() const { avatars->showFriendsPos(); }

    /// The hint beside the star badge, which goes by itself. Asking again meanwhile changes nothing.
    void showStarsCountMessage();
    void closeStarsCountMessage() { starsCountMessageContainer_.dispose(); }

    /// The update indicator turns while a content update runs.
    void startAnimConnect();
    void stopAnimConnect() { tweens().killTweensOf(*connectArrows); }

    void changeArrows() const { challenges->changeArrows(); }

protected:
    void onAddedToStage() override;

private:
    Sprite& bg() const { return scrollContainer->content(); }

    /// Answers the whole map's rectangle.
    Rect addAreaPictures();
    void addLevelIcons(const Rect& map);
    void addAreaLocks(const Rect& map);
    void addMenuButtons();
    void addStarBadge();
    void addUpdateIndicator();

    Ref<Sprite> starsCountMessageContainer_;
};

}  // namespace quintara
