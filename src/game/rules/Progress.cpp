/*
 * Answers questions about the player's progress by scanning the level records, and changes two of
 * their marks: open and current.
 */
#include "game/rules/Progress.h"

#include "engine/core/Numbers.h"
#include "game/consts/Prefs.h"

namespace quintara::Progress {

int totalStars() {
    int total = 0;
    for (const Xml& record : Prefs::levels()) total = saturatingAdd(total, record.getInt("star"));
    return total;
}

bool isWon(int level) {
    return Prefs::level(level).getInt("highScore") != 0;
}

bool isOpen(const Xml& record) {
    // Any type other than "close" counts as open.
    return record.get("type") != "close";
}

bool isOpen(int level) {
    return isOpen(Prefs::level(level));
}

void open(int level) {
    Prefs::level(level).set("type", "open");
}

int lastOpenLevel() {
    // Level 1 is the answer when no record is open; otherwise the last open record wins, even if
    // closed ones come before it.
    int last = 1;
    for (const Xml& record : Prefs::levels()) {
        if (isOpen(record)) last = record.getInt("num");
    }
    return last;
}

int currentLevel() {
    for (const Xml& record : Prefs::levels()) {
        if (record.getFlag("currentLevel")) return record.getInt("num");
    }
    return lastOpenLevel();
}

void setCurrentLevel(int level) {
    // Clearing every mark first leaves no second current level behind.
    for (const Xml& record : Prefs::levels()) record.setFlag("currentLevel", false);
    Prefs::level(level).setFlag("currentLevel", true);
    Prefs::save();
}

}  // namespace quintara::Progress
