/*
 * Lays out the two bars around the middle of the stage and copies the saved energy and gems into
 * their counters. The counters do not follow the saved values by themselves, so code that changes
 * those has to call the refresh functions. The time is redrawn by the countdown, through
 * showCountdown().
 */
#include "game/items/CurrencyBars.h"

#include "game/consts/Prefs.h"
#include "game/rules/Energy.h"
#include "game/screens/Look.h"

namespace quintara {

void CurrencyBars::onAddedToStage() {
    const double unit = controlUnit(*this);
    const Texture& picture = textures().mapIndicatorBar;
    const double width = 0.27 * unit;
    // Keeps the picture's proportions, so the bounds used for the labels match the drawn bar.
    const double height = width * picture.height / picture.width;
    const double top = 0.012 * unit;  // high enough to leave the last level clear, at the top of the map
    const Rect energy{stageWidth() / 2 - width - 0.035 * unit, top, width, height};
    const Rect gems{stageWidth() / 2 + 0.055 * unit, top, width, height};

    countEnergy = &addBar(energy, textures().energy, 1.15);
    addEnergyBtn = &add<MenuButtons>(ButtonsType::PLUS, 1.05 * height);
    addEnergyBtn->centerOn(energy.at(0.88, 0.5));
    countRubin = &addBar(gems, textures().rubin, 1.0);
    // Left of the middle, which keeps it off the last level's stars.
    lifeTimerTextfield = &addLabel(*this, "", 0.44 * height, energy.part(0.02, 1, 0.74, 0.55));

    refreshEnergy();
    refreshGems();
    // Has to come last: it redraws at once, which needs the timer's text field.
    countdown_.start();
}

void CurrencyBars::refreshEnergy() {
    countEnergy->setNumber(Energy::current());
}

void CurrencyBars::refreshGems() {
    countRubin->setNumber(Prefs::gems());
}

TextField& CurrencyBars::addBar(const Rect& bar, const Texture& icon, double iconHeight) {
    addImageOfWidth(*this, textures().mapIndicatorBar, bar.width).centerOn(bar.center());
    addImageOfHeight(*this, icon, iconHeight * bar.height).centerOn(bar.at(0.08, 0.5));
    auto& counter =
        Utils::generateTextField(*this, "", 0.5 * bar.height, kWhite, bar.part(0.24, 0, 0.56, 0.96));
    counter.touchable = false;
    return counter;
}

void CurrencyBars::showCountdown() {
    // At full energy the text is still written, but stays hidden.
    lifeTimerTextfield->visible = !Energy::isFull();
    lifeTimerTextfield->text = EnergyCountdown::text();
}

}  // namespace quintara
