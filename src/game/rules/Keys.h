#pragma once

/// The keys that challenges earn, and the chest of gems that five of them open. All of it changes the
/// saved document in memory only.
///
/// A challenge is saved as done before its keys have flown in, and can never earn them again. So for as
/// long as an award lasts the player has a `keysDue`, by which a run that ends during it loses nothing.
namespace quintara::Keys {

constexpr int kKeysPerChest = 5;
constexpr int kChestGems = 20;

/// 0 to 5; five are held only until the chest is paid.
int held();
bool isChestDue();
/// Takes the five keys and pays the chest's gems.
void payChest();

void beginAward(int count);
/// The keys of the award that are not held yet.
int due();
/// Hands over one of them, for which there must be room.
void land();
/// Ends the award, handing over at once whatever keys and chests are still due. Answers whether there was
/// an award to end.
bool endAward();

}  // namespace quintara::Keys
