/*
 * Builds the preferences document of a player who has not played yet. Constant tables hold the
 * player's attributes, the aquarium's items, the levels, the challenges and the options;
 * `defaultPrefs()` walks through them and writes each as attributes or child elements under one
 * `prefs` root. Levels and challenges are separate tables joined by level number, so a challenge
 * ends up inside the record of its level. The strings in the tables become the names that other
 * code must use to find a value, so renaming one here changes the format of the document.
 */
#include "game/consts/DefaultPrefs.h"

#include <utility>

#include "game/consts/Prefs.h"

namespace quintara {
namespace {

/// "achievment" is the best aquarium cup won and "life" the energy; "fb" is not empty once connected.
constexpr std::pair<const char*, const char*> kPlayer[] = {
    {"achievment", "0"},    {"fb", ""},         {"fbID", ""},          {"fbName", ""},
    {"music", "true"},      {"sounds", "true"}, {"musicVolume", "50"}, {"soundsVolume", "50"},
    {"lang", "en"},         {"adv", "true"},    {"keys", "0"},         {"first", "1"},
    {"addMoves", "3"},      {"addTime", "3"},   {"addScore", "3"},     {"medusa", "3"},
    {"crab", "3"},          {"shark", "3"},     {"gems", "150"},       {"life", "5"},
    {"refillLifeDate", ""}, {"pack2", "0"},     {"pack3", "0"},        {"pack4", "0"},
    {"pack5", "0"},         {"pack6", "0"},     {"pack7", "0"},
};

/// What the aquarium can hold, as the attributes of `mirt`.
constexpr const char* kTankItems[] = {
    "beautyAnchor", "beautyPurple",        "beautyBlue",    "beautyPitcher",
    "beautyGreen",  "beautySandCastle",    "beautyWheel",   "comfortLamp",
    "comfortTime",  "comfortThermometr",   "comfortSpanch", "comfortFoodContainer",
    "comfortBlade", "comfortAirContainer", "blueFish",      "greenFish",
    "redFish",      "yellowFish",          "purpleFish",    "orangeFish",
    "pinkFish",
};

// One icon on the map and the goal of its level. The positions are text because they are copied
// into the document as they stand, with no number formatting in between. Their units differ: level
// 1 has its left edge at 0.35, or 35% of the width, and its top edge 1.65% of the height above the
// bottom. Heights need not rise with the number: level 31, at 23, sits lower than level 30, at
// 23.5. `kLevelCount` and the table must agree: a larger count would add entries with number 0 and
// null strings, a smaller one does not compile.
struct Level {
    int num;
    const char* goals;
    const char* x;  ///< The icon's left edge, as a fraction of the map's width.
    const char* y;  ///< The icon's top edge, in percent of the map's height above its bottom.
};

// clang-format off
constexpr Level kLevels[kLevelCount] = {
    // Area 1
    {1, "points", "0.35", "1.65"},         {2, "points", "0.6", "2.1"},
    {3, "points", "0.55", "3.4"},          {4, "points", "0.34", "3.9"},
    {5, "dirt", "0.16", "4.7"},            {6, "dirt", "0.2", "5.9"},
    {7, "dirt", "0.4", "6.3"},             {8, "dirt", "0.6", "5.9"},
    {9, "conch", "0.69", "7.2"},           {10, "conch", "0.68", "8.3"},
    {11, "conch", "0.55", "8.9"},          {12, "conch", "0.35", "9.3"},
    {13, "points", "0.2", "10.1"},         {14, "points", "0.275", "11.2"},
    {15, "points", "0.5", "11.7"},         {16, "dirt", "0.72", "11.4"},
    {17, "points", "0.67", "12.6"},        {18, "dirt", "0.45", "13"},
    {19, "dirt", "0.2", "13.2"},           {20, "dirt", "0.35", "14"},
    // Area 2
    {21, "collectFish", "0.3", "16.9"},    {22, "collectFish", "0.55", "17"},
    {23, "collectFish", "0.45", "17.8"},   {24, "points", "0.6", "18.5"},
    {25, "dirt", "0.65", "19.5"},          {26, "crown", "0.45", "20.5"},
    {27, "crown", "0.15", "21"},           {28, "submarine", "0.18", "22"},
    {29, "submarine", "0.12", "23"},       {30, "submarine", "0.3", "23.5"},
    {31, "collectFish", "0.5", "23"},      {32, "dirt", "0.68", "23.5"},
    {33, "submarine", "0.6", "24.3"},      {34, "submarine", "0.58", "25.5"},
    {35, "submarine", "0.4", "24.7"},      {36, "dirt", "0.3", "25.6"},
    {37, "conch", "0.35", "26.7"},         {38, "doubleDirt", "0.7", "26.7"},
    {39, "doubleDirt", "0.5", "27.5"},     {40, "doubleDirt", "0.3", "27.8"},
    // Area 3
    {41, "points", "0.35", "30.6"},        {42, "doubleDirt", "0.15", "31"},
    {43, "shark", "0.2", "32"},            {44, "submarine", "0.5", "31.8"},
    {45, "doubleDirt", "0.7", "32.5"},     {46, "doubleDirt", "0.69", "33.5"},
    {47, "dirt", "0.6", "34.5"},           {48, "crown", "0.4", "33.5"},
    {49, "points", "0.2", "33.7"},         {50, "collectFish", "0.15", "34.8"},
    {51, "conch", "0.3", "35.6"},          {52, "conch", "0.3", "36.6"},
    {53, "dirt", "0.5", "37"},             {54, "dirt", "0.69", "37.5"},
    {55, "submarine", "0.5", "38.8"},      {56, "doubleDirt", "0.15", "39"},
    {57, "shark", "0.3", "40"},            {58, "crown", "0.15", "41"},
    {59, "crown", "0.5", "41.5"},          {60, "crown", "0.2", "42"},
    // Area 4
    {61, "collectFish", "0.49", "44.6"},   {62, "collectFish", "0.2", "44.5"},
    {63, "collectFish", "0.21", "45.8"},   {64, "collectFish", "0.5", "46"},
    {65, "shark", "0.4", "47"},            {66, "dirt", "0.15", "46.8"},
    {67, "dirt", "0.25", "47.8"},          {68, "submarine", "0.5", "48.5"},
    {69, "submarine", "0.4", "49.5"},      {70, "submarine", "0.2", "50"},
    {71, "crown", "0.35", "51"},           {72, "points", "0.6", "51.5"},
    {73, "dirt", "0.7", "52.5"},           {74, "crown", "0.5", "53.5"},
    {75, "submarine", "0.2", "52.8"},      {76, "doubleDirt", "0.15", "54"},
    {77, "doubleDirt", "0.13", "55.2"},    {78, "conch", "0.29", "55.8"},
    {79, "conch", "0.5", "56"},            {80, "crown", "0.7", "56.5"},
    // Area 5
    {81, "crown", "0.45", "59"},           {82, "points", "0.35", "60"},
    {83, "collectFish", "0.13", "59.5"},   {84, "shark", "0.17", "60.5"},
    {85, "collectFish", "0.25", "61.5"},   {86, "submarine", "0.33", "62.5"},
    {87, "dirt", "0.16", "63"},            {88, "doubleDirt", "0.37", "63.5"},
    {89, "doubleDirt", "0.2", "64"},       {90, "conch", "0.3", "65"},
    {91, "conch", "0.5", "64.5"},          {92, "crown", "0.7", "65.5"},
    {93, "submarine", "0.55", "66.5"},     {94, "collectFish", "0.4", "67.5"},
    {95, "dirt", "0.3", "68.5"},           {96, "crown", "0.13", "68"},
    {97, "crown", "0.15", "69.4"},         {98, "shark", "0.4", "70"},
    {99, "doubleDirt", "0.6", "70.5"},     {100, "submarine", "0.25", "70.7"},
    // Area 6
    {101, "collectFish", "0.7", "73.2"},   {102, "doubleDirt", "0.5", "73.5"},
    {103, "crown", "0.3", "73.8"},         {104, "collectFish", "0.1", "74.2"},
    {105, "submarine", "0.25", "75"},      {106, "collectFish", "0.2", "75.8"},
    {107, "collectFish", "0.28", "76.8"},  {108, "conch", "0.5", "77"},
    {109, "collectFish", "0.7", "77.2"},   {110, "dirt", "0.6", "78"},
    {111, "dirt", "0.5", "78.8"},          {112, "points", "0.3", "79.5"},
    {113, "conch", "0.55", "80"},          {114, "submarine", "0.4", "80.8"},
    {115, "crown", "0.2", "81"},           {116, "doubleDirt", "0.35", "82"},
    {117, "dirt", "0.42", "83.2"},         {118, "crown", "0.6", "83.5"},
    {119, "dirt", "0.5", "84.6"},          {120, "shark", "0.7", "85"},
    // Area 7
    {121, "collectFish", "0.4", "87.5"},   {122, "doubleDirt", "0.6", "87.8"},
    {123, "doubleDirt", "0.67", "89"},     {124, "submarine", "0.5", "89.5"},
    {125, "crown", "0.4", "90.5"},         {126, "crown", "0.2", "91.3"},
    {127, "collectFish", "0.12", "92.5"},  {128, "dirt", "0.26", "93.5"},
    {129, "dirt", "0.5", "93"},            {130, "points", "0.68", "94"},
    {131, "points", "0.4", "94.5"},        {132, "crown", "0.67", "95.5"},
    {133, "conch", "0.69", "96.5"},        {134, "submarine", "0.45", "96.9"},
    {135, "doubleDirt", "0.4", "95.8"},    {136, "conch", "0.12", "95.8"},
    {137, "dirt", "0.15", "97"},           {138, "conch", "0.27", "97.8"},
    {139, "submarine", "0.5", "98"},       {140, "crown", "0.4", "99"},
};
// clang-format on

struct Challenge {
    // `level` only links the row to its record and is not written out; the rest become attributes
    // of the same names. `type` is a ChallengeType value, and it decides what the three parameters
    // mean. A colour is an AnimalType value but has no fixed place: level 3 has blue (5) in
    // `param1` and the score 850 in `param2`, while level 4 has the count 15 in `param1` and green
    // (4) in `param2`.
    int level, type, keyCount, param1, param2, param3, gems;
};

// A level without a row, such as 8, has no challenge. The rows are in level order for the reader
// only, as `appendLevel()` searches the whole table. Unused parameters are 0; level 17 is the one
// row that needs all three: 10 fish, red (1), 20 seconds.
constexpr Challenge kChallenges[] = {
    {1, 1, 3, 0, 0, 0, 10},      // win with 3 stars
    {2, 2, 3, 12, 0, 0, 10},     // win using 12 moves or fewer
    {3, 3, 3, 5, 850, 0, 10},    // 850 points or more from one line of blue fish
    {4, 6, 2, 15, 4, 0, 10},     // collect 15 green fish
    {5, 7, 1, 1, 0, 0, 10},      // use a super fish once
    {6, 8, 1, 0, 0, 0, 10},      // win the level
    {7, 9, 1, 0, 0, 0, 10},      // win without a booster
    {9, 13, 1, 4, 0, 0, 11},     // create 4 super fish
    {10, 15, 1, 15, 0, 0, 10},   // free a captured fish within 15 moves
    {13, 20, 1, 5, 2, 0, 10},    // 5 yellow fish in one move
    {14, 4, 1, 3, 0, 0, 10},     // remove 3 crabs
    {15, 10, 1, 0, 0, 0, 10},    // win with no crab left
    {16, 18, 1, 3, 0, 0, 10},    // clear 3 or more oil slicks in one move
    {17, 12, 1, 10, 1, 20, 10},  // collect 10 red fish within 20 seconds
    {18, 19, 1, 5, 0, 0, 10},    // clear 5 oil slicks
    {26, 14, 1, 10, 0, 0, 11},   // catch an exotic fish within 10 moves
    {28, 17, 1, 2, 5, 0, 10},    // bring 2 submarines down within 5 moves
    {43, 16, 1, 42, 0, 0, 10},   // close the shark grating within 42 moves
    {49, 1, 2, 0, 0, 0, 10},     // win with 3 stars
    {53, 5, 1, 5, 0, 0, 10},     // remove 5 jellyfish
};

/// Prices in gems, but for `energy_refill_time` (minutes) and `fb_connect` (the bonus for connecting).
constexpr std::pair<const char*, int> kOptions[] = {
    {"add_cell_booster", 25},
    {"add_cell_booster_begin_game", 15},
    {"add_moves_booster", 75},
    {"add_moves_booster_begin_game", 50},
    {"add_moves_end_game", 65},
    {"add_score_booster", 25},
    {"add_score_booster_begin_game", 15},
    {"add_time_booster", 75},
    {"add_time_booster_begin_game", 50},
    {"add_time_end_game", 65},
    {"anchor_selk", 128},
    {"blade_selk", 33},
    {"blue_fish_selk", 76},
    {"blue_grace_selk", 260},
    {"break_jar_selk", 76},
    {"clock_selk", 19},
    {"crab_booster", 25},
    {"crab_booster_begin_game", 15},
    {"device_selk", 100},
    {"energy_refill_price", 75},
    {"energy_refill_time", 30},
    {"fb_connect", 20},
    {"food_jar_selk", 120},
    {"green_fish_selk", 97},
    {"green_grace_selk", 57},
    {"helm_selk", 200},
    {"lamp_selk", 100},
    {"medusa_booster", 25},
    {"medusa_booster_begin_game", 15},
    {"orange_fish_selk", 300},
    {"pink_fish_selk", 200},
    {"purple_fish_selk", 187},
    {"purple_grace_selk", 200},
    {"red_fish_selk", 48},
    {"sand_castle_selk", 245},
    {"sponge_selk", 50},
    {"thermometer_selk", 100},
    {"yellow_fish_selk", 139},
    {"zone_price", 100},
};

// Writes every parameter, including the unused zeros, so all challenge elements have the same set
// of attributes whatever their type.
void appendChallenge(const Xml& info, const Challenge& challenge) {
    // `append()` gives back the new element, and what is set through it has to show up in the
    // document although this variable is gone when the function returns. The other append
    // functions rely on the same.
    const Xml element = info.append("challenge");
    element.set("type", challenge.type);
    element.set("keyCount", challenge.keyCount);
    element.set("param1", challenge.param1);
    element.set("param2", challenge.param2);
    element.set("param3", challenge.param3);
    element.set("gems", challenge.gems);
}

// Adds one `level` record with its `info` child. Position and goal come from the table; progress
// starts out the same for all levels except the first.
void appendLevel(const Xml& player, const Level& level) {
    // Level 1 is the only one that starts open, and the only one marked as current. Without this
    // exception a new player would have no level to begin with.
    const bool first = level.num == 1;
    const Xml record = player.append("level");
    record.set("num", level.num);
    record.set("type", first ? "open" : "close");
    record.set("goals", level.goals);
    // No stars, no high score and no finished challenge: these describe play, so they start empty
    // even for level 1.
    record.set("star", 0);
    record.set("x", level.x);
    record.set("y", level.y);
    record.setFlag("currentLevel", first);
    record.set("highScore", 0);
    record.setFlag("challengeDone", false);
    record.setFlag("firstPlay", true);

    // Holds what the level offers, apart from the player's progress, which stays on the record
    // itself.
    const Xml info = record.append("info");
    // The star gems are the same on every level, 1, 2 and 3, and so have no column in the table.
    info.set("star1Gems", 1);
    info.set("star2Gems", 2);
    info.set("star3Gems", 3);
    // Goes through all challenges for each level. For level 9 only the row with type 13 matches,
    // giving one `challenge` child; for level 8 none does, and `info` is left with just the star
    // gems. Two rows for one level would give two children, in table order, and a row whose level
    // is not in `kLevels` would be dropped without notice.
    for (const Challenge& challenge : kChallenges) {
        if (challenge.level == level.num) appendChallenge(info, challenge);
    }
}

}  // namespace

// Builds a new document on each call from constants alone, so the result does not depend on any
// saved state and the caller may change it freely.
Xml defaultPrefs() {
    Xml prefs = Xml::create("prefs");
    prefs.set("updateVersion", "0");

    const Xml player = prefs.append("player");
    // The booster stocks among these must keep the names in BoosterKind: `addMoves`, for one, is
    // the attribute that holds the stock of ADD_MOVES, here 3.
    for (const auto& [attribute, value] : kPlayer) player.set(attribute, value);
    // The aquarium gets an element of its own inside `player`, which keeps its items apart from
    // the player's attributes.
    const Xml tank = player.append("mirt");
    // Every item is written as 0 rather than left out. The names are not those of the prices:
    // `greenFish` here, `green_fish_selk` among the options, so a new item needs an entry in both
    // tables.
    for (const char* item : kTankItems) tank.set(item, 0);
    // Records are appended in table order, so they stand in the document from level 1 upwards,
    // directly under `player`.
    for (const Level& level : kLevels) appendLevel(player, level);

    const Xml options = prefs.append("options");
    // Each option becomes an element with its name in `type`, not an attribute named after it.
    // Every booster needs two rows: CRAB has the price option `crab_booster`, 25 gems in play, and
    // with "_begin_game" appended the pre-level panel's price, 15.
    for (const auto& [type, value] : kOptions) {
        const Xml option = options.append("option");
        option.set("type", type);
        option.set("value", value);
    }

    // Added with no content, so a new document has the element but no news in it.
    prefs.append("news");
    // Takes the root, not one of the sections, and runs after all of them have been added.
    appendDefaultTexts(prefs);
    return prefs;
}

}  // namespace quintara
