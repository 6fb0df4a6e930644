#pragma once

#include <vector>

#include "engine/Display.h"

namespace quintara {

/// The CHALLENGES tab, which rises from the middle of the stage's bottom edge.
class ChallengesTab : public Sprite {
public:
    /// Turns its two arrows over. They begin pointing up, and point down while the list is open.
    void changeArrows();

protected:
    void onAddedToStage() override;

private:
    enum class Arrow { Top, Bottom };

    std::vector<Image*> arrows_;
    Arrow currentArrow_ = Arrow::Top;
};

}  // namespace quintara
