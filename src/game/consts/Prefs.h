#pragma once

#include <string>
#include <vector>

#include "engine/display/Texture.h"
#include "engine/io/Xml.h"

namespace quintara {

constexpr int kLevelCount = 140;

/// The process-wide state: the saved document and what lies beside it. It ends with Orbanel.
///
/// A content update replaces the document while screens are open, so every write looks its element up at
/// that moment, through the functions below. A handle kept from earlier is good for reading only.
struct Prefs {
    static inline const std::string prefsFileName = "prefsMirt1.xml";

    static inline Xml prefsXML;     ///< The live saved document.
    static inline Xml selkShopXML;  ///< The aquarium's shop catalogue.
    static inline Xml friendsInfo;  ///< The friends' progress; null until some has arrived.
    static inline Texture playerAvatar;

    static inline bool music = true;
    static inline bool sounds = false;
    /// Device classes that change the board's cell size: tablets, and phones from the fifth model on.
    static inline bool ipad = false;
    static inline bool iphone5 = false;
    static inline int restoreLifeSec = 3600;  ///< Seconds for one energy.

    /// The game server's base addresses; empty when the build names no server.
    static inline std::string server;
    static inline std::string serverLevels;
    static inline std::string serverUsers;

    /// Puts everything as it is before start-up.
    static void reset(const std::string& gameServer = "");

    static Xml player() { return prefsXML.child("player"); }
    static Xml level(int num) { return player().find("level", "num", std::to_string(num)); }
    static std::vector<Xml> levels() { return player().children("level"); }
    /// A price, a bonus or a period. Never below 0, whatever a content update has stored.
    static int option(const std::string& type);
    /// "news", "help", or "faq1" to "faq4".
    static std::string text(const char* name) { return prefsXML.child(name).text(); }

    static int gems() { return player().getInt("gems"); }
    /// These two change the document in memory only. Too few gems change nothing and give false.
    static void addGems(int amount) { player().increase("gems", amount); }
    [[nodiscard]] static bool spendGems(int price);

    /// Writes the live document.
    static void save();
};

}  // namespace quintara
