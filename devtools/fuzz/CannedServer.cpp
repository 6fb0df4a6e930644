/*
 * Answers a game's HTTP requests from memory. The constructor points the platform's settings at an
 * invented host and its network at this object, and start() then looks each request up in the
 * table and returns a transfer that is already finished. The table is read at each request, so an
 * entry can still be replaced after construction.
 */
#include "fuzz/CannedServer.h"

#include "devserver/People.h"
#include "devserver/Routes.h"

namespace quintara {
namespace {

// The .invalid domain is reserved and never resolves.
constexpr const char* kHost = "http://canned.invalid";

class Answered final : public Transfer {
public:
    explicit Answered(Result<std::string> answer) : answer_(std::move(answer)) {}
    // Never empty, so the answer is there at the first poll, and polling again gives it once more.
    std::optional<Result<std::string>> poll() override { return answer_; }

private:
    Result<std::string> answer_;
};

}  // namespace

CannedServer::CannedServer(TestPlatform& platform) {
    const std::string host = kHost;
    platform.settings = {.gameServer = host,
                         .probeAddress = host + "/probe",
                         .socialAppId = "canned",
                         .socialLoginDialog = host + "/dialog",
                         .socialGraph = host};
    // Network is a private base, so only this class can make the conversion.
    platform.network.through = this;
}

const std::map<std::string, std::string>& CannedServer::soundAnswers() {
    // Built once, and copied into each server's own table, so a changed answer does not reach the
    // next run. The ids 2 and 3 appear both among the friends and in the users' scores, and have
    // to agree.
    static const std::map<std::string, std::string> sound = {
        {"/check_update.php", "true"},
        {"/load_update.php", contentDocument().toFileText()},
        {"/reg.php", "true"},
        {"/friends_info.php",
         "<users><user><id>2</id><name>Ada</name><last_level_num>1</last_level_num><scores>900</scores></"
         "user>"
         "<user><id>3</id><name>Bruno</name><last_level_num>9</last_level_num><scores>70</scores></user>"
         "</users>"},
        {"/probe", ""},
        {"/oauth/access_token", R"({"access_token":"token"})"},
        {"/me", R"({"id":"1","first_name":"Zoë","last_name":"Marlow"})"},
        {"/friends", R"({"data":[{"id":"2"},{"id":"3"}]})"},
        {"/picture", R"({"data":{"url":"http://canned.invalid/portrait"}})"},
        {"/portrait", portraitOf(kPeople.front())},
    };
    return sound;
}

std::unique_ptr<Transfer> CannedServer::start(const HttpRequest& request) {
    const std::string path = request.url.substr(0, request.url.find('?'));
    for (const auto& [end, answer] : answers) {
        // The slash in a key matters: "/1.selklvl" does not answer for "/11.selklvl". Nor does
        // "/me" answer for "/me/feed", which fails.
        if (path.ends_with(end)) return std::make_unique<Answered>(answer);
    }
    return std::make_unique<Answered>(Failure{"Not found"});
}

}  // namespace quintara
