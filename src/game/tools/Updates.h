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
///
/// The level chain and the content answer run side by side. When the chain ends first, the update has ended
/// and the next map may start another, while this one still awaits its content and merges it when it comes.
class Updates : public Owner {
public:
    /// "Is active": from the start of an update to its good end. An error leaves it set for the run.
    static inline bool isAcive = false;

    explicit Updates(Main& main);
    /// Clears the mark only if this update set it and has not ended, so that a run that ends leaves none
    /// for the next, and an earlier update never clears a later one's.
    ~Updates() {
        if (holdsMark_) isAcive = false;
    }

    /// True while an answer is still to come, which may be after the update's end.
    bool isAwaitingAnswers() const { return awaited_ > 0; }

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
    bool holdsMark_ = false;                    ///< Set `isAcive`, from the start to the good end.
    int awaited_ = 0;                           ///< Requests not yet answered.
    int levelsCounter_ = 0;                     ///< The level whose file is being fetched.
    std::optional<std::string> updateVersion_;  ///< Set once the content has been merged.
};

}  // namespace quintara
