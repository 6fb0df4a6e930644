#pragma once

#include "game/screens/Dialog.h"

namespace quintara {

/// Offers the connect bonus for connecting to the social network.
class SignIntoFacebook : public Dialog {
public:
    MenuButtons* getBtn = nullptr;
    MenuButtons* closeBtn = nullptr;

protected:
    void onAddedToStage() override;

private:
    /// `down` is the line's middle, as a fraction of the panel's height.
    void addLine(const Texture& icon, const std::string& text, double down);
    void addGetButton();
};

}  // namespace quintara
