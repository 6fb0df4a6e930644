// A throwaway assets folder with one colour ramp, for the tests of the drawings and of the package.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/Files.h"

namespace quintara::packer {

// Pixels are packed as alpha, red, green and blue from the top byte down, so opaque red is
// 0xFFFF0000.
constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

class ArtFixture : public testing::Test {
protected:
    // The outline is the one green shade among blues, so a pixel tells whether it was the one
    // used.
    ArtFixture() {
        writeFile(
            art_ / "shared/ramps.xml",
            R"(<ramps><ramp name="sea" light="#00F" base="#00F" shade="#00F" outline="#0F0"/></ramps>)");
    }
    ~ArtFixture() override { fs::remove_all(root_); }

    /// Writes a drawing of 16 × 16 units.
    void draw(const fs::path& name, std::string_view content) const {
        writeFile(art_ / name,
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:art="urn:quintara:art" )"
                              R"(viewBox="0 0 16 16">{}</svg>)",
                              content));
    }

    // The job must throw a std::runtime_error whose text holds every mention; an exception of
    // another type passes through and fails the test by itself. The list must not be empty, as its
    // first entry is used in the failure message.
    static void expectFailure(const auto& job, std::initializer_list<std::string_view> mentions) {
        try {
            job();
            ADD_FAILURE() << "no failure, though expected one about " << *mentions.begin();
        } catch (const std::runtime_error& error) {
            for (auto mention : mentions)
                EXPECT_NE(std::string(error.what()).find(mention), std::string::npos) << error.what();
        }
    }

    // The process number keeps test programs running side by side out of each other's folder.
    const fs::path root_ = fs::temp_directory_path() / fmt::format("quintara-art-{}", getpid());
    // Must stay below root_, from which it is initialised.
    const fs::path art_ = root_ / "assets/art";
};

}  // namespace quintara::packer
