/*
 * Builds the benchmark picture out of engine objects and starts an app that shows it.
 * StartEngineBench registers the ball art, then loads a scene whose callback fills the world with
 * balls and labels. After that the balls move through their own Drifter components whenever the
 * app steps a frame.
 */
#include "EngineScene.h"

#include "BenchScene.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextRenderer.h"

namespace {

using namespace engine;

constexpr float kPixelsPerUnit = 100.0f;  // at 1280x720

// Moves like the bare loop's sprites: bounces off the screen edges and spins.
class Drifter : public Behaviour {
public:
    explicit Drifter(BenchScene::Motion m) : m_(m) {}

protected:
    // Only the velocity is reversed at an edge; the position is stored as it is, so a ball can
    // show slightly past the border. The y speed and the spin are negated because the shared
    // numbers assume y pointing down.
    void Update() override {
        const float dt = Object().GetWorld().Time().DeltaTime();
        Vec2 p = Object().LocalPosition() + Vec2{m_.vx, -m_.vy} * dt;
        if (p.x < -6.4f || p.x > 6.4f) m_.vx = -m_.vx;
        if (p.y < -3.6f || p.y > 3.6f) m_.vy = -m_.vy;
        Object().SetLocalPosition(p);
        Object().SetLocalRotation(Object().LocalRotation() - m_.spin * dt);
    }

private:
    // A private copy, since each bounce changes the sign of its vx or vy.
    BenchScene::Motion m_;
};

}  // namespace

SpriteId RegisterBenchBall(SpriteLibrary& sprites) {
    SpriteInfo info;
    // FrameBenchmarks.cpp passes this same name to BenchPortraitRig, so the two must change
    // together.
    info.name = "bench/ball";
    info.path = CATNOOK_BENCH_BALL_SVG;
    info.size = {BenchScene::kSpritePixels, BenchScene::kSpritePixels};
    return sprites.Register(info);
}

void BuildEngineBenchScene(World& world, SpriteId ball) {
    for (int i = 0; i < BenchScene::kSprites; ++i) {
        const BenchScene::Motion m = BenchScene::SpriteMotion(i);
        GameObject* o = world.CreateObject("Ball");
        // Pixels to centred world units: ball 1 at pixel (97, 53) goes to (-5.43, 3.07).
        o->SetLocalPosition({m.x / kPixelsPerUnit - 6.4f, 3.6f - m.y / kPixelsPerUnit});
        o->SetLocalScale(m.scale);
        auto* sprite = o->AddComponent<SpriteRenderer>(ball);
        sprite->SetColor(Color{1, 1, 1, m.alpha});
        o->AddComponent<Drifter>(m);
    }
    for (int i = 0; i < BenchScene::kTexts; ++i) {
        const BenchScene::Placement p = BenchScene::TextPlacement(i);
        GameObject* o = world.CreateObject("Label");
        o->SetLocalPosition({p.x / kPixelsPerUnit - 6.4f, 3.6f - p.y / kPixelsPerUnit});
        o->SetSortingOrder(1);
        auto* text = o->AddComponent<TextRenderer>(BenchScene::TextOf(i));
        text->SetFontSize(BenchScene::kTextPixels / kPixelsPerUnit);
        text->SetColor(Color::Hex(0x6E4B3A));
    }
}

std::unique_ptr<App> StartEngineBench(DisplayMode mode, SpriteLibrary& sprites) {
    const SpriteId ball = RegisterBenchBall(sprites);
    auto app = std::make_unique<App>(mode, sprites);
    app->SetFramePacing(FramePacing::Unlimited);  // a frame's cost, not the display's beat
    // The id is captured by value, because the callback is stored in the app and must not depend
    // on this function's locals.
    app->RegisterScene("Bench", [ball](SceneLoad& load) { BuildEngineBenchScene(load.GetWorld(), ball); });
    app->LoadScene("Bench");
    // Both halves of a frame run here, so a benchmark that only draws still has a stepped world to
    // draw.
    for (int i = 0; i < 5; ++i) {
        app->StepFrame(1.0f / 60.0f);
        app->Draw();
    }
    return app;
}
