/*
 * Builds packages from small SVG drawings and reads back what was written. The tests that draw go
 * through build(), which hands buildPackage the assets, the list of wanted art and a cache folder;
 * the atlas picture is then decoded to pixels and checked against its XML description or against
 * known colours. The last test skips the drawings and gives makePage ready-made tiles.
 */
#include "package/Package.h"

#include <astcenc.h>

#include "ArtFixture.h"
#include "package/Page.h"

namespace quintara::packer {
namespace {

using Kind = Artwork::Kind;

// Turns an ASTC file into pixels that compare directly with 0xAARRGGBB numbers. After the
// signature and the 4x4x1 block size, the header gives each side in three bytes, low byte first;
// the third is not read, so a side must stay below 65536.
Image decodeAstc(const std::string& file) {
    constexpr std::size_t kHeaderBytes = 16;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    EXPECT_EQ(file.substr(0, 7), "\x13\xAB\xA1\x5C\4\4\1");
    Image image(bytes[7] | bytes[8] << 8, bytes[10] | bytes[11] << 8);
    // A 4x4 block takes 16 bytes, one per pixel, so with sides in whole blocks the body is as long
    // as the pixel count.
    EXPECT_EQ(file.size(), kHeaderBytes + image.pixels.size());

    astcenc_config config;
    astcenc_config_init(ASTCENC_PRF_LDR, 4, 4, 1, ASTCENC_PRE_FAST, 0, &config);
    astcenc_context* context = nullptr;
    astcenc_context_alloc(&config, 1, &context);
    void* pixels = image.pixels.data();
    astcenc_image output{unsigned(image.width), unsigned(image.height), 1, ASTCENC_TYPE_U8, &pixels};
    // Blue lands in the first byte and alpha in the last, which a little-endian machine reads as
    // 0xAARRGGBB.
    const astcenc_swizzle toBgra{ASTCENC_SWZ_B, ASTCENC_SWZ_G, ASTCENC_SWZ_R, ASTCENC_SWZ_A};
    astcenc_decompress_image(context, bytes + kHeaderBytes, file.size() - kHeaderBytes, &output, &toBgra, 0);
    astcenc_context_free(context);
    return image;
}

class Packing : public ArtFixture {
protected:
    void drawSquare(const std::string& name, std::string_view fill, int width = 16) const {
        draw(name + ".svg",
             fmt::format(R"(<art:picture name="{}" width="{}"/><rect width="16" height="16" fill="{}"/>)",
                         name, width, fill));
    }

    void build(std::vector<Wanted> wanted, std::size_t budget = 1'000'000) const {
        buildPackage({root_ / "assets", package_, Cache(cache_), Cache(cache_), std::move(wanted), budget});
    }

    const fs::path package_ = root_ / "package";
    const fs::path cache_ = root_ / "cache";
};

TEST_F(Packing, EveryRegionKeepsItsColourToBeyondItsEdges) {
    std::vector<Wanted> wanted;
    std::map<std::string, std::uint32_t> colours;
    for (int i = 1; i <= 40; ++i) {
        const std::string name = fmt::format("square{}", i);
        // No channel carries into the next: the last i, 40, gives 240, 160 and 80, which is
        // #F0A050.
        colours[name] = 0xFF000000 | i * 0x060402;
        // Widths jump about between 1 and 60, such as 56 for i = 8 and 2 for i = 9. None is 0,
        // since 61 is prime and i stays below it.
        drawSquare(name, fmt::format("#{:06X}", colours[name] & 0xFFFFFF), i * 7 % 61);
        wanted.push_back({Kind::Picture, name, 3});
    }
    build(wanted);

    const Image page = decodeAstc(readFile(package_ / "atfs/tex3.atf"));
    pugi::xml_document description;
    description.load_file((package_ / "atfs/tex3.xml").c_str());
    const pugi::xml_node atlas = description.child("atlas");
    EXPECT_EQ(atlas.attribute("width").as_int(), page.width);
    EXPECT_EQ(atlas.attribute("height").as_int(), page.height);
    EXPECT_EQ(std::distance(atlas.begin(), atlas.end()), std::ssize(wanted));
    for (pugi::xml_node region : atlas) {
        const auto number = [&](const char* name) { return region.attribute(name).as_int(); };
        const std::string name = region.attribute("name").value();
        // Both loops go one pixel past each edge, because smoothed drawing reads there too and a
        // neighbour's colour would show as a fringe.
        for (int y = -1; y <= number("fullHeight"); ++y) {
            for (int x = -1; x <= number("fullWidth"); ++x) {
                ASSERT_EQ(page.at(number("x") + x, number("y") + y), colours.at(name)) << name;
            }
        }
    }
}

TEST_F(Packing, MarginsAreTrimmedAndAlphaIsPremultiplied) {
    draw("dot.svg", R"(<art:picture name="dot" width="64" viewBox="0 0 64 48"/>
                       <rect x="20" y="8" width="17" height="13" fill="#F00" opacity="0.4"/>)");
    build({{Kind::Picture, "dot", 1}});

    const std::string description = readFile(package_ / "atfs/tex1.xml");
    // The rectangle spans 20 to 37 across and 8 to 21 down. One clear pixel stays on each side, so
    // left is 20 - 1 = 19, top 8 - 1 = 7, width 17 + 2 = 19 and height 13 + 2 = 15.
    EXPECT_NE(description.find(
                  R"(x="2" y="2" width="19" height="15" left="19" top="7" fullWidth="64" fullHeight="48")"),
              std::string::npos)
        << description;
    const Image page = decodeAstc(readFile(package_ / "atfs/tex1.atf"));
    // 2 + 19 + 2 = 23 and 2 + 15 + 2 = 19, each rounded up to whole 4x4 blocks.
    EXPECT_EQ(std::pair(page.width, page.height), std::pair(24, 20));
    // Opacity 0.4 gives alpha 0.4 * 255 = 102 = 0x66, and full red multiplied by it is 0x66 as
    // well.
    EXPECT_EQ(page.at(10, 10), 0x66660000U);
    EXPECT_EQ(page.at(2, 10), kClear);
}

TEST_F(Packing, OnlyWhatChangedIsMadeAgainAndTheBytesAreThoseOfAColdBuild) {
    const std::vector<Wanted> wanted{{Kind::Picture, "user", 1}, {Kind::Picture, "other", 1}};
    drawSquare("other", "#00F");
    draw("user.svg", R"(<art:picture name="user" width="40"/><art:use href="parts.svg#ball"/>)");
    draw("parts.svg", R"(<circle id="ball" r="9" fill="#F00"/>)");
    writeFile(root_ / "assets/levels/old.xml", "old");
    build(wanted);
    const std::string before = readFile(package_ / "atfs/tex1.atf");

    // user.svg stays as it was and only the file it refers to changes, so a cache keyed on
    // user.svg alone would bring back the red ball.
    draw("parts.svg", R"(<circle id="ball" r="9" fill="#0F0"/>)");
    fs::rename(root_ / "assets/levels/old.xml", root_ / "assets/levels/new.xml");
    build(wanted);
    const std::string after = readFile(package_ / "atfs/tex1.atf");
    EXPECT_TRUE(after != before);
    EXPECT_EQ(filesBelow(cache_).size(), 3U);
    EXPECT_EQ(filesBelow(package_ / "levels"), std::vector{package_ / "levels/new.xml"});

    fs::remove_all(cache_);
    fs::remove_all(package_);
    build(wanted);
    EXPECT_TRUE(readFile(package_ / "atfs/tex1.atf") == after);
}

TEST_F(Packing, RefusesArtThatDoesNotMatchTheList) {
    drawSquare("crab", "#F00");
    draw("walk.svg", R"(<art:sequence prefix="crab" width="8" frames="2"/>)");
    const Wanted picture{Kind::Picture, "crab", 1};
    const Wanted sequence{Kind::Sequence, "crab", 2};

    expectFailure([&] { build({picture, sequence, {Kind::Picture, "eel", 1}}); }, {"no drawing", "\"eel\""});
    expectFailure([&] { build({picture}); }, {"does not ask", "walk.svg"});
    // On one page the prefix "crab" also covers the picture "crab". With the sequence on page 2
    // the same two are accepted, as the build without a failure below shows.
    expectFailure([&] { build({picture, {Kind::Sequence, "crab", 1}}); }, {"catches \"crab\"", "walk.svg"});
    expectFailure([&] { build({picture, sequence}, 100); }, {"together", "page 2"});
    // The refusals above must come before the package folder is made.
    EXPECT_FALSE(fs::exists(package_));
    build({picture, sequence});

    draw("twin.svg", R"(<art:picture name="crab" width="8"/>)");
    expectFailure([&] { build({picture, sequence}); }, {"already", "twin.svg", "crab.svg"});
}

TEST_F(Packing, APageFillsToItsLimitAndNoFurther) {
    const auto tile = [](const char* name, int side) {
        Tile made{name, side, side, {0, 0, side, side}};
        made.blocks.resize(made.columns() * made.rows() * kBlockBytes);
        return made;
    };
    // Half the side less padding at both ends: four such tiles fill the page two by two, so even a
    // 1x1 tile is then one too many.
    std::vector<Tile> tiles(4, tile("quarter", kLongestPageSide / 2 - 2 * kPadding));
    EXPECT_NE(makePage(tiles).description.find(R"(<atlas width="4096" height="4096">)"), std::string::npos);
    tiles.push_back(tile("straw", 1));
    expectFailure([&] { makePage(tiles); }, {"straw"});
}

}  // namespace
}  // namespace quintara::packer
