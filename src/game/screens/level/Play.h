#pragma once

#include "game/screens/level/EndSequence.h"
#include "game/screens/level/LineDrawing.h"
#include "game/screens/level/PlayView.h"

namespace quintara {

/// One play of one level: builds all that takes part in it, starts it, hands out the touches, and judges
/// when it has run out. Each member knows only those declared before it.
///
/// Every callback of theirs is owned by the screen or by something on it, and so ends with the screen.
class Play {
public:
    Play(Sprite& screen, PlayState& state, int level, LevelFile file, double backgroundHeight);

    /// Writes the goal and the booster locks into the pre-level panel.
    void setUpPanel(LevelBeginScreen& panel) const;
    void start();
    void showMessages();
    PlayView view() const;

    Limit& limit() { return limit_; }
    ChallengeTracker& challenge() { return challenge_; }
    BoosterBar& boosters() { return boosters_; }

private:
    void begin();
    bool takesInput() const;
    void onTouch(const TouchEvent& event);
    void finishGame();
    PlayView::Cell viewOf(const Row& cell) const;

    Sprite& screen_;
    PlayState& state_;
    const int level_;
    const LevelFile file_;

    Hud hud_;
    Outcome outcome_{screen_, state_};
    Limit limit_{screen_, hud_, file_, state_};
    Goal goal_{screen_, hud_, file_, state_, outcome_};
    Board board_{screen_, hud_, file_};
    Scoring scoring_{screen_, hud_, file_, state_, board_, goal_};
    ChallengeTracker challenge_{screen_, level_, state_, limit_};
    Clearing clearing_{board_, challenge_};
    Tutorial tutorial_{screen_, board_, level_};

    Jellyfish jellyfish_{board_, goal_, outcome_};
    Obstacles obstacles_{board_, clearing_, scoring_, goal_, challenge_, jellyfish_};
    CountedFish countedFish_{file_, board_, clearing_, scoring_, goal_, challenge_};
    Submarines submarines_{file_, board_, limit_, clearing_, scoring_, goal_, challenge_, jellyfish_};
    SharkPen pen_{file_, board_, scoring_, goal_, challenge_, outcome_};
    SuperFish superFish_{level_, board_, tutorial_, challenge_};
    BoosterBar boosters_{screen_, hud_, file_, state_, board_, limit_, obstacles_, jellyfish_};
    TallBoard tallBoard_{screen_, file_, board_, superFish_, {hud_.window.center().x, boosters_.top()}};

    AfterMove afterMove_{
        board_, clearing_, {submarines_, superFish_, pen_, jellyfish_, countedFish_, tallBoard_}};
    MoveResolution resolution_{board_,     limit_,     goal_,      scoring_,     challenge_,
                               clearing_,  obstacles_, jellyfish_, countedFish_, pen_,
                               superFish_, tutorial_,  boosters_,  afterMove_};
    LineDrawing line_{screen_, board_, goal_, superFish_, countedFish_, boosters_, resolution_};
    EndSequence endSequence_{screen_, state_, board_, limit_, clearing_, scoring_, challenge_};

    bool begun_ = false;
    bool ranOut_ = false;  ///< The limit is used up, and that has not been judged yet.
};

}  // namespace quintara
