#pragma once

namespace quintara {
class Main;
}

/// The gems for connecting to the social network. Nothing records that they were paid: they are owed while a
/// screen offers them, and a connected player is never offered them again.
namespace quintara::ConnectBonus {

int gems();

/// For a player who has just logged in: ends the offer of the sign-in popup or of Settings, and pays it.
void payIfOffered(Main& main);

}  // namespace quintara::ConnectBonus
