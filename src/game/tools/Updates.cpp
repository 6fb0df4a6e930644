/*
 * Asks the server about newer content and, after a "true", runs two jobs side by side: a chain
 * that fetches and writes one level file at a time, and a single content document that is checked
 * and merged into the saved one. `request` sends each question and passes the answer to a step
 * method. A step that fails is reported there and starts nothing further, which ends its job.
 */
#include "game/tools/Updates.h"

#include <fmt/core.h>

#include "engine/display/Stage.h"
#include "game/Main.h"
#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/screens/level/LevelFile.h"
#include "game/screens/map/Levels.h"
#include "game/tools/Services.h"
#include "game/tools/Utils.h"
#include "platform/Random.h"
#include "platform/Url.h"

namespace quintara {
namespace {

// `checkComplete` demands each of these and `merged` replaces it whole, so a name added here
// becomes compulsory in the server's content.
constexpr const char* kReplacedElements[] = {"options", "news", "faq1", "faq2", "faq3", "faq4", "help"};
/// A number below this ends a level file's address, to get past caches.
constexpr std::size_t kCacheBusters = 100;

Xml levelOf(const Xml& content, const Xml& record) {
    return content.child("levels").find("level", "num", record.get("num"));
}

/// The default document shows what the game's readers count on: its options, its levels, its goal kinds.
Result<> checkComplete(const Xml& content) {
    for (const char* name : kReplacedElements) {
        if (!content.child(name)) return Failure{fmt::format("No {} element", name)};
    }
    const Xml defaults = defaultPrefs();
    for (const Xml& option : defaults.child("options").children("option")) {
        const std::string type = option.get("type");
        if (!content.child("options").find("option", "type", type).has("value"))
            return Failure{"No option " + type};
    }
    const Xml player = defaults.child("player");
    for (const Xml& record : player.children("level")) {
        const Xml level = levelOf(content, record);
        // The known goal kinds are not listed anywhere here: a goal passes if some level of the
        // default document has the same `goals` value.
        if (!level.child("info") || !player.find("level", "goals", level.get("goals"))) {
            return Failure{fmt::format("Level {} lacks its info or a known goal", record.get("num"))};
        }
    }
    return {};
}

void replaceChild(const Xml& parent, const Xml& source, const char* name) {
    parent.removeChildren(name);
    parent.appendCopy(source.child(name));
}

/// A copy, since open screens may hold elements that the merge removes.
Xml merged(const Xml& prefs, const Xml& content) {
    Xml copy = prefs.copy();
    // Only `goals` and `info` are taken over, so whatever else a level record holds is kept. A
    // level that the content does not have stays unchanged.
    for (const Xml& record : copy.child("player").children("level")) {
        if (const Xml level = levelOf(content, record)) {
            record.set("goals", level.get("goals"));
            replaceChild(record, level, "info");
        }
    }
    for (const char* name : kReplacedElements) replaceChild(copy, content, name);
    return copy;
}

}  // namespace

Updates::Updates(Main& main) : main_(main) {
    // Without a server address there is no update: nothing is sent, and `isAcive` is left alone.
    if (Prefs::server.empty()) return;
    isAcive = holdsMark_ = true;
    request(Prefs::server + "check_update.php?v=" + percentEncoded(Prefs::prefsXML.get("updateVersion")),
            &Updates::onLoadCheckUpdate);
}

void Updates::request(const std::string& url, Step step) {
    // Counted before sending and taken off before the step runs, because the step may send the
    // next request itself: between two levels the count goes from 1 to 0 and back to 1. After a
    // failed request the step is skipped, but the count is still right.
    ++awaited_;
    main_.stage().loader().loadUrl(*this, {url}, [this, url, step](const Result<std::string>& answer) {
        --awaited_;
        const Result<> done = answer ? (this->*step)(*answer) : answer.failure();
        if (!done) Utils::onError(url, done.failure());
    });
}

Result<> Updates::onLoadCheckUpdate(const std::string& answer) {
    // Any other answer, an empty one included, counts as no newer content and ends the update
    // well.
    if (answer == "true") {
        loadLevel();
        loadAllInfo();
    } else {
        finish();
    }
    return {};
}

void Updates::loadLevel() {
    ++levelsCounter_;
    // For level 7 the address ends like "7.selklvl?42", with a new number drawn for each request.
    request(
        fmt::format("{}{}.selklvl?{}", Prefs::serverLevels, levelsCounter_, chance().index(kCacheBusters)),
        &Updates::onLoadLevelUpdate);
}

Result<> Updates::onLoadLevelUpdate(const std::string& answer) {
    const auto level = LevelFile::parse(answer);
    if (!level) return level.failure();
    const std::string path = LevelFile::path(levelsCounter_);
    // Written only after it has parsed, so an unreadable answer does not replace the level file in
    // the storage. What is written is the parsed document, not the answer's own text.
    if (auto written = platform().storage.write(path, level->xml.toFileText()); !written) return written;

    if (levelsCounter_ < kLevelCount) {
        loadLevel();
    } else {
        // The version is raised only when all levels are written and the content has been merged
        // by then. Otherwise the document keeps the old number, and a later check sends that one
        // again.
        if (updateVersion_) Prefs::prefsXML.set("updateVersion", *updateVersion_);
        Prefs::save();
        finish();
    }
    return {};
}

void Updates::loadAllInfo() {
    request(Prefs::server + "load_update.php", &Updates::onLoadUpdate);
}

Result<> Updates::onLoadUpdate(const std::string& answer) {
    const auto content = Xml::parse(answer);
    if (!content) return content.failure();
    // The check stands before the merge, so incomplete content changes nothing in the saved
    // document.
    if (auto complete = checkComplete(*content); !complete) return complete;

    Utils::saveXml(merged(Prefs::prefsXML, *content));
    updateVersion_ = content->get("version");
    if (main_.levelsScreen && !Prefs::text("news").empty()) main_.showNewsScreen();
    return {};
}

void Updates::finish() {
    isAcive = holdsMark_ = false;
    if (main_.levelsScreen) main_.levelsScreen->stopAnimConnect();
}

}  // namespace quintara
