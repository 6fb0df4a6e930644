#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Display.h"
#include "platform/testing/TestPlatform.h"

namespace quintara {

/// A test on an empty stage of 640 × 1136.
class StageTest : public testing::Test, protected TestPlatform {
protected:
    void wait(double seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) stage.advance(1.0 / 60);
    }

    void tap(Point point) {
        stage.touch(TouchPhase::Began, point);
        stage.touch(TouchPhase::Ended, point);
    }

    /// A picture that has a size and nothing else.
    static Texture blank(double width, double height) { return {.width = width, .height = height}; }

    Stage stage{platform};
    Sprite& root = stage.engineLayer();
};

}  // namespace quintara
