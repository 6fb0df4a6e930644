#pragma once

/// The names of the two tracks.
namespace quintara::MusicType {

inline constexpr const char* GAME_MUSIC = "gameMusic";
inline constexpr const char* MENU_MUSIC = "menuMisic";

}  // namespace quintara::MusicType
