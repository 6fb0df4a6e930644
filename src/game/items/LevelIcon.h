#pragma once

#include <string>

#include "engine/Display.h"

namespace quintara {

enum class LevelIconType { CLOSE, OPEN };

/// One level on the map: a picture of its goal or a lock, its number, and the best stars in an arc above.
/// Its origin is the top left corner of the picture.
class LevelIcon : public Sprite {
public:
    LevelIcon(int level, LevelIconType state, std::string goalType, int starCount)
        : num(level), type(state), goalType_(std::move(goalType)), starCount_(starCount) {}

    const int num;
    LevelIconType type;

    void setOpenLevel();
    /// Adds the ring of light at its foot.
    void setCurrentLevel();

protected:
    void onAddedToStage() override;

private:
    void addStars();
    void addNumber();

    std::string goalType_;
    int starCount_;
    Image* icon_ = nullptr;
    TextField* levelNum_ = nullptr;
};

}  // namespace quintara
