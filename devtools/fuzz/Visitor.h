#pragma once

#include "harness/GameDriver.h"

namespace quintara {

/// A player in a hurry, who looks at everything and plays a little. Its frames are long, it opens screens
/// without looking for their buttons, and whatever it sees is laid out and batched as for drawing.
///
/// It throws std::runtime_error when the game does not go on.
class Visitor : public GameDriver {
public:
    Visitor();

    /// Starts the game, up to the map.
    void arrive();
    /// Lets the answers come in that the game waits for.
    void awaitAnswers();
    /// From the map and back to it: opens each dialog, and buys what it sells.
    void seeDialogs();
    /// From the map and back to it: buys a fish and a decoration.
    void seeAquarium();
    /// From the map: plays a few lines and boosters, and follows the level to its end if that comes.
    void playLevel(int level);
    /// Quits, and checks that the game can read what it has saved.
    void leave();

private:
    void hurry(double seconds);
    void hurryUntil(const std::function<bool()>& condition, const char* awaited);
    void look();
    /// Does nothing where the object is missing or covered.
    void tapIfThere(const DisplayObject* object);
    void tapAnyButton();
    void playLines();

    Random whim_{1};
};

}  // namespace quintara
