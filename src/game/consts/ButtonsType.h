#pragma once

namespace quintara {

/// The kinds of MenuButtons; a kind chooses the normal and the pressed picture. `PAUSE_ACHIVMENTS` and
/// `MAP_ACHIEVMENTS` show the aquarium's cups, `MAP_SHOP` is the map's TANK button, and the two `SELK_`
/// kinds are the arrows of the aquarium's shop list.
enum class ButtonsType {
    PAUSE,
    ORANGE,
    RESULTS_RESTART,
    RESULTS_HOME,
    RESULTS_NEXT,
    PAUSE_SETTINGS,
    PAUSE_ACHIVMENTS,
    PAUSE_RESUME_GAME,
    MAP_ACHIEVMENTS,
    PLUS,
    FACEBOOK,
    KEY,
    MAP_SHOP,
    CLOSE,
    BUY_BTN_OUT_GAME_TIME,
    BUY_BTN_OUT_GAME_MOVES,
    RED,
    BUY_BTN,
    CONNECT_BTN,
    HELP,
    EYE,
    TANK1,
    TANK2,
    TANK3,
    SELK_TOP_BTN,
    SELK_BOTTOM_BTN,
    OPEN_BTN,
    GREEN,
    BUY_BOOSTER_GREEN,
    INFO,
    BEAUTY_ICON,
    COMFORT_ICON,
    FISHES_ICON,
};

}  // namespace quintara
