/*
 * Holds the wording of the FAQ and the help as string constants and writes it into a document
 * under five element names. Prefs::text() reads the live document by those names, so the constants
 * count only where appendDefaultTexts() has put them there. The numbers in the sentences are typed
 * out and do not follow the options or the rules, so a change to a price, a limit or a score needs
 * a matching change in the words. No block ends with a line break; code that joins two of them has
 * to supply it.
 */
#include "game/consts/DefaultPrefs.h"

namespace quintara {
namespace {

// A line that begins with U+0095 and a tab is a question, or in the help an item; it is shown with a bullet.
// The FAQ is one text in four blocks, split by length alone.

constexpr const char* kFaq1 =
    "\u0095\tWhat is the goal of the game?\n"
    "Every level has one goal, shown before you play and in the top left corner while you play:\n"
    "- Reach a score.\n"
    "- Clear the oil slicks by matching the fish that swim over them.\n"
    "- Clear the super oil slicks by matching fish next to them.\n"
    "- Free the captured fish by matching them until their counters reach zero.\n"
    "- Catch the exotic fish in the same way. They move after every turn!\n"
    "- Collect fish of the colors shown, sometimes in lines of a set length.\n"
    "- Bring the submarines to the bottom by clearing the fish below them.\n"
    "- Match the rods to build a grating around the shark. Three rods make one bar.\n"
    "\u0095\tHow do I win a level?\n"
    "Reach its goal before your moves or your time run out. Watch out for the jellyfish, too: if they "
    "fill the top row, no new fish can swim in and the level is lost. Every win opens the next level of "
    "the area.\n"
    "\u0095\tHow do I connect fish?\n"
    "Put your finger on a fish and slide it over neighbors of the same color: sideways, up, down or "
    "diagonally. Lift your finger when the line holds three fish or more, and they are collected. "
    "Changed your mind? Slide back along the line to shorten it. A line of one or two fish costs "
    "nothing.\n"
    "\u0095\tWhat is a Super Fish?\n"
    "From level 3 on, a line of seven fish earns a Super Fish, and every three fish after that earn one "
    "more. It appears on the board when the new fish have dropped in.";

// Begins in the middle of an answer: its question, about the Super Fish, stands at the end of
// kFaq1, so the two make sense only in this order. The scoring rises by 50 points a fish after
// every three. A line of seven gives 3 * 200 + 3 * 250 + 300 = 1650 points, while a line of four
// and one of three give 850 + 600 = 1450.
constexpr const char* kFaq2 =
    "Take a Super Fish into a line to clear the whole row or column it points along. The blast starts "
    "at the last fish of your line, so you can steer it! Two Super Fish in one line clear a row and a "
    "column at once.\n"
    "\u0095\tHow are points scored?\n"
    "The first three fish of a line are worth 200 points each, the next three 250, the next three 300, "
    "and so on, so one long line beats two short ones. An oil slick or a Super Fish adds 500 points, a "
    "submarine 5000, and a rescued fish or a finished grating 10000. Each fish caught in a blast is "
    "worth 50, and so is each hit on a crab, a jellyfish or a super oil slick.\n"
    "\u0095\tWhat happens when I run out of moves or time?\n"
    "Every line of three or more fish takes one move. Some levels give you a clock instead, and as many "
    "moves as you can make. If you run out, you can spend gems on 5 more moves or 15 more seconds and "
    "carry on where you stopped, or simply try the level again.\n"
    "\u0095\tWhat is energy for?\n"
    "Playing a level costs one energy, and you can hold five. Energy comes back by itself, even while "
    "the game is closed: the timer under the energy bar shows when the next one is due. A win with "
    "three stars gives one back, and the + on the bar refills all five for gems.\n"
    "\u0095\tHow do I get free bonuses?\n"
    "Complete challenges! Some levels have an extra task, shown before you play. Meet it and win the "
    "level to earn its keys. The CHALLENGES tab on the map lists them all.";

// The star gates follow 40 * (area - 1): 40 stars for area 2, 240 for area 7. Twenty levels hold
// at most 60 stars, so two thirds of them keep pace with the gates. Seven areas of twenty levels
// make the 140 of kLevelCount, and the six that begin locked are those of UnlockAreaType, so these
// have to change together. The number of keys is typed here too, apart from the kKeysPerChest by
// which KeySlots draws its rack.
constexpr const char* kFaq3 =
    "\u0095\tWhat do keys open?\n"
    "Five keys open the treasure chest, which holds 20 gems. Then the chest closes and you can start "
    "collecting again. The key button on the map shows your keys and a challenge to try next.\n"
    "\u0095\tHow do I earn stars?\n"
    "A win earns up to three stars, depending on your score. The stars in the top right corner fill up "
    "as you play. Every level remembers your best result, and you can replay it as often as you like.\n"
    "\u0095\tHow do I open a new area?\n"
    "The map has seven areas of twenty levels. To enter the next one, win the last level before it and "
    "collect enough stars: 40 for the second area, 80 for the third, and 40 more for each further one. "
    "Replay earlier levels for the stars you missed, or tap the button under an area's lock to open it "
    "for gems. Level 21 always waits until you have won level 20.\n"
    "\u0095\tWhat is Fishing Time?\n"
    "Your reward for a quick win. Every move you have left, or every ten seconds, becomes a Super Fish "
    "that clears a row and a column for lots of extra points. It is often the way to the third star!\n"
    "\u0095\tWhat do the boosters do?\n"
    "You will find them under the board. They unlock as you play, and some work only on the levels that "
    "need them:\n"
    "- Add 5 moves or 15 seconds.\n"
    "- Add 50 points to every fish of your next line.\n"
    "- Remove one crab of your choice.\n"
    "- Stop the jellyfish for three moves.\n"
    "- Turn one fish into a rod for the shark grating.";

// Opens with a new question, unlike kFaq2, and closes the FAQ. The cup limits count for each of
// the three kinds of item, not for the sum: Bronze takes six items in all, Silver twelve and Gold
// twenty-one.
constexpr const char* kFaq4 =
    "\u0095\tHow do I get more boosters?\n"
    "Tap the + on a booster and buy it with gems. Boosters cost less on the panel before a level than "
    "in the middle of it, and those you do not use stay yours. You start with three of each kind.\n"
    "\u0095\tHow do I get gems?\n"
    "Every win pays gems for its stars, replays included. The treasure chest holds more, and so does "
    "each cup that you win for your aquarium. Spend them on boosters, extra moves, energy, new areas, "
    "and fish and decorations for your tank.\n"
    "\u0095\tWhat is the aquarium?\n"
    "A tank of your own, behind the TANK button on the map. Fill it with fish, comfort items and beauty "
    "items from its shop: two of each kind win the Bronze cup, four the Silver and seven the Gold.\n"
    "\u0095\tWhy connect to Facebook?\n"
    "You see your friends on the map and after each level, and your first connection pays a one-time "
    "gem bonus. Nothing is posted unless you share a cup yourself. The whole game can be played without "
    "connecting.\n"
    "\u0095\tHow do I turn the sound or the music down?\n"
    "Open Settings with the gear button, on the map or on the pause panel, and move the Sound and Music "
    "sliders. All the way to the left is off.\n"
    "\u0095\tWhere can I get more help?\n"
    "If something does not work, or your question is not answered here, please tell us in the issue "
    "tracker of the Quintara project. Say which level you were playing and what happened, and we will "
    "look into it. Happy fishing!";

// Stored under its own name and not as a fifth part of the FAQ. The section titles are bare lines
// in capitals, and the lone line break between them leaves an empty line; only the three meters
// carry the bullet. They match the three kinds of item that kFaq4 counts for the cups, so the
// names should agree in both texts.
constexpr const char* kHelp =
    "BUTTONS\n"
    "PLAY takes you back to the map, where you can win gems to spend in the SHOP.\n"
    "TANKS lets you choose a tank. More are coming soon!\n"
    "\n"
    "METERS\n"
    "\u0095\tFish: how many fish live in your tank.\n"
    "\u0095\tBeauty: the plants and ornaments that make it a home.\n"
    "\u0095\tComfort: the equipment that keeps your fish happy. Raise all three meters to win cups! To check "
    "the meters, tap MENU, then the orange i button.";

}  // namespace

// The document grows although the reference is const, because an Xml is a handle and the const
// covers the handle alone. Nothing here checks for elements of the same names, so the document
// should not hold them yet.
void appendDefaultTexts(const Xml& prefs) {
    // Code that calls Prefs::text() spells these names out, so a renamed element would no longer
    // be found under its old name.
    prefs.append("faq1").setText(kFaq1);
    prefs.append("faq2").setText(kFaq2);
    prefs.append("faq3").setText(kFaq3);
    prefs.append("faq4").setText(kFaq4);
    prefs.append("help").setText(kHelp);
}

}  // namespace quintara
