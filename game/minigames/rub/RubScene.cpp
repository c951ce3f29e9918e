/*
 * Puts the rub game together in its slot: a background that takes strokes, four drawings each
 * hidden by a cover, the sponge, the heads-up layer and the controller. The pictures, sponge and
 * layer are made first because the controller is wired with pointers to them; the layer gets its
 * pointer back to the controller last. The brush size ties the parts together, as it sets how far
 * a cover's collider reaches past its edge.
 */
#include "game/minigames/rub/RubScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/drawing/SpritePixels.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/rub/EraseSprite.h"
#include "game/minigames/rub/MiniGame2Controller.h"
#include "game/minigames/rub/UIMiniGame2Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kHelpText =
    "Rub the covers off the pictures with your finger. When the time is up, the pictures must be almost spotless.";

// The covers must stay above the drawings they hide, and the sponge above both.
constexpr int kBgOrder = 0;
constexpr int kDrawingOrder = 10;
constexpr int kCoverOrder = 11;
constexpr int kSpongeOrder = 40;
// The covers are rubbed on their own layer.
constexpr int kEraseLayer = 3;

constexpr Vec2 kScreen{12.8f, 7.2f};
// Four pictures in a square, under the time bar.
constexpr std::array<Vec2, 4> kPlaces{{{-1.8f, 1.3f}, {1.8f, 1.3f}, {-1.8f, -1.4f}, {1.8f, -1.4f}}};
constexpr float kPictureScale = 1.1f;
// A cover's pixels: half the art's resolution, so that the brush of ten
// pixels is about a fingertip wide.
constexpr float kPixelsPerArtPixel = 0.5f;
constexpr Vec2 kSpongeRest{4.9f, -1.6f};

class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world), pixels_(slot.world.Sprites()) {}

    MiniGame2Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = world_.CreateObject("bg", &game);
        bg->SetSortingOrder(kBgOrder);
        bg->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/frame/bg_landscape");
        // Behind everything, so that a stroke may start anywhere.
        bg->AddComponent<engine::BoxCollider>(kScreen);
        std::vector<EraseSprite*> pictures;
        // k picks the place and the numbered sprites, so each entry of kPlaces needs its own
        // picture and cover art.
        for (size_t k = 0; k < kPlaces.size(); ++k) pictures.push_back(Picture(game, static_cast<int>(k)));
        // The sponge gets no collider here, so it takes no strokes itself although it lies under
        // the finger.
        GameObject* sponge = world_.CreateObject("sponge", &game);
        sponge->SetSortingOrder(kSpongeOrder);
        sponge->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game02_rub/sponge");
        UIMiniGame2Controller* ui = Hud();

        auto* controller = AddWired<MiniGame2Controller>(game, [&](MiniGame2Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.sprites = pictures;
            // The query wants a mask where SetLayer takes a layer number: layer 3 becomes the
            // single bit 8. Both come from kEraseLayer and must stay in step.
            c.eraseMask = 1u << kEraseLayer;
            c.sponge = sponge;
            c.spongeRest = kSpongeRest;
        });
        // The layer needs the controller to end a won game, but had to exist before it.
        ui->game = controller;
        return *controller;
    }

private:
    EraseSprite* Picture(GameObject& game, int k) {
        const std::string n = std::to_string(k);
        GameObject* drawing = world_.CreateObject("drawing" + n, &game);
        drawing->SetLocalPosition(kPlaces[static_cast<size_t>(k)]);
        drawing->SetLocalScale(kPictureScale);
        drawing->SetSortingOrder(kDrawingOrder);
        drawing->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game02_rub/picture_" + n);

        // The cover is a sibling of its drawing, not a child, so place and scale are set on both
        // and must stay equal for the cover to fit.
        GameObject* cover = world_.CreateObject("picture" + n, &game);
        cover->SetLocalPosition(kPlaces[static_cast<size_t>(k)]);
        cover->SetLocalScale(kPictureScale);
        cover->SetSortingOrder(kCoverOrder);
        auto* renderer = cover->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite("minigames/game02_rub/cover_" + n);
        // World units times pixels per unit gives the art's own pixels, then half of them. At 100
        // pixels per unit, a cover 3 units wide would be rubbed on 150 pixels.
        const Vec2 art = renderer->Size() * engine::SpriteRenderer::kPixelsPerUnit * kPixelsPerArtPixel;
        // A finger just off the edge still rubs the rim the brush reaches.
        const float reach = static_cast<float>(EraseSprite::Reach(MiniGame2Controller::kBrushSize)) / (art.x / renderer->Size().x);
        cover->AddComponent<engine::BoxCollider>(renderer->Size() + Vec2{2 * reach, 2 * reach})->SetLayer(kEraseLayer);
        const engine::Image& base = pixels_.Get(renderer->Sprite(), static_cast<int>(art.x), static_cast<int>(art.y));
        return AddWired<EraseSprite>(*cover, [&](EraseSprite& e) {
            e.sprite = renderer;
            e.baseTexture2D = base;
            // Only a pointer to the slot's sprites is kept, so the content must outlive the cover.
            e.sprites = &slot_.content.sprites;
        });
    }

    UIMiniGame2Controller* Hud() {
        return AddMiniGameHud<UIMiniGame2Controller>(slot_, "ui/minigame_rub.json", kHelpText,
                                                     [&](UIMiniGame2Controller& u, const WindowLayout& layout) {
            u.timeLine = &layout.BindObject("timeLine");
            // Read while the bar is still full: every later width is a share of this one.
            u.timeLineWidth = u.timeLine->Rect()->Size().x;
            u.timeLineTxt = &layout.Bind<engine::ui::Text>("timeLineTxt");
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
    SpritePixels pixels_;
};

}  // namespace

MiniGame2Controller& BuildRubGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
