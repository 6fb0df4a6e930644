/*
 * Builds the energy dialog and keeps it up to date. onAddedToStage lays out the slots, the message
 * and the button, and then starts the countdown, whose callback showEnergy repaints them all from
 * the current energy.
 */
#include "game/screens/map/AddEnergy.h"

#include "game/consts/Prefs.h"
#include "game/rules/Energy.h"

namespace quintara {

void AddEnergy::onAddedToStage() {
    playSFX("open_windows");
    price = Prefs::option("energy_refill_price");

    openPanel(textures().middleBg, 0.95);
    addTitle("ENERGY", 0.16);
    closeBtn = &addCloseButton();
    addSlots();
    message_ = &addMessage("", 0.61, 2);
    refillBtn = &addButton(ButtonsType::ORANGE, 0.805);
    // Must come last, because showEnergy writes to slots_, message_ and refillBtn, which are empty
    // or null before this point.
    countdown_.start();
}

void AddEnergy::addSlots() {
    auto& box = addImageOfWidth(*body, textures().boxGreen, 0.7 * panel.width);
    box.centerOn(panel.at(0.5, 0.38));
    for (int i = 0; i < Energy::kMaximum; ++i) {
        auto& slot = addImageOfHeight(*body, textures().energy, 0.7 * box.height());
        slot.centerOn(box.bounds().at(0.14 + 0.18 * i, 0.49));
        slots_.push_back(&slot);
    }
}

void AddEnergy::showEnergy() {
    const int energy = Energy::current();
    for (int i = 0; i < Energy::kMaximum; ++i) {
        // With an energy of 3, slots 0 to 2 show the full picture and the rest the empty one.
        slots_[i]->texture = i < energy ? textures().energy : textures().energyEmpty;
    }
    const bool full = Energy::isFull();
    message_->text = full ? "You have full energy!"
                          : "You have " + std::to_string(energy) + "\n" + EnergyCountdown::text();
    showCaption(full);
}

void AddEnergy::showCaption(bool full) {
    // The run of spaces leaves the gap for the gem icon.
    const std::string caption = full ? "OK" : "REFILL    " + std::to_string(price);
    // The name remembers the caption on show, so the button's content is rebuilt only when the
    // caption changes, not on each call of showEnergy.
    if (refillBtn->name == caption) return;
    refillBtn->name = caption;
    refillBtn->removeBuyBtnSprite();

    Sprite& content = refillBtn->addBuyBtnSprite();
    const Rect face = refillBtn->face();
    auto& text = Utils::generateTextField(content, caption, 0.375 * face.height, kOrangeButtonText, face);
    if (!full) addIconInGap(text, textures().rubin);
}

}  // namespace quintara
