#pragma once

#include "game/screens/level/Board.h"
#include "game/screens/level/Goal.h"

namespace quintara {

/// Takes every score of a level. The points count at once and show in a popup; when that ends, the score
/// text, the three stars and the score goal catch up.
class Scoring {
public:
    Scoring(Sprite& screen, const Hud& hud, const LevelFile& file, PlayState& state, Board& board,
            Goal& goal);

    void showRowScore(int score, const Row& row);

private:
    struct Star {
        Sprite* fill = nullptr;  ///< Clipped from above.
        Handle filling;
        bool sounded = false;
    };

    void addStars(Sprite& screen, const Rect& limitPanel);
    void removeScoreTextfield(TextField& popup);
    void refreshScore();
    void refreshStars();
    void fillStar(Star& star, double share) const;

    const LevelFile& file_;
    PlayState& state_;
    Board& board_;
    Goal& goal_;
    TextField& scoreTextfield_;
    Handle counting_;
    std::array<Star, 3> stars_;
    double starHeight_;
};

}  // namespace quintara
