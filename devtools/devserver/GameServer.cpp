/*
 * Answers the game's requests for updates, registration, friends and level files. The update
 * document is derived from the default preferences once, when the routes are registered, and the
 * same text is then sent for each request. Friends are looked up and level files read anew each
 * time.
 */
#include <sstream>

#include "devserver/People.h"
#include "devserver/Routes.h"
#include "game/consts/DefaultPrefs.h"

namespace quintara {
namespace {
using httplib::Request;
using httplib::Response;

constexpr const char* kNews =
    "Fresh from the development server: all 140 levels have been brought up to date. Happy fishing!";

void checkUpdate(const Request& request, Response& response) {
    // "true" means that an update is waiting. The test is for equality, so a newer version gets
    // one too.
    response.set_content(request.get_param_value("v") == kContentVersion ? "false" : "true", "text/plain");
}

void friendsInfo(const Request& request, Response& response) {
    const Xml users = Xml::create("users");
    std::istringstream ids(request.get_param_value("ids"));
    for (std::string id; std::getline(ids, id, ',');) {
        const Person* person = findPerson(id);
        // Unknown ids are left out of the answer, so it can hold fewer users than were asked for.
        if (!person) continue;
        const Xml user = users.append("user");
        user.append("id").setText(id);
        user.append("name").setText(person->name());
        user.append("last_level_num").setText(std::to_string(person->level));
        user.append("scores").setText(std::to_string(person->scores));
    }
    response.set_content(users.toFileText(), "text/xml");
}

// The handler owns `body` but keeps only the pointer `type`, which must outlive the server, as a
// string literal does.
httplib::Server::Handler always(std::string body, const char* type) {
    return [body = std::move(body), type](const Request& /*request*/, Response& response) {
        response.set_content(body, type);
    };
}

}  // namespace

Xml contentDocument() {
    const Xml defaults = defaultPrefs();
    Xml content = Xml::create("update");
    content.set("version", kContentVersion);
    const Xml levels = content.append("levels");
    for (const Xml& record : defaults.child("player").children("level")) {
        const Xml level = levels.append("level");
        // Only the number, the goals and the info are taken over; whatever else the player's
        // record holds stays behind.
        level.set("num", record.get("num"));
        level.set("goals", record.get("goals"));
        level.appendCopy(record.child("info"));
    }
    for (const Xml& element : defaults.children()) {
        if (element.name() != "player") content.appendCopy(element);
    }
    // Comes after the copying, since the `news` element is one of those copied from the defaults.
    content.child("news").setText(kNews);
    return content;
}

void serveGame(httplib::Server& server, const Files& package) {
    server.Get(R"(/mirt/api/check_update\.php)", checkUpdate);
    server.Get(R"(/mirt/api/load_update\.php)", always(contentDocument().toFileText(), "text/xml"));
    server.Get(R"(/mirt/users/reg\.php)", always("true", "text/plain"));
    server.Get(R"(/mirt/users/friends_info\.php)", friendsInfo);
    // The group leaves out the prefix: `/mirt/levels/7.selklvl` reads `levels/7.selklvl` from the
    // package. `package` is held by reference and must outlive the server.
    server.Get(R"(/mirt/(levels/\d+\.selklvl))", [&package](const Request& request, Response& response) {
        if (const auto file = package.read(request.matches.str(1))) {
            response.set_content(**file, "text/xml");
        } else {
            response.status = kNotFound;
        }
    });
}

}  // namespace quintara
