#pragma once

// A stage with the game's faces and a renderer, and ways to look at what they draw.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "platform/desktop/Pictures.h"
#include "platform/testing/Offscreen.h"
#include "platform/testing/TestPlatform.h"

namespace quintara {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0xFF0000;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0x0000FF;

/// A frame that was drawn.
struct Shot {
    Bitmap bitmap;

    Color at(int x, int y) const {
        const auto byte = [&](int i) -> Color {
            return static_cast<unsigned char>(bitmap.pixels.at((y * bitmap.width + x) * 4 + i));
        };
        return byte(0) << 16 | byte(1) << 8 | byte(2);
    }
    int red(int x, int y) const { return static_cast<int>(at(x, y) >> 16); }

    int count(const std::function<bool(Color)>& matches) const {
        int found = 0;
        forEach([&](int x, int y) { found += matches(at(x, y)); });
        return found;
    }
    int count(Color color) const {
        return count([&](Color other) { return other == color; });
    }
    /// The pixels that are neither black nor white: the smoothed ones of a white shape.
    int greys() const { return bitmap.width * bitmap.height - count(kBlack) - count(kWhite); }

    /// Around all that is not black.
    Rect ink() const {
        std::optional<Rect> all;
        forEach([&](int x, int y) {
            const Rect pixel{1.0 * x, 1.0 * y, 1, 1};
            if (at(x, y) != kBlack) all = all.value_or(pixel).united(pixel);
        });
        return all.value_or(Rect());
    }

    void forEach(const std::function<void(int, int)>& visit) const {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) visit(x, y);
        }
    }

    bool operator==(const Shot& other) const { return bitmap.pixels == other.bitmap.pixels; }
};

class Canvas {
public:
    explicit Canvas(int width = 320, int height = 240) : test({width, height}) {
        EXPECT_TRUE(stage.fonts().addFace("Black", *test.package.read("fonts/default.otf")));
        EXPECT_TRUE(stage.fonts().setFallback(*test.package.read("fonts/fallback.ttf")));
    }

    /// Draws a frame. With QUINTARA_SHOTS naming a folder, each test leaves its last frame there.
    Shot shoot() {
        EXPECT_TRUE(Offscreen::bind(test.device.screen.width, test.device.screen.height));
        renderer.draw(stage);
        const Result<Bitmap> frame = Offscreen::read();
        if (!frame) throw std::runtime_error(frame.error());
        if (const char* folder = std::getenv("QUINTARA_SHOTS")) {
            const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
            EXPECT_TRUE(writePng(*frame, std::filesystem::path(folder) / (name + ".png")));
        }
        return {*frame};
    }

    /// Adds an object to the scene.
    template <class T, class... Args>
    T& put(Point position, Args&&... args) {
        T& object = scene.add<T>(std::forward<Args>(args)...);
        object.setPosition(position);
        return object;
    }

    TestPlatform test;
    Stage stage{test.platform};
    Renderer renderer;
    Quad& backdrop = stage.engineLayer().add<Quad>(stage.stageWidth(), stage.stageHeight(), kBlack);
    Sprite& scene = stage.engineLayer().add<Sprite>();
};

}  // namespace quintara
