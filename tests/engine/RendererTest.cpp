/*
 * Draws small scenes and compares the resulting pixels, and the renderer's own counters, with
 * values worked out by hand. A test puts objects on the canvas, calls shoot() and examines the
 * Shot by single pixels, by colour counts or by its ink, the box around what was drawn. Pictures
 * are computed from colour functions, so the colour of each texel is known. Expectations are exact
 * where edges meet the pixel grid and have a tolerance where edges are smoothed or pictures
 * shrunk.
 */
#include "Canvas.h"
#include "engine/display/TextField.h"

namespace quintara {
namespace {

// Builds the pixels row by row from the top, as red, green, blue and alpha bytes. The colour is
// not multiplied by alpha here, so for a translucent picture the caller must pass premultiplied
// colours.
Texture picture(int width, int height, const std::function<Color(int, int)>& colorAt, int alpha = 0xFF) {
    Bitmap bitmap{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            // Each cast keeps the low eight bits, so the shifts alone pick the channel out of
            // 0xRRGGBB.
            bitmap.pixels += {static_cast<char>(color >> 16), static_cast<char>(color >> 8),
                              static_cast<char>(color), static_cast<char>(alpha)};
        }
    }
    return Texture::fromBitmap(std::move(bitmap));
}

Texture plain(int side, Color color, int alpha = 0xFF) {
    return picture(
        side, side, [&](int, int) { return color; }, alpha);
}

/// Red at the top left, green at the top right, blue below.
Texture flag() {
    return picture(20, 20, [](int x, int y) { return y >= 10 ? kBlue : x < 10 ? kRed : kGreen; });
}

class Rendering : public testing::Test, public Canvas {
protected:
    // Refers to the renderer's own counters, so it shows the state after the latest shoot() and
    // must be read before the next one.
    const Renderer::Statistics& statistics = renderer.statistics();
};

TEST_F(Rendering, AnEmptyStageIsDeepSeaBlue) {
    // Without the backdrop nothing is left to draw, and the colour to which the stage is cleared
    // shows in all pixels.
    backdrop.visible = false;
    EXPECT_EQ(shoot().count(0x08295C), 320 * 240);
    EXPECT_EQ(statistics.drawCalls, 0);
}

TEST_F(Rendering, PicturesFollowTheTransformsOfTheirAncestors) {
    put<Image>({10, 10}, flag());
    // Mirrored about x = 70, the picture covers 50 to 69, with red on the right.
    put<Image>({70, 10}, flag()).scaleX = -1;
    auto& turned = put<Sprite>({150, 50});
    turned.rotation = degrees(90);
    turned.setScale(2);
    // Centred on (150, 50) and doubled, the flag covers 130 to 170 by 30 to 70. The clockwise
    // quarter turn takes red to the top right, green to the bottom right and blue to the left.
    turned.add<Image>(flag()).alignPivot();

    const Shot shot = shoot();
    const std::vector<std::tuple<int, int, Color>> expected{
        {9, 10, kBlack},  {10, 10, kRed}, {29, 10, kGreen}, {29, 29, kBlue},   {30, 29, kBlack},
        {50, 10, kGreen}, {69, 10, kRed}, {165, 35, kRed},  {165, 65, kGreen}, {135, 50, kBlue}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(shot.at(x, y), color) << x << ", " << y;
}

TEST_F(Rendering, AlphaIsPremultipliedAndInherited) {
    put<Quad>({0, 0}, 20, 20, kWhite);
    // Full blue at half alpha, already premultiplied. Over white, red and green keep 255 - 128 =
    // 127 (0x7F), and blue becomes 127 + 128 = 255.
    put<Image>({0, 0}, plain(20, 0x000080, 0x80));
    auto& faded = put<Sprite>({40, 0});
    faded.alpha = 0.5;
    // The alphas multiply: 0.5 × 0.5 × 255 is about 64, or 0x40.
    faded.add<Quad>(20, 20, kRed).alpha = 0.5;

    const Shot shot = shoot();
    EXPECT_EQ(shot.at(5, 5), 0x7F7FFF);
    EXPECT_EQ(shot.at(45, 5), 0x400000);
}

TEST_F(Rendering, ATrimmedRegionIsDrawnAtItsOffset) {
    // The region is the green quarter of the flag. Its offset (5, 7) moves it to (105, 107), and
    // the rest of the full size of 40 × 40 stays empty.
    put<Image>({100, 100}, Texture{flag().page, {10, 0, 10, 10}, {5, 7}, 40, 40});
    const Shot shot = shoot();
    EXPECT_EQ(shot.ink(), (Rect{105, 107, 10, 10}));
    EXPECT_EQ(shot.count(kGreen), 100);
}

TEST_F(Rendering, CompressedPagesAreUploadedAsTheyAre) {
    // A header for 8 × 4 pixels, then two blocks of one colour each.
    using namespace std::string_literals;
    const std::string oneColor = "\xFC\xFD\xFF\xFF\xFF\xFF\xFF\xFF";
    // The s suffix keeps the zero bytes inside the literals. Each block covers 4 × 4 pixels, so
    // the colour changes between x = 3 and x = 4.
    const std::string file = "\x13\xAB\xA1\x5C\x04\x04\x01\x08\0\0\x04\0\0\x01\0\0"s + oneColor +
                             "\xFF\xFF\0\0\0\0\xFF\xFF"s + oneColor + "\0\0\0\0\xFF\xFF\xFF\xFF"s;
    put<Image>({0, 0}, *Texture::fromCompressed(std::make_shared<const std::string>(file)));
    const Shot shot = shoot();
    EXPECT_EQ(shot.at(3, 3), kRed);
    EXPECT_EQ(shot.at(4, 0), kBlue);
}

TEST_F(Rendering, GreyscaleReachesDescendantsAndNoFurther) {
    auto& grey = put<Sprite>({0, 0});
    grey.greyscale = true;
    // The picture is a grandchild of the grey sprite. The channels are weighted by brightness: red
    // gives 0.299 × 255 = 76 (0x4C) and green 0.587 × 255 = 150 (0x96).
    grey.add<Sprite>().add<Image>(flag());
    put<Image>({20, 0}, flag());

    const Shot shot = shoot();
    EXPECT_EQ(shot.at(5, 5), 0x4C4C4C);
    EXPECT_EQ(shot.at(15, 5), 0x969696);
    EXPECT_EQ(shot.at(25, 5), kRed);
}

TEST_F(Rendering, ClipsNestScaleAndEndWithTheirSprite) {
    auto& outer = put<Sprite>({10, 20});
    outer.setScale(2);
    outer.clipRect = Rect{0, 0, 50, 30};
    auto& inner = outer.add<Sprite>();
    // On the stage the outer clip covers 10 to 110 by 20 to 80, and the inner one begins at 10 + 2
    // × 20 = 50 and 20 + 2 × 10 = 40. What they share is 60 × 40.
    inner.clipRect = Rect{20, 10, 100, 100};
    inner.add<Quad>(500, 500, kWhite);
    EXPECT_EQ(shoot().ink(), (Rect{50, 40, 60, 40}));

    // Drawn after the clipped sprites and outside both clips; a clip left switched on would
    // swallow it.
    put<Quad>({200, 200}, 10, 10, kRed);
    EXPECT_EQ(shoot().count(kRed), 100);
}

TEST_F(Rendering, AMaskShowsAPieWithASmoothEdge) {
    auto& pie = put<Sprite>({50, 30});
    pie.add<Image>(plain(100, kWhite));
    // A mask without a polygon hides everything.
    pie.mask = RenderTexture{100, 100};
    EXPECT_TRUE(shoot().ink().isEmpty());

    // A wedge from the middle, clockwise from straight up to 150 degrees. The outer points lie 200
    // away, so that the far edges stay outside the 100 × 100 picture. The slanting edge leaves it
    // at about (79, 100), crossing 50 rows with at least one grey pixel each.
    pie.mask->polygon = {{50, 50}, {50, -150}, {223, 150}, {150, 223}};
    const Shot shot = shoot();
    EXPECT_EQ(shot.ink(), (Rect{100, 30, 50, 100}));
    EXPECT_EQ(shot.at(110, 40), kWhite);
    EXPECT_EQ(shot.at(125, 94), kWhite) << "where two triangles meet";
    EXPECT_EQ(shot.at(105, 120), kBlack);
    EXPECT_GT(shot.greys(), 50);
    EXPECT_LT(shot.greys(), 110);

    auto& half = put<Sprite>({0, 0});
    half.mask = RenderTexture{320, 240, {{0, 0}, {320, 0}, {320, 60}, {0, 60}}};
    // The outer mask stands at the origin, so the pie keeps its place on the stage. Only the part
    // above y = 60 and inside the wedge may remain.
    half.moveToTop(pie);
    put<Quad>({0, 30}, 10, 10, kRed);
    const Shot nested = shoot();
    EXPECT_EQ(nested.at(110, 58), kWhite);
    EXPECT_EQ(nested.at(110, 61), kBlack) << "outside the outer mask";
    EXPECT_EQ(nested.at(90, 40), kBlack) << "outside the inner one";
    EXPECT_EQ(nested.count(kRed), 100);
}

TEST_F(Rendering, ShrunkPicturesKeepTheirThinLinesAndStayOffTheirNeighbours) {
    for (const int shrink : {2, 3, 4, 6}) {
        // One white line for each pixel of the stage, in a region with green all around it.
        const int side = 20 * shrink;
        // The margin is 4 texels. The line pattern runs on for about 2 of them, and green follows,
        // so a filter that reaches too far picks up green.
        const Rect region{4, 4, 1.0 * side, 1.0 * side};
        const Texture page = picture(side + 8, side + 8, [&](int x, int y) {
            if (!region.grown(2).contains({1.0 * x, 1.0 * y})) return kGreen;
            return x % shrink == 0 ? kWhite : kBlack;
        });
        // Fractions of a pixel move the sampling points across the lines; the brightness must not
        // depend on where they fall.
        for (const double phase : {0.0, 0.25, 0.45}) {
            scene.disposeChildren();
            put<Image>({10 + phase, 10 + phase}, Texture{page.page, region, {}, region.width, region.height})
                .setScale(1.0 / shrink);
            const Shot shot = shoot();
            // One line in each group of shrink texels should average to 255 / shrink, such as 64
            // for 4. Reading a single texel would give 0 or 255, both outside the tolerance.
            EXPECT_NEAR(shot.red(20, 20), 255.0 / shrink, 120.0 / shrink) << shrink << " at " << phase;
            // White, black and their mixtures have equal red and green, so a difference reveals
            // the green neighbour.
            EXPECT_EQ(shot.count([](Color color) { return color >> 16 != (color >> 8 & 0xFF); }), 0);
        }
    }
}

TEST_F(Rendering, TurnedEdgesAreSmoothAndUprightOnesJoin) {
    put<Quad>({60, 20}, 100, 100, kWhite).rotation = degrees(20);
    put<Image>({220, 20}, plain(80, kWhite)).rotation = degrees(20);
    const Shot turned = shoot();
    double area = 0;
    // Adds up brightness as coverage: a smooth edge pixel counts by the share of it that is
    // covered, so the sum must equal the area of both squares.
    turned.forEach([&](int x, int y) { area += turned.red(x, y) / 255.0; });
    EXPECT_NEAR(area, 100 * 100 + 80 * 80, 20);
    EXPECT_GT(turned.greys(), 600);

    scene.disposeChildren();
    // Each picture is 30 pixels high, and the second begins where the first ends. Exactly 30 × 60
    // white pixels mean no grey edge and neither gap nor seam at the fractional y.
    for (const double y : {0.3, 30.3}) put<Image>({0, y}, plain(100, kWhite)).setScale(0.3);
    EXPECT_EQ(shoot().count(kWhite), 30 * 60);
}

TEST_F(Rendering, WhatCannotBeSeenIsNotBatched) {
    put<Image>({0, 0}, flag()).visible = false;
    put<Image>({0, 0}, flag()).alpha = 0;
    put<Image>({0, 0}, flag()).setScale(0);
    put<Image>({0, 0}, flag()).setScale(std::nan(""));
    put<Image>({0, 0}, Texture());
    put<Image>({320, 0}, flag());
    put<TextField>({0, -200}, 100, 40, "Far", TextStyle{"Black", 20});
    auto& clipped = put<Sprite>({0, 0});
    clipped.clipRect = Rect{50, 50, 10, 10};
    clipped.add<Image>(flag());
    auto& flattened = put<Sprite>({0, 1000});
    auto& strayed = flattened.add<Image>(flag());
    flattened.flatten();
    strayed.y = -1000;  // Seen only by a renderer that looks inside.

    shoot();
    // The one quad is the backdrop. The counters also show that no hidden text was painted and no
    // page uploaded for nothing.
    EXPECT_EQ(statistics.quads, 1);
    EXPECT_EQ(statistics.textsPainted, 0);
    EXPECT_EQ(statistics.pagesOnGpu, 0);
}

TEST_F(Rendering, InterleavedPagesShareCallsWithoutChangingWhatIsOnTop) {
    const Texture cell = plain(30, kBlue);
    const Texture piece = plain(20, kRed);
    for (int i = 0; i < 56; ++i) {
        // Eight cells to a row: i = 9 gives quotient 1 and remainder 1, so the corner (30, 30).
        const std::div_t place = std::div(i, 8);
        const Point corner{30.0 * place.rem, 30.0 * place.quot};
        put<Image>(corner, cell);
        put<Image>(corner + Point{5, 5}, piece);
        put<TextField>(corner, 30, 30, std::to_string(i), TextStyle{"Black", 14, kWhite});
    }
    shoot();
    // 168 objects in 4 calls: the cells do not overlap each other, so those of one page can be
    // drawn together although other pages come between them in the scene.
    EXPECT_EQ(statistics.drawCalls, 4);

    // This cell covers the first red piece. It must not join the earlier batch of its page, or the
    // red would show at (6, 6).
    put<Image>({0, 0}, cell);
    const Shot shot = shoot();
    EXPECT_EQ(shot.at(6, 6), kBlue);
    EXPECT_EQ(shot.at(36, 6), kRed);
}

TEST_F(Rendering, APageIsOnTheGpuFromItsPreparationToItsDeath) {
    Texture texture = flag();
    renderer.prepare(texture);
    // The temporary texture is gone before the next frame, so its page must not count beside the
    // one still held.
    renderer.prepare(flag());
    shoot();
    EXPECT_EQ(statistics.pagesOnGpu, 1);

    texture = {};
    shoot();
    EXPECT_EQ(statistics.pagesOnGpu, 0);
}

TEST_F(Rendering, ALostContextLeavesNoTrace) {
    put<Image>({0, 0}, flag());
    auto& masked = put<Sprite>({50, 50});
    masked.mask = RenderTexture{200, 100, {{0, 0}, {200, 0}, {0, 100}}};
    masked.add<TextField>(200, 100, "Again", TextStyle{"Black", 60, kWhite});
    renderer.batch(stage);  // What it paints must still reach the GPU.
    const Shot before = shoot();
    EXPECT_GT(before.count(kWhite), 500);

    // The order matters: the context goes first and the renderer is told afterwards. The picture,
    // the mask and the painted text must then all be made again from what is kept outside the GPU.
    Offscreen::loseContext();
    renderer.contextLost();
    EXPECT_TRUE(shoot() == before);
}

TEST(Pictures, OnlyWholePngAndJpegFilesWithinTheLimitAreDecoded) {
    const TemporaryFolder folder;
    const Bitmap translucent{3, 1, std::string("\x80\0\0\x80\0\xFF\0\xFF\0\0\0\0", 12)};
    ASSERT_TRUE(writePng(translucent, folder.path() / "a.png"));
    TestFileSystem calls;
    const std::string png = **Folder(folder.path(), calls).read("a.png");

    // The limit is inclusive: a picture 3 wide passes at 3 and fails at 2. The pixels must also
    // survive the way through PNG, which stores colours that are not premultiplied.
    EXPECT_EQ(decodePicture(png, 3)->pixels, translucent.pixels);
    EXPECT_EQ(decodePicture(png, 2).error(), "The picture is too large");
    const Result<Bitmap> splash = decodePicture(**TestPackage().read("splash/background.jpg"), 4096);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->pixels.size(), 4U * splash->width * splash->height);
    // The start of a JPEG file with a comment, which claims 100 × 60000 pixels.
    const std::string jpeg("\xFF\xD8\xFF\xFE\0\x04hi\xFF\xC0\0\x11\x08\xEA\x60\0\x64\x03", 18);
    EXPECT_EQ(decodePicture(jpeg, 4096).error(), "The picture is too large");
    for (const std::string& broken :
         {std::string(), png.substr(0, 40), jpeg.substr(0, 10), std::string("GIF89a")}) {
        EXPECT_FALSE(decodePicture(broken, 4096));
    }
}

}  // namespace
}  // namespace quintara
