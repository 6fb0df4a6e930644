#pragma once

#include "engine/controls/ScrollContainer.h"
#include "game/screens/Dialog.h"

namespace quintara {

/// The scrolling list of all challenges. It slides up over the map, handles its own close button, and
/// dispatches `completed` when it has slid away again.
class Challenges : public Dialog {
public:
    MenuButtons* closeBtn = nullptr;
    ScrollContainer* list = nullptr;

protected:
    void onAddedToStage() override;

private:
    void addBars();
    void slideAway();

    Handle listening_;
};

}  // namespace quintara
