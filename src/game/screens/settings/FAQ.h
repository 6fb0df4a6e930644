#pragma once

#include "game/screens/TextPage.h"

namespace quintara {

/// The questions and answers of the saved document, in a list that scrolls.
class FAQ : public TextPage {
protected:
    void onAddedToStage() override;

private:
    bool isHeading(std::string_view line) const override;
};

}  // namespace quintara
