#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "harness/LineChooser.h"
#include "monkey/Internet.h"
#include "monkey/Rules.h"

namespace quintara {

/// One round of shaking: one device with one saved game, and whatever a player and the world may do to it,
/// in an order that depends on the seed alone.
class Monkey {
public:
    Monkey(std::uint64_t seed, Tally& tally);
    ~Monkey();

    /// Goes on until the tally has `touches` in all, and then back to the map. What it finds wrong, it throws
    /// as std::runtime_error.
    void shake(long touches);

    const GameDriver& game() const { return game_; }

private:
    void act();
    void changeMood();

    // The finger.
    void tap();
    void drag();
    void drawLine();
    void press(Point point);
    /// Now and then only after the world has moved on under the finger.
    void lift();
    Point somewhere();
    Point someTarget();

    // The world.
    void interrupt();
    void turnWheel();
    void pressBackKey();
    void leaveForAWhile();
    void jumpClock();
    void restart();
    void launch();

    // Time.
    void frame(double seconds);
    void pass(double seconds);
    void idle();
    /// Lets the clock of a time level run down to its last seconds.
    void dawdle();

    // The two searches for a dead end.
    bool isBoardOnTop() const;
    /// Waits until the board offers a line, or answers none once the play is over or covered.
    std::vector<Point> awaitLine();
    void goHome();

    Tally& tally_;
    Dice dice_;
    GameDriver game_;
    Internet internet_{game_, dice_, tally_};
    const Platform platform_;
    Rules rules_{game_, tally_};
    LineChooser chooser_;
    std::optional<Renderer> renderer_;

    bool clumsy_ = false;     ///< Draws only the shortest lines, and so loses.
    double keenness_ = 0;     ///< The share of what it does on a board that is a proper move.
    double diskTrouble_ = 0;  ///< The share of the calls to the disk that fail.
};

}  // namespace quintara
