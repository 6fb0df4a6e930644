#pragma once

#include <deque>
#include <optional>

#include "engine/Display.h"
#include "engine/io/Xml.h"

namespace quintara {

class LevelIcon;
class Levels;

/// The map's top layer: the framed pictures of the player and of their friends, each beside a level's icon.
class MapAvatars : public Sprite {
public:
    explicit MapAvatars(const Levels& map) : map_(map) {}

    /// Shows `Prefs::playerAvatar` beside the current level, in place of an earlier picture.
    void showPlayerCurrentPos();
    /// Shows the next friend, whose picture, once it has come, brings on the one after. The first call that
    /// finds `Prefs::friendsInfo` lines the friends up, so each is shown once.
    void showFriendsPos();

private:
    /// Answers false for a friend whose level has no icon.
    bool showFriendCurrentPos(const Xml& user);
    /// An empty frame left of an icon. `reach` is how far, in its own widths; `level` says which upper share
    /// of the icon it is centred on.
    Sprite& addFrame(const LevelIcon& icon, double reach, double level);

    const Levels& map_;
    Ref<Sprite> playerAvatarContainer_;
    std::optional<std::deque<Xml>> usersArray_;  ///< The friends still to be shown.
};

}  // namespace quintara
