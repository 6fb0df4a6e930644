#pragma once

#include "game/screens/TextPage.h"

namespace quintara {

/// The aquarium's help: the saved document's help text, which scrolls when it is long.
class Help : public TextPage {
protected:
    void onAddedToStage() override;

private:
    bool isHeading(std::string_view line) const override;
};

}  // namespace quintara
