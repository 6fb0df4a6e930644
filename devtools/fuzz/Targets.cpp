/*
 * Lists what can be fuzzed, each target pairing a function that makes seeds with one that plays an
 * input through the game. A run turns away input it cannot use, makes a Visitor, stores the save
 * and puts the input in place, then arrives, plays and leaves. Whatever the game reads as it
 * starts has to be in place before arrive(), while a level file need only be there before its
 * level is played.
 */
#include "fuzz/Targets.h"

#include <SDL_image.h>
#include <httplib.h>

#include "engine/core/Numbers.h"
#include "fuzz/CannedServer.h"
#include "fuzz/Visitor.h"
#include "game/consts/DefaultPrefs.h"
#include "game/consts/Prefs.h"
#include "game/social/SocialFlow.h"
#include "game/tools/SavedState.h"
#include "harness/AquariumPlay.h"
#include "harness/BoardPlay.h"
#include "harness/MapPlay.h"

namespace quintara {
namespace {

constexpr const char* kCatalogue = "xmls/selkShop.xml";
constexpr const char* kTokenRequest = "/oauth/access_token";

std::string packaged(const std::string& path) {
    // The path must be one that the package has, as the result is not examined. The text is copied
    // before the temporary package goes at the end of the statement.
    return **TestPackage().read(path);
}

int levelOf(const FuzzInput& input) {
    // Clamped, so that an edited setting still names a level: "0" plays level 1.
    return std::clamp(parseInt(input.setting), 1, kLevelCount);
}

void store(Visitor& game, const std::string& path, const std::string& content) {
    if (const auto done = game.storage.write(path, content); !done) throw std::runtime_error(done.error());
}

/// Without installing the levels, which takes longer than all the rest: they are played from the package.
void storeNewSave(Visitor& game) {
    // Made once for the whole process, since nearly every run stores it.
    static const std::string prefs = defaultPrefs().toFileText();
    store(game, Prefs::prefsFileName, prefs);
}

/// Won by any line, with all stars, so that the save's and the server's rewards are paid.
std::string easyLevel() {
    return Sketch{{"rrrrrrr"},
                  {{"moves", 1}, {"levelScore", 1}, {"star1Score", 1}, {"star2Score", 2}, {"star3Score", 3}}}
        .toFileText();
}

void seeEverything(Visitor& game, int level) {
    game.seeDialogs();
    game.seeAquarium();
    // Written right before the level is played, so that the play can reach a win and its rewards
    // whatever the number of the level.
    store(game, LevelFile::path(level), easyLevel());
    game.playLevel(level);
}

// The saved file.

std::vector<FuzzInput> saveSeeds() {
    std::vector<FuzzInput> seeds;
    // The last entry stops one short of the level count, because the setting is the level after
    // the last one won and has to exist.
    for (const int lastWon : {0, 3, 19, 45, kLevelCount - 1}) {
        GameDriver game;
        prepareProgress(game, lastWon);
        if (lastWon > 0) prepareEnergy(game, 2);
        game.setSaved("keys", std::to_string(lastWon % 5));
        // Whole divisions, so the tank fills up with progress: 45 levels won give 5, 2 and 2, and
        // 3 levels give nothing.
        stockTank(game, lastWon / 8, lastWon / 20, lastWon / 20);
        seeds.push_back({std::to_string(lastWon + 1), game.saved().toFileText()});
    }
    // One for each kind of challenge, with no other level: the reader adds those, and changes hit this one.
    std::map<std::string, Xml> challenges;
    for (const Xml& level : defaultPrefs().child("player").children("level")) {
        // emplace() leaves a key that is already there alone, so the first level of each type is
        // kept.
        challenges.emplace(level.child("info").child("challenge").get("type"), level);
    }
    for (const auto& [type, level] : challenges) {
        const Xml prefs = defaultPrefs();
        prefs.child("player").removeChildren("level");
        // Opened, and named by the setting below, so that runSave() plays this very level.
        prefs.child("player").appendCopy(level).set("type", "open");
        seeds.push_back({level.get("num"), prefs.toFileText()});
    }
    return seeds;
}

bool runSave(const FuzzInput& input) {
    if (!SavedState::parse(input.document)) return false;
    Visitor game;
    store(game, Prefs::prefsFileName, input.document);
    game.arrive();
    seeEverything(game, levelOf(input));
    game.leave();
    return true;
}

// A level file.

std::vector<FuzzInput> levelSeeds() {
    std::vector<FuzzInput> seeds{{"1", easyLevel()}};
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string file = packaged(LevelFile::path(level));
        seeds.push_back({std::to_string(level), file});

        // Once more, so short that the play sees its end, and under a lesson that was made for another board.
        constexpr int kFirstLessons = 5;
        const Xml shortened = *Xml::parse(file);
        // A level is limited either by moves or by time, and only the limit it uses is cut to 3.
        shortened.set(shortened.getInt("moves") > 0 ? "moves" : "time", 3);
        // The remainder gives the lessons 1 to 5 in turn: the board of level 5 is played as level
        // 1, that of level 7 as level 3.
        seeds.push_back({std::to_string(1 + level % kFirstLessons), shortened.toFileText()});
    }
    return seeds;
}

bool runLevel(const FuzzInput& input) {
    if (!LevelFile::parse(input.document)) return false;
    Visitor game;
    storeNewSave(game);
    store(game, LevelFile::path(levelOf(input)), input.document);
    game.arrive();
    game.playLevel(levelOf(input));
    game.leave();
    return true;
}

// The shop's catalogue.

std::vector<FuzzInput> catalogueSeeds() {
    return {{"", packaged(kCatalogue)}};
}

bool runCatalogue(const FuzzInput& input) {
    if (!Xml::parse(input.document)) return false;
    Visitor game;
    storeNewSave(game);
    // The catalogue is replaced in the package and not written to the storage, unlike the save and
    // the levels.
    game.package.replaced[kCatalogue] = input.document;
    game.arrive();
    game.seeAquarium();
    game.leave();
    return true;
}

// One answer of the game server or the social network, among sound ones.

std::string blankPicture(int width, int height, bool jpeg) {
    constexpr int kQuality = 50;
    // The stream writes into this buffer and cannot grow it, so the file stays within the size
    // that the loader allows.
    std::string file(Loader::kMaxPictureBytes, '\0');
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The 0 leaves the stream open, because its position is needed next as the length of the file.
    jpeg ? IMG_SaveJPG_RW(surface, stream, 0, kQuality) : IMG_SavePNG_RW(surface, stream, 0);
    file.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return file;
}

std::vector<FuzzInput> serverSeeds() {
    // This request is not among the sound answers, so runServer() admits it by name. Its seed is
    // the file of the last level, served as level 1.
    std::vector<FuzzInput> seeds{{"/1.selklvl", packaged(LevelFile::path(kLevelCount))}};
    for (const auto& [request, answer] : CannedServer::soundAnswers()) seeds.push_back({request, answer});
    for (const bool jpeg : {false, true}) {
        // The longest side that is allowed, once as the height and once as the width, with the
        // other side a single pixel.
        seeds.push_back({"/portrait", blankPicture(1, Loader::kMaxPictureSide, jpeg)});
        seeds.push_back({"/portrait", blankPicture(Loader::kMaxPictureSide, 1, jpeg)});
    }
    return seeds;
}

/// As the browser would, once the player has agreed on the login page.
void acceptLogin(const std::string& page) {
    httplib::Params query;
    // The parser also undoes the percent encoding, so the address can be used as it is. The page
    // must carry both redirect_uri and state, as neither is checked for.
    httplib::detail::parse_query_text(page.substr(page.find('?') + 1), query);
    const std::string back = query.find("redirect_uri")->second;
    const std::size_t path = back.rfind('/');
    // Unlike the canned answers this is a real connection, and the call waits for its response.
    httplib::Client(back.substr(0, path))
        .Get(back.substr(path) + "?code=granted&state=" + query.find("state")->second);
}

bool runServer(const FuzzInput& input) {
    Visitor game;
    CannedServer server(game);
    // A setting that no request would ask for makes the input useless, so it is turned away before
    // the game starts.
    if (!server.answers.contains(input.setting) && input.setting != "/1.selklvl") return false;
    server.answers[input.setting] = input.document;
    storeNewSave(game);
    game.setSaved("fb", SocialFlow::kTokenMarker);
    // Left out when the token request itself is tested: the game then has to go through the login
    // page, and asks for a token only after acceptLogin().
    if (input.setting != kTokenRequest) game.credentials.token = "token";

    game.arrive();
    if (!game.webView.shown.empty()) acceptLogin(game.webView.shown.back());
    game.awaitAnswers();
    // An update brings content for the whole game, so all of it is visited. For the rest level 1
    // will do, which is also the level that "/1.selklvl" answers for.
    if (input.setting == "/load_update.php") {
        seeEverything(game, kPlainLevel);
    } else {
        game.playLevel(1);
    }
    game.leave();
    return true;
}

constexpr FuzzTarget kTargets[] = {
    {"save", saveSeeds, runSave},
    {"level", levelSeeds, runLevel},
    {"catalogue", catalogueSeeds, runCatalogue},
    {"server", serverSeeds, runServer},
};

}  // namespace

// Undoes toText(). Only the first line break divides, so "3\n<a>\n</a>" gives "3" and a document
// that keeps its own line break. Text without any is all document, with an empty setting.
FuzzInput FuzzInput::fromText(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {"", std::string(text)};
    return {std::string(text.substr(0, end)), std::string(text.substr(end + 1))};
}

std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}

}  // namespace quintara
