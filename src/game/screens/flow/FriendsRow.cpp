#include "game/screens/flow/FriendsRow.h"

#include "game/Main.h"
#include "game/consts/Prefs.h"
#include "game/screens/Look.h"
#include "game/social/FacebookLogin.h"

namespace quintara {
namespace {

constexpr std::size_t kMaxCount = 5;
constexpr double kStripHeight = 1.66;  // frames
constexpr double kUsualPitch = 1.45;   // frames

}  // namespace

void FriendsRow::onAddedToStage() {
    users_ = Prefs::friendsInfo.children("user");
    if (users_.size() > kMaxCount) users_.resize(kMaxCount);
    if (users_.empty()) return;

    frameSide_ = std::min(0.09 * stageHeight(), 0.165 * stageWidth());
    // Without a ground of its own the row would be lost among the level's boosters.
    auto& strip = addImageOfHeight(*this, textures().challengesBg, kStripHeight * frameSide_);
    if (strip.width() < stageWidth()) strip.scaleToWidth(stageWidth());
    strip.place({stageWidth() / 2, stageHeight() - kStripHeight * frameSide_}, 0.5, 0);
    cells_ = &add<Sprite>();
    sendNewUser();
}

void FriendsRow::sendNewUser() {
    if (currentCount_ == users_.size()) return;
    createFriendAvatar(users_[currentCount_]);
    cells_->place(stageRect().at(0.5, 1) - Point{0, 0.04 * frameSide_}, 0.5, 1);
    ++currentCount_;
}

void FriendsRow::createFriendAvatar(const Xml& user) {
    const double side = frameSide_;
    const double pitch = std::min(kUsualPitch * side, 0.98 * stageWidth() / kMaxCount);
    auto& cell = cells_->add<Sprite>();
    cell.x = static_cast<double>(currentCount_) * pitch;

    const Rect frame = addImageOfHeight(cell, textures().avaBgInScreen, side).bounds();
    const double textWidth = 0.92 * pitch / frame.width;
    const double textLeft = (1 - textWidth) / 2;
    // Where the width packs the cells closer than their usual pitch, the texts shrink with it, so that names
    // of a usual length keep one size along the row instead of each being squeezed into its box on its own.
    const double textSize = 0.21 * std::min(side, pitch / kUsualPitch);
    auto& portrait = cell.add<Sprite>();
    addLabel(cell, user.child("name").text(), textSize, frame.part(textLeft, -0.22, textWidth, 0.24));
    auto& badge = addImageOfHeight(cell, textures().avaCounter, 0.32 * side);
    badge.place(frame.at(1.04, 0.98), 1, 1);
    Utils::generateTextField(cell, user.child("last_level_num").text(), 0.19 * side, kWhite, badge.bounds(),
                             FontsType::BOLD);
    addLabel(cell, user.child("scores").text(), textSize, frame.part(textLeft, 0.98, textWidth, 0.26));

    const auto& login = Main::root().facebookLogin;
    if (!login) return;
    login->findFriendAvatar(*this, user.child("id").text(), [this, &portrait, frame](const Texture& texture) {
        auto& picture = portrait.add<Image>(texture);
        picture.setScale(0.65 * frame.width / std::max(texture.width, texture.height));
        picture.centerOn(frame.center());
        sendNewUser();
    });
}

}  // namespace quintara
