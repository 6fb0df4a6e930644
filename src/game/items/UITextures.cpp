/*
 * Fills the registry's fields from a table that the preprocessor makes out of the same list that
 * declares them, so an entry added to the list gets both its field and its loading. Each atlas
 * page is handled once, by a pass over the whole table.
 */
#include "game/items/UITextures.h"

#include <stdexcept>

namespace quintara {
namespace {

// Exactly one of the two member pointers is set, and that tells `initTex()` whether to fetch one
// region or a series.
struct Field {
    int page;
    const char* name;
    Texture UITextures::*picture;
    Frames UITextures::*sequence;
};

constexpr Field kFields[] = {
#define PICTURE(page, field, name) {page, name, &UITextures::field, nullptr},
#define SEQUENCE(page, field, prefix) {page, prefix, nullptr, &UITextures::field},
#include "game/items/TextureList.inc"
#undef PICTURE
#undef SEQUENCE
};

}  // namespace

UITextures& UITextures::getInstance() {
    if (!instance_) instance_ = std::make_unique<UITextures>();
    return *instance_;
}

UITextures::UITextures() {
    // `getInstance()` passes this test because `instance_` is assigned only after the constructor
    // has returned.
    if (instance_) throw std::logic_error("Singleton... use getInstance()");
}

void UITextures::initTex(int page, const Atlas& atlas) {
    if (built_.test(page)) return;
    built_.set(page);
    for (const Field& field : kFields) {
        if (field.page != page) continue;
        if (field.picture) {
            this->*field.picture = atlas.region(field.name);
        } else {
            this->*field.sequence = atlas.regions(field.name);
        }
    }
}

}  // namespace quintara
