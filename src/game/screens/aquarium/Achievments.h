#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

struct Cup;

/// The cups overview: the aquarium's three cups on a shelf, as they were won when it opened.
class Achievments : public Dialog {
public:
    static constexpr const char* backBtnTitleTxt = "CONTINUE";

    MenuButtons* closeBtn = nullptr;
    MenuButtons* backBtn = nullptr;

protected:
    void onAddedToStage() override;

private:
    void addCup(const Cup& cup, int bestRank);
};

}  // namespace quintara
