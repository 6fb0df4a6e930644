#pragma once

#include <optional>
#include <string>

#include "engine/core/Owner.h"
#include "platform/Result.h"

namespace quintara {

class Main;

/// One content update, which starts when it is made: asks the game server whether there is newer content,
/// and if so replaces the level files one after another and merges the rest into the saved document.
/// Errors go to the diagnostic output only, and nothing is tried again in that run.
class Updates : public Owner {
public:
    /// "Is active": from the start of an update to its good end. An error leaves it set for the run.
    static inline bool isAcive = false;

    explicit Updates(Main& main);
    ~Updates() { isAcive = false; }

private:
    using Step = Result<> (Updates::*)(const std::string& answer);

    void request(const std::string& url, Step step);
    Result<> onLoadCheckUpdate(const std::string& answer);
    void loadLevel();
    Result<> onLoadLevelUpdate(const std::string& answer);
    void loadAllInfo();
    Result<> onLoadUpdate(const std::string& answer);
    void finish();

    Main& main_;
    int levelsCounter_ = 0;                     ///< The level whose file is being fetched.
    std::optional<std::string> updateVersion_;  ///< Set once the content has been merged.
};

}  // namespace quintara
