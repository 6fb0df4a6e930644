#pragma once

#include <memory>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "platform/Application.h"

namespace quintara {

class LoadingAllAtfs;
class Main;
class Splash;

/// The application. It starts up behind the splash (catalogue, saved state, atlases), hands over to the
/// screen manager, and from then on sees to going to the background and coming back.
///
/// There is one at a time: the process-wide state begins and ends with it.
class Orbanel final : public Application {
public:
    explicit Orbanel(const Platform& platform);
    ~Orbanel() override;

    Stage& stage() { return *stage_; }
    /// True once start-up is over and the splash has faded.
    bool isReady() const;

    void advance(double seconds) override { stage_->advance(seconds); }
    void draw() override { renderer_.draw(*stage_); }
    void contextLost() override { renderer_.contextLost(); }
    void touch(TouchPhase phase, double x, double y) override { stage_->touch(phase, {x, y}); }
    void wheel(double x, double y, double notches) override { stage_->wheel({x, y}, notches); }
    bool backKey() override { return stage_->backKey.emit(); }
    /// These two do nothing during start-up.
    void deactivate() override;
    void activate() override;
    void quit() override;

private:
    enum class State { Starting, Foreground, Background };

    Result<> loadFonts();
    void loadSelkShopXML();
    void onSelkShopXMLLoaded(const Result<Bytes>& file);
    void init();
    void loadSavedState();
    void onLoadXML(const Result<Bytes>& file);
    void startAfresh();
    void readSoundGates();
    void loadAtlases();
    void startPoint();
    void removeBg();
    void onDeactive();
    void onActive();
    void showSplash();
    void stopStartUp(const Failure& failure);

    std::unique_ptr<Stage> stage_;
    Renderer renderer_;
    Splash* bg_ = nullptr;
    Main* main_ = nullptr;
    std::unique_ptr<LoadingAllAtfs> atlasLoader_;
    State state_ = State::Starting;
    bool savedFileWasDamaged_ = false;
};

}  // namespace quintara
