#pragma once

#include "engine/Display.h"

namespace quintara {

/// The start-up picture with the logo and the progress text. It lies above all screens, and takes every
/// touch until it has faded.
class Splash : public Sprite {
public:
    TextField* loadingText = nullptr;

    /// Says, in place of the progress, why start-up cannot go on.
    void showFailure(const std::string& reason);
    /// Shows "loading...100%" for a second, fades for two, and then dispatches `completed`.
    void fadeOut();

protected:
    void onAddedToStage() override;

private:
    Image& addPicture(const Result<Texture>& picture);
};

}  // namespace quintara
