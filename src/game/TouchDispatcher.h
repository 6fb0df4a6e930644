#pragma once

#include <functional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace quintara {

class Main;

/// The one listener for the buttons of all screens. Screens only show their buttons; this ordered table
/// says what each does. A tap performs the first row it matches, and nothing else.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Main& main);

private:
    /// Performs its action and answers true when the tap is for it.
    using Row = std::function<bool(const TouchEvent&)>;

    /// Adds the row for one button of the screen in a field of Main.
    template <class Field, class Button>
    void on(const Field& screen, Button button, std::function<void()> action) {
        rows_.emplace_back([&screen, button, action = std::move(action)](const TouchEvent& tap) {
            if (!screen || !tap.isOn(screen.get()->*button)) return false;
            action();
            return true;
        });
    }

    void onTouch(const TouchEvent& event) const;

    std::vector<Row> rows_;
};

}  // namespace quintara
