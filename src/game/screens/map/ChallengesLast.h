#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// Explains the keys and the chest, and features the first challenge that is still open (not the last, as
/// its name has it). With every challenge done it shows the keys and the chest alone.
class ChallengesLast : public Dialog {
public:
    MenuButtons* okBtn = nullptr;  ///< TRY NOW!; null without a featured challenge.
    MenuButtons* closeBtn = nullptr;
    Xml levelXML;  ///< The record of the featured challenge's level, or null.

protected:
    void onAddedToStage() override;

private:
    void addFeaturedChallenge();
};

}  // namespace quintara
