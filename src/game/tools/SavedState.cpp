/*
 * Prepares saved data at start-up: completes a saved document from the defaults, puts a damaged
 * one aside and copies the level files into the storage. `parse` works on text alone and touches
 * no file, so it is for the caller to answer its failure with `moveAside`, which frees the usual
 * name for a new document.
 */
#include "game/tools/SavedState.h"

#include <fmt/core.h>

#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"

namespace quintara::SavedState {
namespace {

// An element that is there is returned as it is, even where its content differs from the default;
// only an absent one is copied in.
Xml childOrCopy(const Xml& parent, const Xml& defaults, const char* name, const Xml& after) {
    const Xml child = parent.child(name);
    return child ? child : parent.insertCopy(defaults.child(name), after);
}

/// Puts each missing element right behind the one before it, since readers rely on the levels' order.
void addMissing(const Xml& parent, const Xml& defaults, const char* name, const char* key, Xml previous) {
    // With levels 1 and 3 saved and 2 missing, level 1 is found and becomes `previous`, the
    // default level 2 is copied in behind it and becomes `previous` in turn, and level 3 is found
    // where it stands.
    for (const Xml& wanted : defaults.children(name)) {
        const Xml present = parent.find(name, key, wanted.get(key));
        previous = present ? present : parent.insertCopy(wanted, previous);
    }
}

}  // namespace

Result<Xml> parse(std::string_view text) {
    auto prefs = Xml::parse(text);
    if (!prefs) return prefs;
    const Xml player = prefs->child("player");
    if (!player) return Failure{"No player element"};

    const Xml defaults = defaultPrefs();
    // Also the anchor for the levels: if the first level is missing, its copy goes right behind
    // this element.
    const Xml tank = childOrCopy(player, defaults.child("player"), "mirt", {});
    addMissing(player, defaults.child("player"), "level", "num", tank);
    addMissing(childOrCopy(*prefs, defaults, "options", player), defaults.child("options"), "option", "type",
               {});
    return prefs;
}

Result<std::string> moveAside(Storage& storage) {
    std::string name = Prefs::prefsFileName + ".damaged";
    // Counts up until a name is free: ".damaged" first, then ".damaged-2", ".damaged-3" and so on.
    for (int copy = 2; storage.exists(name); ++copy) {
        name = fmt::format("{}.damaged-{}", Prefs::prefsFileName, copy);
    }
    if (const auto moved = storage.rename(Prefs::prefsFileName, name); !moved) return moved.failure();
    return name;
}

Result<> installLevels(const Files& package, Storage& storage) {
    const auto names = package.list("levels");
    if (!names) return names.failure();

    // All files are read before the first is written, so a level that cannot be read leaves the
    // storage as it was.
    std::vector<Storage::File> files;
    for (const std::string& name : *names) {
        const std::string path = "levels/" + name;
        const auto content = package.read(path);
        if (!content) return Failure{path + ": " + content.error()};
        files.push_back({path, **content});
    }
    return storage.write(files);
}

}  // namespace quintara::SavedState
