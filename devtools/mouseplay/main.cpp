// mouseplay --window ID --save FILE --level N
//
// Plays a level in the window of a real, running game, which must show the map of the saved file FILE. It
// tells the fish by their colours on the screen, moves the real mouse, and ends with status 0 when the
// saved file holds the win. It knows fish and oil slicks only, which is enough for the first levels.

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "game/consts/Prefs.h"
#include "game/screens/flow/LevelBeginScreen.h"
#include "game/screens/map/Levels.h"
#include "harness/Arguments.h"
#include "harness/FlowPlay.h"
#include "harness/LineChooser.h"
#include "mouseplay/GameWindow.h"

namespace quintara {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kGlance = 500ms;
constexpr auto kPatience = 240s;

struct Shade {
    double hue;  ///< Degrees.
    double saturation;
    double brightness;
};

Shade shadeAt(const Bitmap& picture, Point point) {
    const auto pixel = static_cast<std::size_t>(point.y) * picture.width + static_cast<std::size_t>(point.x);
    const auto channel = [&](int i) {
        return static_cast<unsigned char>(picture.pixels.at(4 * pixel + i)) / 255.0;
    };
    const double r = channel(0), g = channel(1), b = channel(2);
    const double high = std::max({r, g, b});
    const double hue = std::atan2(std::sqrt(3) * (g - b), 2 * r - g - b) / degrees(1);
    return {hue, high > 0 ? 1 - std::min({r, g, b}) / high : 0, high};
}

/// The colour that most of a cell's middle has; none where it is dim, as under a lesson's cover.
std::optional<AnimalType> fishAt(const Bitmap& picture, Point center, double cellSize) {
    constexpr std::pair<AnimalType, double> kHues[] = {{AnimalType::RED, 2},
                                                       {AnimalType::YELLOW, 45},
                                                       {AnimalType::PURPLE, 275},
                                                       {AnimalType::GREEN, 110},
                                                       {AnimalType::BLUE, 208}};
    constexpr int kReach = 5;  // Samples to each side.
    constexpr int kLeastVotes = 12;

    std::map<AnimalType, int> votes;
    for (int y = -kReach; y <= kReach; ++y) {
        for (int x = -kReach; x <= kReach; ++x) {
            const Shade shade =
                shadeAt(picture, center + Point{1.0 * x, 1.0 * y} * (0.22 * cellSize / kReach));
            if (shade.saturation < 0.5 || shade.brightness < 0.6) continue;
            for (const auto& [type, hue] : kHues) {
                if (std::abs(std::remainder(shade.hue - hue, 360)) < 20) ++votes[type];
            }
        }
    }
    const auto most = std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; });
    return most != votes.end() && most->second >= kLeastVotes ? std::optional(most->first) : std::nullopt;
}

/// Where things are, learnt by walking the same road in a game of our own on a stage of the same size.
struct Layout {
    Point icon;
    Point playButton;
    PlayView board;
};

class MousePlayer {
public:
    MousePlayer(unsigned long window, std::filesystem::path save, int level)
        : window_(window), save_(std::move(save)), level_(level) {}

    void winLevel() {
        const Layout layout = rehearse();
        const auto savedAt = std::filesystem::last_write_time(save_);
        const int energy = savedPlayer().getInt("life");

        // A tap too early meets the splash, or a panel that is not ready. The saved file tells when one took.
        repeatUntil([&] { return std::filesystem::last_write_time(save_) != savedAt; },
                    [&] { window_.stroke({layout.icon}); });
        repeatUntil([&] { return savedPlayer().getInt("life") < energy; },
                    [&] { window_.stroke({layout.playButton}); });
        repeatUntil([&] { return savedLevel().getInt("highScore") > 0; },
                    [&] { moveIfSettled(layout.board); });
        fmt::print("Level {} won with {} points and {} stars\n", level_, savedLevel().get("highScore"),
                   savedLevel().get("star"));
    }

private:
    std::string savedText() const { return **Folder(save_.parent_path()).read(save_.filename()); }
    Xml savedPlayer() const { return Xml::parse(savedText())->child("player"); }
    Xml savedLevel() const { return savedPlayer().find("level", "num", std::to_string(level_)); }

    Layout rehearse() const {
        const Bitmap picture = window_.look();
        GameDriver game(Screen{picture.width, picture.height});
        if (!game.storage.write(Prefs::prefsFileName, savedText()))
            throw std::runtime_error("No room to rehearse");
        game.start();

        const Point icon = game.centerOf(*game.main().levelsScreen->getLevelIcon(level_));
        game.tap(icon);
        game.wait(1);
        return {icon, game.centerOf(*game.main().gameBeginScreen->playBtn), viewOf(game)};
    }

    void repeatUntil(const std::function<bool()>& done, const std::function<void()>& act) const {
        for (const auto start = Clock::now(); !done(); std::this_thread::sleep_for(kGlance)) {
            if (Clock::now() - start > kPatience) throw std::runtime_error("The game does not get on");
            act();
        }
    }

    void moveIfSettled(PlayView board) {
        const Bitmap picture = window_.look();
        const double cellSize = board.at(1, 0).center.x - board.at(0, 0).center.x;
        std::vector<std::optional<AnimalType>> fish;
        for (PlayView::Cell& cell : board.cells) {
            cell.fish = fish.emplace_back(fishAt(picture, cell.center, cellSize));
            cell.oil =
                cell.oil && shadeAt(picture, cell.center + Point{0.3, 0.36} * cellSize).brightness < 0.6;
        }
        if (fish != std::exchange(lastSeen_, fish)) return;

        std::vector<Point> points;
        for (const int index : chooser_.choose(board)) points.push_back(board.cells[index].center);
        if (!points.empty()) window_.stroke(points);
        lastSeen_.clear();
    }

    GameWindow window_;
    std::filesystem::path save_;
    int level_;
    LineChooser chooser_{Skill::Good, 1};
    std::vector<std::optional<AnimalType>> lastSeen_;
};

}  // namespace
}  // namespace quintara

int main(int argc, char** argv) {
    using namespace quintara;
    unsigned long window = 0;
    std::string save;
    int level = 1;
    const bool understood = readOptions(argc, argv, [&](std::string_view name, std::string_view value) {
        if (name == "--save") return !(save = value).empty();
        return name == "--window" ? readNumber(value, window) : name == "--level" && readNumber(value, level);
    });
    if (!understood || window == 0 || save.empty()) {
        fmt::print(stderr, "usage: mouseplay --window ID --save FILE [--level N]\n");
        return 2;
    }
    try {
        MousePlayer(window, save, level).winLevel();
    } catch (const std::exception& error) {
        fmt::print(stderr, "mouseplay: {}\n", error.what());
        return 1;
    }
}
