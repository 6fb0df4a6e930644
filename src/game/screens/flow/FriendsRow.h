#pragma once

#include <vector>

#include "engine/Display.h"
#include "engine/io/Xml.h"

namespace quintara {

/// The first five friends with their levels and scores, centred on the stage's bottom edge of a parent that
/// lies at the stage's origin. Each appears when the picture of the one before has arrived.
class FriendsRow : public Sprite {
protected:
    void onAddedToStage() override;

private:
    /// Shows the next friend; it sends nothing.
    void sendNewUser();
    void createFriendAvatar(const Xml& user);

    std::vector<Xml> users_;
    std::size_t currentCount_ = 0;
    double frameSide_ = 0;  ///< Pixels.
    Sprite* cells_ = nullptr;
};

}  // namespace quintara
