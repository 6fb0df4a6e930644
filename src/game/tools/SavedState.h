#pragma once

#include <string_view>

#include "engine/io/Xml.h"
#include "platform/Files.h"

/// What start-up does with the storage folder.
namespace quintara::SavedState {

/// Reads the text of a saved file, taking the options and level records that it lacks from the default
/// document. Fails when the file is damaged: not well-formed, or without a `player`.
Result<Xml> parse(std::string_view text);

/// Renames a damaged saved file, never over an earlier one, and answers its new name.
Result<std::string> moveAside(Storage& storage);

/// Copies the package's level files into the storage folder, over those it may hold.
Result<> installLevels(const Files& package, Storage& storage);

}  // namespace quintara::SavedState
