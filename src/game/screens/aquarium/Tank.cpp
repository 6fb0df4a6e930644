/*
 * Builds the aquarium's picture and keeps it moving. onAddedToStage() lays the scenery first,
 * because pictureHeight_ and extraDepth_, worked out there, also size the light and shift a layer.
 * stock() then places the decorations hidden, shows the owned items through put() and starts the
 * bubbles. Fish, bubbles and light carry on by themselves, through tweens that repeat or start
 * their successors.
 */
#include "game/screens/aquarium/Tank.h"

#include "engine/core/Numbers.h"
#include "game/screens/Look.h"
#include "game/screens/aquarium/SwimmingFish.h"
#include "game/tools/Services.h"
#include "platform/Random.h"

namespace quintara {
namespace {

constexpr Color kSand = 0xF6DDA0;
/// The most plain sand that shows under the picture, where the controls lie, of the stage's height.
constexpr double kSandStrip = 0.06;
// Fractions of the picture's height. Between its surface and its scenery it shows nothing but open water.
constexpr double kSurfaceEnd = 0.07;
constexpr double kOpenWaterEnd = 0.28;
constexpr double kSandLine = 0.7;
constexpr double kMostSqueeze = 0.6;  // of the open water

constexpr double kLightSwaySeconds = 7;
constexpr double kLightSway = 0.08;  // of the stage's width
constexpr double kDimmestLight = 0.55;

constexpr double kMinBubble = 0.03;  // of the stage's width
constexpr double kMaxBubble = 0.075;
constexpr double kLongestBubbleWait = 3;
constexpr double kBubbleRiseSeconds = 7;
constexpr double kBubbleSoundSeconds = 6;

/// A whole number from `low` to `high` − 1.
double randomWhole(double low, double high) {
    return std::floor(chance().between(std::floor(low), std::floor(high)));
}

}  // namespace

void Tank::onAddedToStage() {
    addScenery();
    addLight();
    beatyContainer = &addLayer();
    // The Beauty decorations move with the scenery band below the open water. comfortContainer is
    // not shifted, as its items are placed from the picture's top, the eye button or one another.
    beatyContainer->y = extraDepth_;
    fishesContainer = &addLayer();
    comfortBubble = &addLayer();
    comfortContainer = &addLayer();
}

void Tank::addScenery() {
    const Texture& picture = textures().aquariumBg;
    pictureHeight_ = stageWidth() * picture.height / picture.width;
    const double surfaceEnd = std::floor(kSurfaceEnd * pictureHeight_);
    const double openWaterEnd = std::floor(kOpenWaterEnd * pictureHeight_);
    const double openWater = openWaterEnd - surfaceEnd;

    // The open water gives way: else a tall stage's fish would swim over bare sand, and a squat one's
    // decorations would stand below its edge.
    const double spare = stageHeight() - pictureHeight_;
    // With a picture 1000 pixels high the open water is 210. A stage of 1200 leaves 200 spare,
    // less 72 for the sand, so 128 are added; a stage of 800 wants -200, but the limit allows
    // -126.
    const double wanted = spare < 0 ? spare : std::max(0.0, spare - kSandStrip * stageHeight());
    extraDepth_ = std::floor(std::max(wanted, -kMostSqueeze * openWater));

    // Only what the picture leaves bare is filled, which spares a whole screen of pixels every frame.
    const double fillTop = std::min(std::floor(pictureHeight_ + extraDepth_) - 1, stageHeight());
    // Begins one pixel above the picture's lower edge, so that no gap shows between them; the
    // bands added next cover the overlap. The limit on fillTop keeps the height from going
    // negative when the picture reaches below the stage.
    add<Quad>(stageWidth(), stageHeight() - fillTop, kSand).y = fillTop;
    addSceneryBand(0, surfaceEnd, 0, 1);
    // Stretched, this band is openWater + extraDepth_ high and so ends where the next one begins:
    // 210 and 128 give a stretch of about 1.61.
    addSceneryBand(surfaceEnd, openWaterEnd, surfaceEnd, 1 + extraDepth_ / openWater);
    addSceneryBand(openWaterEnd, pictureHeight_, openWaterEnd + extraDepth_, 1);
}

void Tank::addSceneryBand(double from, double to, double top, double stretch) {
    auto& band = add<Sprite>();
    addImageOfWidth(band, textures().aquariumBg, stageWidth()).y = -from;
    band.clipRect = Rect{0, 0, stageWidth(), to - from};
    band.y = top;
    band.scaleY = stretch;
}

void Tank::addLight() {
    const double sway = kLightSway * stageWidth();
    auto& light = add<Image>(textures().aquariumLight);
    light.setSize(stageWidth() + sway, kSandLine * pictureHeight_ + extraDepth_);
    tweens()
        .value(*this, kLightSwaySeconds, 0, 2 * std::numbers::pi,
               [&light, sway](double angle) {
                   // The image is wider than the stage by `sway`, so an x between -sway and 0
                   // leaves neither edge bare. The angles 0 and 2π give the same x and alpha, so
                   // the repeat shows no jump.
                   light.x = -sway * (1 + std::sin(angle)) / 2;
                   light.alpha = std::lerp(kDimmestLight, 1, (1 + std::cos(angle)) / 2);
               })
        .ease(Ease::Linear)
        .repeat();
}

Sprite& Tank::addLayer() {
    auto& layer = add<Sprite>();
    layer.touchable = false;
    return layer;
}

void Tank::stock(const Rect& eyeButton) {
    // Comes before the loop, because put() looks a decoration up with at(), which throws for a
    // missing entry.
    addDecorations(eyeButton);
    for (const TankItem& item : tankItems()) {
        if (const int owned = item.owned()) put(item, owned);
    }
    startCreateBubble();
}

void Tank::addDecorations(const Rect& eyeButton) {
    using From = TankItem::Place::From;
    const Rect scenery{0, 0, stageWidth(), pictureHeight_};
    Rect previous;
    for (const TankItem& item : tankItems()) {
        if (item.isFish()) continue;
        const TankItem::Place& place = item.place;
        Sprite& layer = item.kind == ItemKind::Beauty ? *beatyContainer : *comfortContainer;
        auto& picture = addImageOfWidth(layer, textures().*item.picture, place.width * stageWidth());
        const Rect& above = place.from == From::Top   ? scenery
                            : place.from == From::Eye ? eyeButton
                                                      : previous;
        // For an eye button whose top is at 100 and whose height is 80, a `top` of 1.5 gives 220.
        picture.setPosition({place.left * stageWidth(), above.at(0, place.top).y});
        picture.name = item.type;
        // Decorations that are not owned are laid out too, since the next entry may measure from
        // their bounds.
        picture.visible = false;
        decorations_[&item] = &picture;
        previous = picture.bounds();
    }
}

void Tank::put(const TankItem& item, int number) {
    counts_[item.kind] = saturatingAdd(counts_[item.kind], number);
    if (!item.isFish()) {
        decorations_.at(&item)->visible = true;
        return;
    }
    blueFishPlaying(item, number);
}

void Tank::blueFishPlaying(const TankItem& fish, int number) {
    for (int i = 0; i < number && fishesContainer->children().size() < kMostSwimmingFish; ++i) {
        fishesContainer->add<SwimmingFish>(fish);
    }
}

void Tank::startCreateBubble() {
    playBoobs();
    for (std::size_t i = 0; i < kBubbles; ++i) createBubble();
}

void Tank::createBubble() {
    const double size = randomWhole(kMinBubble * stageWidth(), kMaxBubble * stageWidth());
    auto& bubble = addImageOfWidth(*comfortBubble, textures().comfortBubble, size);
    bubble.setPosition({randomWhole(0, stageWidth() - size), stageHeight()});
    tweens()
        .to(bubble, kBubbleRiseSeconds, {.y = -bubble.height()})
        .delay(chance().between(0, kLongestBubbleWait))
        .onComplete([this, &bubble] {
            // A bubble starts its successor before it goes, which keeps kBubbles of them in
            // circulation.
            createBubble();
            bubble.dispose();
        });
}

void Tank::playBoobs() {
    playSFX("mirt_boobs");
    tweens().after(*this, kBubbleSoundSeconds, [this] { playBoobs(); });
}

}  // namespace quintara
