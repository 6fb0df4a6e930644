/*
 * Checks text twice over: as numbers from the fonts of the stage, and as pixels of a field that
 * was drawn. Expected distances are built from kSize and kPitch or from measured words, so they
 * hold without knowing the widths of the letters. The later tests compare whole shots and count
 * paintings, because painted text is kept between frames and must be renewed neither too often nor
 * too late.
 */
#include "Canvas.h"
#include "engine/display/TextField.h"

namespace quintara {
namespace {

constexpr double kSize = 40;
// From one line to the next: 44 at size 40. The measured height is this times the number of lines.
constexpr double kPitch = 1.1 * kSize;

TextStyle white(double size = kSize) {
    return {"Black", size, kWhite};
}

class Text : public testing::Test, public Canvas {
protected:
    // The default width is so large that only line breaks in the text end a line.
    Rect measure(std::string_view text, double width = 10'000) {
        return stage.fonts().measure(text, white(), width);
    }
    // The size that the layout settles on, which is below the size of the style when the text has
    // to shrink.
    double sizeIn(std::string_view text, double width, double height) {
        return stage.fonts().layOut(text, white(), width, height).size;
    }
    /// Replaces the scene by one field at (60, 70).
    TextField& show(const std::string& text, double width = 200, double height = 100) {
        // Disposes the previous field, so a reference from an earlier show() must not be used any
        // more.
        scene.disposeChildren();
        return put<TextField>({60, 70}, width, height, text, white());
    }
    // Batches without drawing, which is enough to paint the texts that need it, and returns how
    // many this one frame painted.
    std::size_t paintedByOneFrame() {
        renderer.batch(stage);
        return renderer.statistics().textsPainted;
    }
};

TEST_F(Text, LinesEndAtBreaksAndWrapAtBlanks) {
    const double twoWords = measure("fish fish").width;
    // The pair \r\n is one break, and a last line of mere blanks is not counted. Blanks at the end
    // of a line never cause a wrap, but one unit less than two words need does. Five words in
    // pairs make 2 + 2 + 1, so three lines.
    const std::vector<std::tuple<std::string, double, int>> cases{
        {"", 500, 0},
        {"a\nb\r\nc\rd", 500, 4},
        {"a\n\nb", 500, 3},
        {"a\n  ", 500, 1},
        {"fish fish", twoWords, 1},
        {"fish fish  ", twoWords, 1},
        {"fish fish", twoWords - 1, 2},
        {"fish fish fish fish fish", twoWords, 3},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_NEAR(measure(text, width).height, lines * kPitch, 1e-6) << text;
    }
}

TEST_F(Text, ACentredParagraphLeavesNoWordAloneOnItsLastLine) {
    const double threeWords = measure("fish fish fish").width;
    // Filling each line would give 3 + 1 words. The centred text is split 2 + 2 instead, so its
    // ink is two words wide, while the left-aligned one keeps 3 + 1.
    TextField& field = show("fish fish fish fish", threeWords);
    EXPECT_NEAR(shoot().ink().width, measure("fish fish").width, 5);
    field.style.hAlign = HAlign::Left;
    EXPECT_NEAR(shoot().ink().width, threeWords, 5);
}

TEST_F(Text, BlanksAreKeptAndLettersKerned) {
    const double letter = measure("H").width;
    // Six blanks add 1.5 × 40 = 60, so a blank is a quarter of the size. At the end of a line the
    // two together add just 2, and a tab is as wide as four blanks.
    EXPECT_NEAR(measure("H      H").width, 2 * letter + 1.5 * kSize, 1e-6);
    EXPECT_NEAR(measure("H  ").width, letter + 0.05 * kSize, 1e-6);
    EXPECT_NEAR(measure("\tH").width, letter + kSize, 1e-6);
    EXPECT_LT(measure("AV").width, measure("A").width + measure("V").width - 1);
}

TEST_F(Text, OddLettersAreReplacedOrBorrowed) {
    const auto look = [&](const std::string& text) {
        show(text);
        return shoot();
    };
    // A Cyrillic letter with a Latin twin takes the shape of the twin, and the control character
    // U+0095 is shown as the bullet. A byte that is not UTF-8, or a sequence that is cut off,
    // becomes the replacement character.
    EXPECT_TRUE(look("\u0421at") == look("Cat"));
    EXPECT_TRUE(look("\xC2\x95") == look("•"));
    EXPECT_TRUE(look("a\xFF") == look("a\uFFFD"));
    EXPECT_TRUE(look("a\xF0") == look("a\uFFFD"));
    EXPECT_FALSE(look("Ж") == look("Я")) << "both are the box of a missing letter";
    EXPECT_FALSE(stage.fonts().addFace("Broken", std::make_shared<const std::string>("no font")));
}

TEST_F(Text, CapitalsAreAlignedInTheBox) {
    TextField& field = show("HH");
    const Rect centred = shoot().ink();
    // The field covers (60, 70) to (260, 170), so its middle is (160, 120).
    EXPECT_NEAR(centred.center().x, 160, 1);
    EXPECT_NEAR(centred.center().y, 120, 1);

    field.text = "HH  ";
    // The blanks at the end widen the line by 0.05 × 40 = 2, and centring moves the letters left
    // by half of that, kSize / 40 = 1.
    EXPECT_NEAR(shoot().ink().center().x, centred.center().x - kSize / 40, 1);

    field.text = "HH";
    field.style.hAlign = HAlign::Left;
    field.style.vAlign = VAlign::Top;
    const Rect first = shoot().ink();
    EXPECT_NEAR(first.x, 62, 2);
    // Capitals sit in the middle of their line, so at the top they are centred at 70 + 22 = 92,
    // and at the bottom at 170 - 22 = 148.
    EXPECT_NEAR(first.center().y, 70 + kPitch / 2, 1);

    field.style.hAlign = HAlign::Right;
    field.style.vAlign = VAlign::Bottom;
    const Rect last = shoot().ink();
    EXPECT_NEAR(last.right(), 258, 2);
    EXPECT_NEAR(last.center().y, 170 - kPitch / 2, 1);
}

TEST_F(Text, ItShrinksOnlyAsFarAsItMust) {
    const double word = measure("CHALLENGES").width;
    // A single line may be in a box of 30 although the pitch is 44, and the blanks at its end do
    // not make it shrink.
    EXPECT_EQ(sizeIn("CHALLENGES  ", word, 0.75 * kSize), kSize);
    EXPECT_NEAR(sizeIn("CHALLENGES", word / 2, 500), kSize / 2, 0.1) << "rather than break the word";
    // Two lines share the height of one pitch, so the size has to halve: 2 × 1.1 × 20 = 44.
    EXPECT_NEAR(sizeIn("a\nb", 500, kPitch), kSize / 2, 0.1);
    const std::string story = "The quick red fish slips past the sleepy shark";
    EXPECT_EQ(sizeIn(story, 200, measure(story, 200).height), kSize);

    for (const std::string& text : {story, std::string(80, 'W')}) {
        const TextField& field = show(text, 150, 60);
        const Rect ink = shoot().ink();
        // Uniting the box with the ink must not enlarge it, so nothing sticks out by more than one
        // pixel.
        EXPECT_EQ(field.bounds().grown(1).united(ink), field.bounds().grown(1)) << text;
        // On one line of 150, 80 letters would be less than 2 wide each. An ink this high shows
        // that such a word is broken after all, and that the text fills the box.
        EXPECT_GT(ink.height, 35) << text;
    }
    show("nowhere", 0, 0);
    EXPECT_TRUE(shoot().ink().isEmpty());
}

TEST_F(Text, GlowOutlinesTheLettersAndTheShadowCopiesBoth) {
    TextField& field = show("H", 40, 30);
    const Shot bare = shoot();

    field.style.glow = Glow{.color = kRed, .blur = 5};
    const Shot glowing = shoot();
    // A blur of 5 adds 3 pixels on each side. The count of white stays the same because the glow
    // lies beneath the letters.
    EXPECT_EQ(glowing.ink(), bare.ink().grown(3));
    EXPECT_EQ(glowing.count(kWhite), bare.count(kWhite));
    EXPECT_GT(glowing.count(kRed), 250);

    field.style.shadow = DropShadow{.color = kBlue, .distance = 5};
    const Shot shadowed = shoot();
    EXPECT_EQ(shadowed.ink().y, glowing.ink().y);
    // The shadow falls straight down by 5 and lies beneath the glow, so the top edge and the count
    // of red do not change.
    EXPECT_EQ(shadowed.ink().bottom(), glowing.ink().bottom() + 5);
    EXPECT_EQ(shadowed.count(kRed), glowing.count(kRed));
    EXPECT_GT(shadowed.count(kBlue), 80);

    field.style.shadow->blurX = 5;
    EXPECT_EQ(shoot().ink().width, shadowed.ink().width + 4);
}

TEST(WideStage, EffectsGrowWithIt) {
    Canvas canvas(1280, 200);
    auto& field = canvas.put<TextField>({0, 0}, 200, 200, "H", white(80));
    const Rect bare = canvas.shoot().ink();
    field.style.glow = Glow{.color = kRed, .blur = 5};
    // The same blur reaches 6 pixels on each side here, where the smaller canvas of the other
    // tests has 3.
    EXPECT_NEAR(canvas.shoot().ink().width, bare.grown(6).width, 2);
}

TEST_F(Text, AtRestItIsAsSharpAsTextMadeInThatSize) {
    show("Level 7");
    const Shot native = shoot();
    for (const double scale : {0.25, 4.0}) {
        scene.disposeChildren();
        // Size and scale cancel out, so the text is as large as the native one. The fractional
        // position must be rounded to (60, 70) for the shots to be equal.
        auto& field = put<TextField>({60.3, 69.8}, 200 / scale, 100 / scale, "Level 7", white(kSize / scale));
        // A frame at another scale first leaves a painting of the wrong size, which must be
        // replaced once the field stands still. Two frames pass at the final scale before the
        // comparison.
        field.setScale(scale * 0.3);
        shoot();
        field.setScale(scale);
        shoot();
        shoot();
        EXPECT_TRUE(shoot() == native) << scale;
    }
}

TEST_F(Text, GrowingAndTurningPaintItOnlyAFewTimes) {
    TextField& field = show("Great!");
    std::size_t painted = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        // Grows from 0.025 to 1.5. Between paintings the picture made earlier has to be stretched,
        // and 5 paintings must do for all 120 frames.
        field.setScale(frame / 40.0);
        painted += paintedByOneFrame();
    }
    for (int frame = 1; frame <= 60; ++frame) {
        field.rotation = frame / 10.0;
        field.alpha = 1 - frame / 100.0;
        painted += paintedByOneFrame();
    }
    EXPECT_LE(painted, 5);
}

TEST_F(Text, OfALongTextOnlyWhatIsSeenIsPaintedAndItHasNoSeams) {
    std::string lines;
    for (int i = 0; i < 400; ++i) lines += "Hg|\n";
    TextField& field = show(lines);
    field.style.glow = Glow{.color = kRed};
    field.style.shadow = DropShadow{.color = kBlue};
    // Without this the 400 lines would be shrunk into a height of 100.
    field.fitHeightToText();
    field.y = -10 * kPitch;
    const Shot first = shoot();
    EXPECT_GT(first.count(kWhite), 1000);

    for (const int line : {13, 101, 390}) {
        field.y = -line * kPitch;
        EXPECT_TRUE(shoot() == first) << line;
        EXPECT_LE(renderer.statistics().textsPainted, 2);
    }
}

TEST_F(Text, ARunningCounterNeitherFillsTheGpuNorHarmsItsNeighbour) {
    show("Score");
    const Shot alone = shoot();
    auto& counter = put<TextField>({0, 0}, 320, 100, "", white(90));
    // Each frame shows a new number, so 400 paintings are made and dropped while "Score" keeps its
    // own.
    for (int score = 100'000; score < 100'400; ++score) {
        counter.setNumber(score);
        paintedByOneFrame();
    }
    counter.dispose();
    EXPECT_TRUE(shoot() == alone);
    EXPECT_GT(renderer.statistics().pagesOnGpu, 3);

    // Nothing new is painted in these frames, which gives the renderer time to let go of the pages
    // the counter filled. "Score" must stay intact without being painted again.
    for (int frame = 0; frame < 400; ++frame) ASSERT_EQ(paintedByOneFrame(), 0);
    EXPECT_TRUE(shoot() == alone);
    EXPECT_LE(renderer.statistics().pagesOnGpu, 3);
}

}  // namespace
}  // namespace quintara
