/*
 * Writes small drawings into a throwaway folder, runs them through the library and the reader, and
 * compares single pixels of the rendered regions with flat colours. Problems found while reading
 * are gathered and thrown together before anything is rendered, which is how the test of mistakes
 * gets its messages. The blending of keyframe texts is also checked alone, without a drawing.
 */
#include <algorithm>

#include "ArtFixture.h"
#include "art/Artwork.h"
#include "art/Keyframes.h"

namespace quintara::packer {
namespace {

class Drawings : public ArtFixture {
protected:
    /// Every frame of every output of a drawing, by region name.
    std::map<std::string, Image> render(std::string_view content) const {
        // The same file is written anew on each call, so the library is created afresh as well and
        // cannot hold on to an earlier drawing.
        draw("subject.svg", content);
        Library library(art_);
        Problems problems;
        const auto artworks = readArtworks(library, std::array{art_ / "subject.svg"}, problems);
        problems.throwIfAny();
        std::map<std::string, Image> regions;
        // Should two outputs share a region name, emplace keeps the first.
        for (const Artwork& artwork : artworks) {
            for (int i = 0; i < artwork.frames; ++i)
                regions.emplace(artwork.regionName(i), artwork.render(i));
        }
        return regions;
    }
};

TEST_F(Drawings, APartBringsItsDefinitionsAndSeesItsUsersVariables) {
    // The fill reaches its colour through a second gradient, so both definitions have to come
    // along with the part. The unused rectangle names a variable nobody sets, which would be an
    // error if it were brought along too.
    draw("shared/parts.svg", R"svg(
        <defs>
          <linearGradient id="parts-stops"><stop stop-color="#F00"/></linearGradient>
          <linearGradient id="parts-fill" href="#parts-stops"/>
          <rect id="parts-unused" fill="{unset}"/>
        </defs>
        <g id="bar">
          <rect width="4" height="4" fill="url(#parts-fill)"/>
          <rect x="4" width="4" height="4" fill="{tip|{ramp.outline}}"/>
          <g transform="translate(8 0)"><art:slot/></g>
        </g>)svg");
    // The first use gives no tip and gets the ramp's green outline, while its child fills the
    // slot. The second sets the tip to the ramp's blue base and leaves the slot empty.
    const Image image = render(R"svg(
        <art:picture name="p" width="16" ramp="sea"/>
        <defs><rect id="own" width="4" height="4" fill="url(#{ramp}-round)"/></defs>
        <art:use href="shared/parts.svg#bar"><art:use href="#own"/></art:use>
        <art:use href="shared/parts.svg#bar" transform="translate(0 8)" tip="{sea.base}"/>)svg")
                            .at("p");

    // One unit is one pixel here: the bars begin at x 0 and 4 and the slot at 8, so x 1, 5 and 9
    // lie inside them. The second use is eight rows lower.
    EXPECT_EQ((std::array{image.at(1, 1), image.at(5, 1), image.at(9, 1)}),
              (std::array{kRed, kGreen, kBlue}));
    EXPECT_EQ((std::array{image.at(1, 9), image.at(5, 9), image.at(9, 9)}),
              (std::array{kRed, kBlue, kClear}));
}

TEST_F(Drawings, OutputsOfOneDrawingDifferInWhatTheyShow) {
    const auto regions = render(R"(
        <art:picture name="plain" width="32" pressed="down"/>
        <art:picture name="other" width="16" viewBox="0 0 16 4" hide="a" show="b" colour="#0F0"/>
        <rect id="a" width="16" height="16" fill="#F00"/>
        <rect id="b" width="8" height="16" fill="{colour}" display="none"/>)");

    // At width 32 a unit covers two pixels, so row 31 is the last one and the red must reach it.
    EXPECT_EQ(regions.at("plain").at(4, 31), kRed);
    // A view box of 16 by 4 at width 16 gives a height of 4.
    EXPECT_EQ(regions.at("other").height, 4);
    EXPECT_EQ(regions.at("other").at(4, 2), kGreen);
    EXPECT_EQ(regions.at("other").at(12, 2), kClear);
    EXPECT_EQ(regions.at("down").at(16, 16) >> 24, 0xFFU);
    // The pixel is known to be opaque, so a value below 0xFFE00000 means a red below 0xE0.
    EXPECT_LT(regions.at("down").at(16, 16), 0xFFE00000) << "darker";
    // The pressed picture is drawn smaller, which leaves the left edge more than half transparent.
    EXPECT_LT(regions.at("down").at(0, 16) >> 24, 0x80U) << "pushed in";
}

TEST_F(Drawings, FramesShowTheirMomentsInsideTheElementsOwnTransform) {
    const auto regions = render(R"svg(
        <art:motion id="slide">
          <art:animate group="dot" translate="0: 0 0; 1: 6 0" ease="linear" phase="{late|0}"/>
        </art:motion>
        <art:sequence prefix="loop" width="16" frames="3"><art:use href="#slide"/></art:sequence>
        <art:sequence prefix="once" width="16" frames="3" once="true"><art:use href="#slide"/></art:sequence>
        <art:sequence prefix="late" width="16" frames="3"><art:use href="#slide" late="0.5"/></art:sequence>
        <art:picture name="turned" width="16"><art:animate group="dot" rotate="180" pivot="2 0.5"/></art:picture>
        <art:picture name="gone" width="16"><art:animate group="dot" scale="0"/></art:picture>
        <rect id="dot" transform="scale(2)" width="1" height="1" fill="#F00"/>)svg");

    // The dot's own scale doubles its moves. The loop's frames lie at 0, 1/3 and 2/3, so the
    // second moves by 2 units, or 4 pixels; with once they lie at 0, 1/2 and 1. A phase of 0.5
    // takes the third frame to 7/6, which wraps to 1/6 and gives 2 pixels. Turning by 180 degrees
    // about x 2 maps 0 to 1 onto 3 to 4, so the edge is at 6.
    const std::pair<const char*, int> kLeftEdges[] = {{"loop0001", 0}, {"loop0002", 4},  {"loop0003", 8},
                                                      {"once0002", 6}, {"once0003", 12}, {"late0001", 6},
                                                      {"late0003", 2}, {"turned", 6},    {"gone", 16 * 16}};
    for (auto [name, edge] : kLeftEdges) {
        const auto& pixels = regions.at(name).pixels;
        // The first red pixel lies in the top row, so its index is its x. Without any red the
        // search ends at 256, the size of the picture.
        EXPECT_EQ(std::ranges::find(pixels, kRed) - pixels.begin(), edge) << name;
    }
}

TEST(KeyframesTest, BlendsTheNumbersAndColoursOfAnyText) {
    // At a quarter of the time, smooth gives 3t² - 2t³ = 0.15625, which is 5 of 32; in gives t² =
    // 0.0625, so 2; out gives 1 - 0.75² = 0.4375, so 14. Times outside the keys take the nearest
    // key's value. In the path, -2 and 6 meet at 2, which needs the space from the second text to
    // stay apart from 15.
    const std::tuple<const char*, const char*, double, const char*> kCases[] = {
        {"0: 0; 1: 32", "smooth", 0.25, "5"},
        {"0: 0; 1: 32", "in", 0.25, "2"},
        {"0: 0; 1: 32", "out", 0.25, "14"},
        {"0: 0; 0.5: 8; 1: 32", "step", 0.9, "8"},
        {"0.4: 3; 0.6: 7;", "linear", 0.1, "3"},
        {"0.4: 3; 0.6: 7;", "linear", 0.9, "7"},
        {"0: M10-2L.5,4z; 1: M20 6L1.5,8z", "linear", 0.5, "M15 2L1,6z"},
        {"0: #00FF10; 1: #20FF30", "linear", 0.5, "#10FF20"},
    };
    for (auto [keys, ease, time, expected] : kCases)
        EXPECT_EQ(Keyframes(keys, ease).textAt(time), expected) << keys;
}

TEST_F(Drawings, AMistakeIsReportedWithItsFileAndCulprit) {
    const std::tuple<const char*, const char*, const char*> kCases[] = {
        {"", R"(<rect fill="{sea.lite}"/>)", "{sea.lite}"},
        {"", R"svg(<rect fill="url(#nothing)"/>)svg", "#nothing"},
        {"", R"(<art:use href="lost.svg#eye"/>)", "lost.svg#eye"},
        {"", R"(<g id="loop"><art:use href="#loop"/></g>)", "uses itself"},
        {"", "\n\n<g>", "subject.svg:3"},
        {R"(<art:animate group="fin" rotate="1"/>)", "", "\"fin\""},
        {R"(<art:animate group="a" rotat="1"/>)", R"(<g id="a"/>)", "\"rotat\""},
        {R"(<art:animate group="a" rotate="0.5: 1; 0.2: 2"/>)", R"(<g id="a"/>)", "do not rise"},
        {R"(<art:animate group="a" attribute="d" values="0: M0 0; 1: M0 0 1 1"/>)", R"(<path id="a"/>)",
         "cannot blend"},
    };
    for (auto [animation, body, culprit] : kCases) {
        const auto content = fmt::format(
            R"(<art:sequence prefix="s" width="8" frames="2">{}</art:sequence>{})", animation, body);
        // The file name is demanded beside the culprit, since the name of an element alone would
        // not say which drawing to open.
        expectFailure([&] { render(content); }, {culprit, "subject.svg"});
    }
}

}  // namespace
}  // namespace quintara::packer
