/*
 * Plays the game by dice: act picks a line on the board, a tap, a drag or an event from the world,
 * and shake repeats it until the tally has enough touches. Most touches begin with press and end
 * with lift, which also has the tally look, the rules checked and time passed. pass cuts waiting
 * into frames. launch, awaitLine and goHome throw after a limit, so that a hang ends as an error.
 * The choices made here share one Dice, so an added or dropped draw changes what a seed does from
 * there on.
 */
#include "monkey/Monkey.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/screens/level/Game.h"
#include "game/screens/level/MoveSearch.h"
#include "monkey/Starts.h"
#include "monkey/Targets.h"
#include "platform/desktop/MainLoop.h"

namespace quintara {
namespace {

constexpr double kLongFrame = MainLoop::kLongestFrameSeconds;
constexpr double kShareOfFramesBatched = 0.004;
constexpr double kShareOfTouchesHeld = 0.04;
constexpr double kShareOfTapsAimed = 0.85;
constexpr double kShareOfMoodsChanged = 0.004;

/// Far more than the longest start-up, and than the longest end sequence of a level.
constexpr double kStuckSeconds = 600;
/// Random taps on buttons find the map in a few dozen, from anywhere.
constexpr int kMostTapsHome = 3000;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kYear = 365 * 24 * kHour;

/// From the moment when the splash begins to fade.
bool hasScreens(const GameDriver& game) {
    return !game.stage().engineLayer().children().empty() && game.main().currentScreen != Screens::NONE;
}

}  // namespace

// The order of the members in the class matters: someScreen draws from dice_ before game_ is
// built, and platform_ is handed internet_, which is declared before it.
Monkey::Monkey(std::uint64_t seed, Tally& tally)
    : tally_(tally),
      dice_(seed),
      game_(someScreen(dice_), ~seed),
      platform_{game_.settings, game_.device, game_.random,    game_.package,     game_.storage, game_.audio,
                game_.network,  game_.ads,    game_.analytics, game_.credentials, internet_},
      chooser_(Skill::Good, seed + 1) {
    // The share is still 0 while shake prepares the player and launches, as only changeMood raises
    // it, so disk trouble starts after the first start-up.
    game_.fileSystem.fails = [this](std::string_view /*call*/) {
        const bool fails = dice_.chance(diskTrouble_);
        if (fails) tally_.count("failed disk calls");
        return fails;
    };
}

// Members die in reverse order, internet_ before game_, but the game has to end while its network
// still stands. Hence the kill here, before any member goes.
Monkey::~Monkey() {
    game_.kill();
}

void Monkey::shake(long touches) {
    prepareSomePlayer(game_, dice_);
    launch();
    changeMood();
    while (tally_["touches"] < touches) {
        if (dice_.chance(kShareOfMoodsChanged)) changeMood();
        act();
    }
    goHome();
    rules_.checkSavedFile();
}

void Monkey::act() {
    if (isBoardOnTop() && dice_.chance(keenness_)) return drawLine();

    // Each share applies to what the rows before it left over: 0.999 x 0.999 x 0.96 x 0.9 leaves
    // about 0.86 for a tap.
    constexpr std::pair<double, void (Monkey::*)()> kSeldom[] = {{0.001, &Monkey::restart},
                                                                 {0.001, &Monkey::goHome},
                                                                 {0.04, &Monkey::interrupt},
                                                                 {0.1, &Monkey::drag}};
    for (const auto& [share, deed] : kSeldom) {
        if (dice_.chance(share)) return (this->*deed)();
    }
    tap();
}

void Monkey::changeMood() {
    keenness_ = dice_.oneOf({0.1, 0.5, 0.85, 0.97});
    clumsy_ = dice_.chance(0.3);
    diskTrouble_ = dice_.chance(0.1) ? 0.2 : 0;
    internet_.change();
}

// The finger.

void Monkey::tap() {
    tally_.count("taps");
    press(someTarget());
    lift();
}

void Monkey::drag() {
    tally_.count("drags");
    press(dice_.chance(0.5) ? someTarget() : somewhere());
    for (int legs = 1 + dice_.upTo(3); legs > 0; --legs) {
        game_.moveTo(somewhere());
        if (dice_.chance(0.5)) frame(GameDriver::kFrameSeconds);
    }
    lift();
}

void Monkey::drawLine() {
    std::vector<Point> line = awaitLine();
    if (line.empty()) return;
    tally_.count("lines");
    // Keeps only the first points. A line shorter than kShortestLine would be padded with default
    // points instead, so the chooser must not offer one.
    if (clumsy_) line.resize(kShortestLine);
    if (dice_.chance(0.1)) line.push_back(dice_.oneOf(line));
    press(line.front());
    for (const Point point : line) {
        game_.moveTo(point);
        if (dice_.chance(0.005)) interrupt();
    }
    lift();
}

void Monkey::press(Point point) {
    tally_.count("touches");
    game_.press(point);
}

void Monkey::lift() {
    if (dice_.chance(kShareOfTouchesHeld)) {
        tally_.count("holds");
        interrupt();
        idle();
    }
    game_.release();
    tally_.look(game_);
    rules_.check();
    // Sometimes the next touch comes within the same frame.
    pass(dice_.oneOf({0.0, GameDriver::kFrameSeconds, kLongFrame, kLongFrame, 3 * kLongFrame}));
}

Point Monkey::somewhere() {
    // Drawn in a statement of its own, since C++ leaves the order of argument evaluation open, and
    // two draws in one call could swap across and down.
    const double across = dice_.between(-0.05, 1.05);
    return game_.stage().localBounds().at(across, dice_.between(-0.05, 1.05));
}

Point Monkey::someTarget() {
    const auto target =
        dice_.chance(kShareOfTapsAimed) ? findTarget(game_, dice_, Aim::Controls) : std::nullopt;
    return target ? *target : somewhere();
}

// The world.

void Monkey::interrupt() {
    (this->*dice_.oneOf({&Monkey::idle, &Monkey::dawdle, &Monkey::turnWheel, &Monkey::pressBackKey,
                         &Monkey::leaveForAWhile, &Monkey::jumpClock}))();
    rules_.check();
}

void Monkey::turnWheel() {
    tally_.count("wheel turns");
    const Point pointer = somewhere();
    game_.application().wheel(pointer.x, pointer.y, dice_.between(-20, 20));
}

void Monkey::pressBackKey() {
    tally_.count("back keys");
    game_.application().backKey();
}

void Monkey::leaveForAWhile() {
    tally_.count("backgroundings");
    game_.background(dice_.oneOf({0.0, 5.0, 20 * kMinute, 3 * kHour, -kHour}));
}

void Monkey::jumpClock() {
    tally_.count("clock jumps");
    const double reach = dice_.chance(0.02) ? kYear : dice_.oneOf({kMinute, kHour});
    // With a reach of an hour the clock moves by anything from 1800 seconds back to 3600 ahead.
    game_.device.unixSeconds += dice_.between(-0.5, 1) * reach;
}

void Monkey::restart() {
    // No lift follows, so the game may end with the finger still down.
    if (dice_.chance(0.3)) press(someTarget());
    const bool inGoodOrder = dice_.chance(0.5);
    tally_.count(inGoodOrder ? "restarts" : "kills");
    inGoodOrder ? game_.quit() : game_.kill();
    rules_.checkSavedFile();
    launch();
}

void Monkey::launch() {
    renderer_.emplace();
    game_.launchOn(platform_);
    // Goes to the driver directly, since pass would run the rules, and they demand a base screen,
    // which may not be there yet.
    for (double seconds = 0; !hasScreens(game_); seconds += kLongFrame) {
        if (seconds > kStuckSeconds) throw std::runtime_error("The game does not start");
        if (dice_.chance(0.1)) game_.tap(somewhere());
        if (dice_.chance(0.05)) leaveForAWhile();
        game_.frame(kLongFrame);
    }
}

// Time.

void Monkey::frame(double seconds) {
    tally_.count("frames");
    game_.frame(seconds);
    if (dice_.chance(kShareOfFramesBatched)) {
        tally_.count("frames batched");
        renderer_->batch(game_.stage());
    }
    tally_.look(game_);
}

void Monkey::pass(double seconds) {
    // A remainder of less than half a normal frame is dropped, so rounding adds no sliver of a
    // frame, and a zero or negative time only checks the rules.
    for (; seconds > GameDriver::kFrameSeconds / 2; seconds -= kLongFrame)
        frame(std::min(seconds, kLongFrame));
    rules_.check();
}

void Monkey::idle() {
    pass(dice_.next() * (dice_.chance(0.1) ? 20 : 2));
}

void Monkey::dawdle() {
    if (!isBoardOnTop()) return;
    const int left = game_.main().gameScreen->timeLeft;
    // With 30 seconds left this passes 27 to 32, stopping just short of the end or running past
    // it.
    if (left > 0 && dice_.chance(0.5)) pass(std::min(left - dice_.between(-2, 3), kStuckSeconds));
}

// The two searches for a dead end.

bool Monkey::isBoardOnTop() const {
    const Main& main = game_.main();
    return main.gameScreen && main.children().size() == 1;
}

std::vector<Point> Monkey::awaitLine() {
    tally_.count("waits for the board");
    constexpr double kGlanceSeconds = 0.3;
    for (double seconds = 0; isBoardOnTop(); seconds += kGlanceSeconds) {
        const PlayView view = game_.main().gameScreen->view();
        std::vector<Point> line;
        if (view.inputOn) {
            for (const int cell : chooser_.choose(view)) line.push_back(view.cells[cell].center);
        }
        if (!line.empty()) return line;
        // At 0.3 seconds a glance this takes some 2000 glances. The last view decides the message:
        // input on without a line, or input still off.
        if (seconds > kStuckSeconds) {
            throw std::runtime_error(fmt::format("The board of level {} {}", game_.main().currentLevel,
                                                 view.inputOn ? "offers no line" : "never gives input back"));
        }
        pass(kGlanceSeconds);
    }
    return {};
}

void Monkey::goHome() {
    tally_.count("ways home");
    // A level that hangs could still be left by its pause button.
    awaitLine();
    const Main& main = game_.main();
    // The map must be there with nothing over it. Only Buttons are aimed at, and a random spot
    // serves when none can be reached.
    for (int taps = 0; !main.levelsScreen || main.children().size() > 1; ++taps) {
        if (taps == kMostTapsHome) throw std::runtime_error("No way leads from this screen to the map");
        press(findTarget(game_, dice_, Aim::Buttons).value_or(somewhere()));
        lift();
    }
}

}  // namespace quintara
