#pragma once

#include "engine/io/Xml.h"

namespace quintara {

/// A new copy of the saved document as the first run creates it.
Xml defaultPrefs();

/// Adds the `faq1` to `faq4` and `help` elements with the texts that the game ships with.
void appendDefaultTexts(const Xml& prefs);

}  // namespace quintara
