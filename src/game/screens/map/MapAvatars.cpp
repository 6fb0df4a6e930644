/*
 * Puts framed pictures beside level icons: the player's own at the current level, and those of
 * friends one after another. A friend is taken off the queue and given an empty frame; the arrival
 * of the picture fills that frame and asks for the next friend, so showFriendsPos and
 * showFriendCurrentPos call each other through the loader's callback.
 */
#include "game/screens/map/MapAvatars.h"

#include "engine/core/Numbers.h"
#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/screens/Look.h"
#include "game/screens/map/Levels.h"
#include "game/social/FacebookLogin.h"

namespace quintara {
namespace {

/// Puts a picture behind the frame. One that is taller than wide is cut off, so that it stays inside.
void fill(Sprite& frame, const Texture& texture) {
    const Rect window = frame.localBounds().part(0.05, 0.05, 0.9, 0.9);
    auto& holder = frame.add<Sprite>();
    // Index 0 puts the holder under the frame's own art, which then covers the picture's edges.
    frame.moveTo(holder, 0);
    auto& picture = addImageOfWidth(holder, texture, window.width);
    picture.centerOn(window.center());
    if (texture.height > texture.width) holder.clipRect = window;
}

}  // namespace

void MapAvatars::showPlayerCurrentPos() {
    // Comes before the check, so an old picture also goes when there is no current level or no
    // avatar.
    playerAvatarContainer_.dispose();
    if (!map_.curLevelIcon || !Prefs::playerAvatar) return;
    Sprite& frame = addFrame(*map_.curLevelIcon, 1, 0.5);
    playerAvatarContainer_ = frame;
    const Rect box = frame.localBounds().part(0, 0, 1, 0.9);
    fill(frame, Prefs::playerAvatar);
    addLabel(frame, "YOU", 0.2 * box.height, box, FontsType::ULTRA_REGULAR).style.vAlign = VAlign::Bottom;
}

void MapAvatars::showFriendsPos() {
    // No value means that the friends are not lined up yet; an empty queue means that all have had
    // their turn.
    if (!usersArray_) {
        if (!Main::root().facebookLogin || !Prefs::friendsInfo) return;
        const std::vector<Xml> users = Prefs::friendsInfo.children("user");
        usersArray_.emplace(users.begin(), users.end());
    }
    while (!usersArray_->empty()) {
        const Xml user = usersArray_->front();
        usersArray_->pop_front();
        if (showFriendCurrentPos(user)) return;
    }
}

bool MapAvatars::showFriendCurrentPos(const Xml& user) {
    const LevelIcon* icon = map_.getLevelIcon(parseInt(user.child("last_level_num").text()));
    if (!icon) return false;
    Sprite& frame = addFrame(*icon, 0.9, 0.7);
    frame.touchable = false;
    // The frame is the owner of the request, so the callback does not run once the frame is gone.
    Main::root().facebookLogin->findFriendAvatar(frame, user.child("id").text(),
                                                 [this, &frame](const Texture& picture) {
                                                     fill(frame, picture);
                                                     showFriendsPos();
                                                 });
    return true;
}

Sprite& MapAvatars::addFrame(const LevelIcon& icon, double reach, double level) {
    // On a tall screen the icons do not grow with its height, so the frames must not, or they leave the map.
    const double height = 0.065 * 1.5 * controlUnit(*this);
    auto& frame = add<Sprite>();
    addImageOfHeight(frame, textures().avatarBg, height);
    // With `reach` 0.9 a tenth of the frame's width lies over the icon; with `level` 0.7 the
    // frame's middle is at 0.35 of the icon's height.
    frame.setPosition({icon.x - reach * frame.width(), icon.y + (level * icon.height() - height) / 2});
    return frame;
}

}  // namespace quintara
