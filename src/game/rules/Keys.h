#pragma once

/// The keys that challenges earn, and the chest of gems that five of them open. All of it changes the
/// saved document in memory only.
namespace quintara::Keys {

/// 0 to 5; five are held only until the chest is paid.
int held();
bool isChestDue();

/// Adds one key, for which there must be room.
void add();
/// Takes the five keys and pays the chest's gems.
void payChest();
/// Adds keys all at once, paying every chest that is due on the way.
void credit(int count);

}  // namespace quintara::Keys
