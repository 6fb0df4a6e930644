/*
 * Names the sounds in the package and builds the paths of the effects. `KestrinSounds` uses the
 * effect list twice, to preload and to decide which names it will play, so an effect left out of
 * it stays silent there. A new entry needs an mp3 file of the same name and a larger array size.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The sounds of the package.
namespace quintara::Sounds {

/// "mirt_boobs" is the aquarium's bubbles, "reword" the reward popup and "uvedom" a notification.
inline constexpr std::array<std::string_view, 32> kEffects = {
    "win",
    "click",
    "superfish_dead",
    "fish_dead",
    "dead_all",
    "superfish_create",
    "superfish_touch",
    "bathyscaphe_dead",
    "fish_click",
    "items_fall",
    "lose",
    "uvedom",
    "challenges",
    "buy",
    "booster",
    "mirt_boobs",
    "open_windows",
    "bathyscaphe_down",
    "levelcomplete",
    "stars3",
    "time_warning",
    "move_warning",
    "star",
    "enter_game",
    "fishingtime",
    "cancel",
    "tutorial",
    "help",
    "reword",
    "challengeshow",
    "fishing_time_bonus",
    "fish_create",
};

inline constexpr const char* musicSound = "sounds/music.mp3";
inline constexpr const char* gameMusicSound = "sounds/game_music.mp3";

// "win" becomes "sounds/win.mp3"; the name is not checked against the list.
inline std::string effectSound(std::string_view name) {
    return "sounds/" + std::string(name) + ".mp3";
}

}  // namespace quintara::Sounds
