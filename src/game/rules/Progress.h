#pragma once

#include "engine/io/Xml.h"

/// The player's way through the levels, as the level records of the saved document hold it.
namespace quintara::Progress {

/// The best stars of all levels, counted anew at each call.
int totalStars();

bool isWon(int level);
bool isOpen(const Xml& record);
bool isOpen(int level);
/// In memory only. A level that does not exist is ignored.
void open(int level);

/// In the order of the records.
int lastOpenLevel();
/// The level that the map is centred on: the first marked as current, or else the last that is open.
int currentLevel();
/// Makes this the only level marked as current, and saves.
void setCurrentLevel(int level);

}  // namespace quintara::Progress
