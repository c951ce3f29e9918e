/*
 * Builds and runs the drawing window and joins its controls to the DrawController that paints.
 * SetResources comes first; Ins then makes the window, controller and colour picker once, binds
 * them and publishes the result. Awake wires the listeners, OnShow places the canvas for the
 * chosen board, and Close fades the window out and hands the save choice to the controller. Brush,
 * size and stamp state lives in the controller; this side keeps the two swatch colours and mirrors
 * the rest in its buttons and pictures.
 */
#include "game/drawing/UIDraw.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/drawing/DrawController.h"
#include "game/drawing/DrawingData.h"
#include "game/drawing/IDrawBoard.h"
#include "game/drawing/UIPickColor.h"
#include "game/drawing/UndoManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {
namespace {

constexpr const char* kWindowFile = "ui/draw.json";
constexpr const char* kPickerFile = "ui/pick_color.json";

// The scene's resources for the drawing screen, published while the scene lives.
class DrawResources : public engine::Component, public engine::SceneSingleton<DrawResources> {
public:
    explicit DrawResources(UIDraw::Resources r) : resources(std::move(r)) { Publish(); }
    const UIDraw::Resources resources;
};

engine::SpriteId NeedSprite(const engine::SpriteLibrary& sprites, const std::string& name) {
    const engine::SpriteId id = sprites.Find(name);
    if (id == engine::kNoSprite) throw std::runtime_error("drawing screen: no sprite \"" + name + "\"");
    return id;
}

}  // namespace

void UIDraw::SetResources(engine::World& world, Resources resources) {
    world.CreateObject("UIDrawResources")->AddComponent<DrawResources>(std::move(resources));
}

// Makes the window on the first call and returns the published one afterwards. Null, with an error
// line, while UI or one of the listed resources is absent; board is not among them, since its uses
// check for it.
UIDraw* UIDraw::Ins() {
    if (ins) return ins;
    static const Resources kNone;
    const Resources& r = DrawResources::ins ? DrawResources::ins->resources : kNone;
    if (!UI::ins || !r.layouts || !r.drawing || !r.storage || !r.input || !r.sprites) {
        engine::Log::Error("UIDraw: the drawing screen cannot be made before the interface and its resources");
        return nullptr;
    }
    UI& ui = *UI::ins;
    engine::World& world = ui.GetWorld();
    const WindowLayout window = r.layouts->Get(kWindowFile).Instantiate(world, &ui.Object());
    engine::GameObject& root = window.Root();
    // Under the white flash, like every window.
    if (ui.flashIm) root.SetSiblingIndex(ui.flashIm->Object().SiblingIndex());
    root.SetActive(false);

    // The canvas lives in the world, where its drawing area takes the presses.
    engine::GameObject* drawObject = world.CreateObject("DrawController");
    drawObject->SetActive(false);
    auto* controller = drawObject->AddComponent<DrawController>(*r.input, *r.storage, *r.sprites);
    controller->brushData = r.drawing->brushData;
    controller->stampSprites = r.drawing->stampSprites;
    controller->colSizes = r.drawing->colSizes;
    controller->stampBrush.resizeValue = kStampResizeValue;

    auto* draw = root.AddComponent<UIDraw>();
    draw->Bind(window);  // before the picker comes under it: both have an okBtn

    const WindowLayout pickerWindow = r.layouts->Get(kPickerFile).Instantiate(world, &root);
    engine::GameObject& pickerRoot = pickerWindow.Root();
    pickerRoot.SetActive(false);
    auto* picker = pickerRoot.AddComponent<UIPickColor>();
    picker->Bind(pickerWindow);

    // Awake and OnShow use controller and pickColor without checking them, so both are set while
    // the window is still inactive, before anyone can get it through Ins.
    draw->controller = controller;
    draw->pickColor = picker;
    draw->posConfigs = r.drawing->posConfigs;
    draw->input = r.input;
    draw->board = r.board;
    picker->uiDraw = draw;
    // Published last, so ins stays unset if a layout or binding throws on the way.
    draw->Publish();
    engine::Log::Info("UIDraw: made " + root.Name());
    return draw;
}

void UIDraw::Bind(const WindowLayout& layout) {
    using engine::ui::Button;
    using engine::ui::Image;
    brush1Btn = &layout.Bind<Button>("brush1Btn");
    brush2Btn = &layout.Bind<Button>("brush2Btn");
    sizeScroll = &layout.Bind<engine::ui::Slider>("sizeScroll");
    pickColor1 = &layout.Bind<Button>("pickColor1");
    pickColor2 = &layout.Bind<Button>("pickColor2");
    colorIms = {&layout.Bind<Image>("colorIm1"), &layout.Bind<Image>("colorIm2")};
    // One button per stamp sprite: with 3 sprites the layout has to have stamp0, stamp1 and
    // stamp2. The index is what ChangeStamp gets later.
    const DrawingData* drawing = DrawResources::ins ? DrawResources::ins->resources.drawing : nullptr;
    for (int i = 0; i < static_cast<int>(drawing ? drawing->stampSprites.size() : 0); ++i)
        stampBtn.push_back(&layout.Bind<Button>("stamp" + std::to_string(i)));
    undoBtn = &layout.Bind<Button>("undoBtn");
    redoBtn = &layout.Bind<Button>("redoBtn");
    okBtn = &layout.Bind<Button>("okBtn");
    cancelBtn = &layout.Bind<Button>("cancelBtn");
    delBtn = &layout.Bind<Button>("delBtn");
    boardIm = &layout.Bind<Image>("boardIm");
    maskIm = &layout.Bind<Image>("maskRect");
    maskRect = &maskIm->Object();
    canvasIm = &layout.Bind<Image>("canvasIm");
    stamp = &layout.BindObject("stamp");
    stampIm = &layout.Bind<Image>("stampIm");
    stampFrame = &layout.BindObject("stampFrame");
    resizeItem = &layout.Bind<Button>("resizeItem");
    rotateItem = &layout.Bind<Button>("rotateItem");
    okItem = &layout.Bind<Button>("okItem");
    noItem = &layout.Bind<Button>("noItem");
    g = layout.Root().GetComponent<engine::AlphaGroup>();
    if (!g) throw std::runtime_error(layout.File() + ": the drawing screen has no alpha group to fade");
    // May be null, unlike the alpha group: the root's own control, if it has one, which Awake
    // leaves out when it asks whether a press is on the interface.
    blocker_ = layout.Root().GetComponent<engine::ui::Selectable>();
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = colorIms[i]->GetColor();

    const engine::SpriteLibrary& sprites = layout.Root().GetWorld().Sprites();
    // Order matters: the chosen swatch is at 0, while both brush pairs keep the chosen picture at
    // 1.
    btnSprites = {NeedSprite(sprites, "ui/draw/swatch_chosen"), NeedSprite(sprites, "ui/draw/swatch")};
    brush1Sprites = {NeedSprite(sprites, "ui/draw/brush_round"), NeedSprite(sprites, "ui/draw/brush_round_chosen")};
    brush2Sprites = {NeedSprite(sprites, "ui/draw/brush_soft"), NeedSprite(sprites, "ui/draw/brush_soft_chosen")};
}

void UIDraw::Awake() {
    OnUpdateDraw = [this](bool isSave) { controller->OnSave(isSave); };
    controller->isPickColorOpen = [this] { return pickColor->isOnShow; };
    controller->isPressOnInterface = [this] {
        const engine::ui::Selectable* pressed = GetWorld().Canvas().PressedControl();
        // The window's own root control does not count, or a press on the canvas that lands on it
        // would be taken for one on a button.
        return pressed && pressed != blocker_;
    };
    controller->onPictureSaved = [this] {
        if (IDrawBoard* b = board ? board() : nullptr) b->OnShowDrawBoard(true);
    };
    brush1Btn->AddListener([this] { SetUpBrush(0); });
    brush2Btn->AddListener([this] { SetUpBrush(1); });
    // The listener below hears only later changes, so the slider's starting value is copied once
    // here.
    controller->size = sizeScroll->Value();
    sizeScroll->OnValueChanged().AddListener([this](float value) { controller->size = value; });
    for (size_t i = 0; i < stampBtn.size(); ++i) {
        stampBtn[i]->AddListener([this, i] {
            controller->ChangeStamp(static_cast<int>(i));
            OnChangeType();
        });
    }
    pickColor1->AddListener([this] { SelectColor(0); });
    pickColor2->AddListener([this] { SelectColor(1); });
    undoBtn->AddListener([this] { controller->Undo(); });
    redoBtn->AddListener([this] { controller->Redo(); });
    InitColor();
    ChangeButtonIm();
    // The picker's every move is the drawing colour at once; the swatch waits for OK.
    pickColor->control->OnValueChanged().AddListener([this](engine::Color c) { controller->ChangeColor(c); });
    okBtn->AddListener([this] { Close(true); });
    cancelBtn->AddListener([this] { Close(false); });
    delBtn->AddListener([this] { controller->IClear(); });
    okItem->AddListener([this] { controller->stampBrush.OnOkItem(); });
    noItem->AddListener([this] { controller->stampBrush.OnNoItem(); });
}

void UIDraw::OnShow() {
    // A close may still be fading, and its end would hide the window again; the fade is stopped
    // and closing_, which that end would have cleared, is reset here.
    fadeTween_.Kill();
    closing_ = false;
    Object().SetActive(true);
    controller->Object().SetActive(true);
    OnShowAnimate();
    isOnShow = true;
    if (UI::ins) UI::ins->isOnShowUI = true;
    ShowHud(false);

    engine::World& world = GetWorld();
    controller->drawCam = world.Camera();
    // ShowStamp converts through this camera as well, so its viewport has to match the screen
    // before the stamp is placed.
    controller->drawCam.SetViewport(world.Canvas().ScreenWidth(), world.Canvas().ScreenHeight());
    controller->SetUpIm();
    ListenToHistory();
    canvasIm->SetSprite(controller->im);

    int index = 0;
    if (IDrawBoard* b = board ? board() : nullptr) b->OnShowDrawImage(*boardIm, *maskIm, index);
    // The index picks both the place and the drawing area, so it has to fit both lists; without a
    // board it stays 0.
    if (index < 0 || index >= static_cast<int>(posConfigs.size()) ||
        index >= static_cast<int>(controller->colSizes.size())) {
        engine::Log::Error("UIDraw: no place for name board " + std::to_string(index) + ", the first one is used");
        index = 0;
    }
    const engine::Vec2 at = posConfigs[static_cast<size_t>(index)];
    // The layout counts 100 units to a world unit: for (1.5, 2) the mask goes to (150, 200), while
    // the controller gets the camera's position plus (1.5, 2).
    maskRect->SetLocalPosition(at * 100.0f);
    PlaceCanvasImage();
    const engine::Vec2 worldAt = world.Camera().Position() + at;
    controller->Object().SetLocalPosition(worldAt);
    controller->offset = worldAt;
    controller->SetUpCollider2D(index);
    SetUpBrush(0);
    ShowStamp();
}

void UIDraw::Close(bool isSave) {
    // A second OK or Cancel during the fade is ignored, so one opening hands over one answer.
    if (closing_ || !isOnShow) return;
    closing_ = true;
    isOnShow = false;
    if (pickColor->Object().ActiveSelf()) pickColor->Close();
    controller->Object().SetActive(false);
    OnCloseAnimate();
    if (OnUpdateDraw) OnUpdateDraw(isSave);
}

// Keeps the stored colour, the swatch and the drawing colour in step. An index outside the
// swatches throws before anything is changed.
void UIDraw::ChangeColor(int index, engine::Color color) {
    if (index < 0 || index >= static_cast<int>(colors.size())) throw std::out_of_range("index");
    colors[static_cast<size_t>(index)] = color;
    colorIms[static_cast<size_t>(index)]->SetColor(color);
    controller->ChangeColor(color);
}

void UIDraw::ChangeColorFromPickColor(engine::Color color) { ChangeColor(_selectColorId, color); }

void UIDraw::InitColor() {
    for (size_t i = 0; i < colors.size(); ++i) colorIms[i]->SetColor(colors[i]);
    controller->ChangeColor(colors[0]);
}

void UIDraw::ChangeButtonIm() {
    const std::array<engine::ui::Button*, 2> swatches{pickColor1, pickColor2};
    for (size_t i = 0; i < swatches.size(); ++i) {
        if (auto* im = swatches[i]->Object().GetComponent<engine::ui::Image>())
            im->SetSprite(btnSprites[static_cast<int>(i) == _selectColorId ? 0 : 1]);
    }
}

void UIDraw::SelectColor(int index) {
    _selectColorId = index;
    pickColor->OnShow(colors[static_cast<size_t>(index)]);
    ChangeButtonIm();
    // Set after the picker has opened, so the swatch's own colour stands even if opening it fired
    // the listener from Awake.
    controller->ChangeColor(colors[static_cast<size_t>(index)]);
}

void UIDraw::SetUpBrush(int i) {
    controller->editType = EditType::Draw;
    controller->brushId = i;
    OnChangeType();
}

// Redraws the brush buttons from the controller's state, so callers change editType or brushId
// first. Outside Draw neither brush shows as chosen.
void UIDraw::OnChangeType() {
    auto show = [](engine::ui::Button* button, engine::SpriteId sprite) {
        if (auto* im = button->Object().GetComponent<engine::ui::Image>()) im->SetSprite(sprite);
    };
    const bool drawing = controller->editType == EditType::Draw;
    show(brush1Btn, brush1Sprites[drawing && controller->brushId == 0 ? 1 : 0]);
    show(brush2Btn, brush2Sprites[drawing && controller->brushId == 1 ? 1 : 0]);
}

void UIDraw::OnChangeUndoRedo(bool hasUndo, bool hasRedo) {
    undoBtn->SetInteractable(hasUndo);
    redoBtn->SetInteractable(hasRedo);
}

void UIDraw::ListenToHistory() {
    // OnShow comes here each time, but the listener is added once; with no history yet the flag
    // stays false and the next show tries again.
    if (isListeningToHistory_) return;
    UndoManager* history = controller->GetUndoManager();
    if (!history) return;
    isListeningToHistory_ = true;
    // Through ins: at teardown the window may go before the canvas.
    history->OnChangeHistoryAction.AddListener([](bool hasUndo, bool hasRedo) {
        if (ins) ins->OnChangeUndoRedo(hasUndo, hasRedo);
    });
    // The first set-up announced the empty history before anyone listened.
    OnChangeUndoRedo(history->HasUndo(), history->HasRedo());
}

void UIDraw::OnShowAnimate() {
    g->SetAlpha(0);
    fadeTween_ = GetWorld().Tweens().Fade(g, 1, kFadeTime).LinkTo(Object());
}

void UIDraw::OnCloseAnimate() {
    fadeTween_.Kill();
    // The window stays active until the fade ends, so closing_ holds off a second Close and the
    // handles in Update meanwhile; the navigation bar and loves return only then.
    fadeTween_ = GetWorld().Tweens().Fade(g, 0, kFadeTime).LinkTo(Object()).OnComplete([this] {
        Object().SetActive(false);
        closing_ = false;
        if (UI::ins) UI::ins->isOnShowUI = false;
        ShowHud(true);
    });
}

void UIDraw::ShowHud(bool isShow) const {
    if (!UI::ins || !UI::ins->general) return;
    UI::ins->general->ControlNavigationBar(isShow);
    UI::ins->general->ShowLoves(isShow);
}

// The resize and rotate handles act on the press itself, so a drag can begin with it; okItem and
// noItem go through the listeners set in Awake. Presses during the closing fade are ignored.
void UIDraw::Update() {
    if (!input || !input->Pointer().pressed || closing_) return;
    const engine::ui::Selectable* pressed = GetWorld().Canvas().PressedControl();
    StampBrush& brush = controller->stampBrush;
    if (pressed == resizeItem) brush.OnResizeItem();
    else if (pressed == rotateItem) brush.OnRotateItem();
}

void UIDraw::LateUpdate() { ShowStamp(); }

void UIDraw::PlaceCanvasImage() {
    engine::GameObject& image = canvasIm->Object();
    const engine::Affine parent = image.Parent()->WorldMatrix();
    // The lengths of the matrix's two axes are the parent's scale, also when it is turned. A scale
    // of 2 gives a local scale of 0.5, so the two cancel; a zero scale cannot be undone and leaves
    // the picture as it was.
    const float sx = std::hypot(parent.a, parent.b), sy = std::hypot(parent.c, parent.d);
    if (sx <= 0 || sy <= 0) return;
    const engine::Vec2 size = GetWorld().Canvas().Size();
    image.Rect()->SetSize(size);
    image.SetLocalScale({1 / sx, 1 / sy});
    // Not a local position, so where the parent was moved does not shift the picture: on a canvas
    // of 1920 x 1080 it goes to (960, 540).
    image.SetPosition(size * 0.5f);
}

void UIDraw::ShowStamp() {
    const StampBrush& brush = controller->stampBrush;
    const bool shown = isOnShow && brush.visible && brush.sr != engine::kNoSprite;
    stamp->SetActive(shown);
    if (!shown) return;
    const engine::World& world = GetWorld();
    const engine::ui::Canvas& canvas = world.Canvas();
    const engine::Camera& cam = controller->drawCam;
    // Canvas units per reference pixel of the stamp's picture.
    const float k = cam.PixelsPerUnit(cam.ViewportWidth(), cam.ViewportHeight()) / 100.0f / canvas.Scale();
    stampIm->SetSprite(brush.sr);
    // Back to the picture's own size first: the next line multiplies the current size, so without
    // this the stamp would grow or shrink further on each call.
    stampIm->SetNativeSize();
    stampIm->Object().Rect()->SetSize(stampIm->Object().Rect()->Size() * (brush.scale * k));
    stampIm->SetColor(brush.color);
    stampFrame->SetActive(brush.handlesShown);
    stampFrame->Rect()->SetSize(stampIm->Object().Rect()->Size() + engine::Vec2{24, 24});
    // brush.position counts from the board, so the controller's offset is added before going from
    // world to screen to canvas units.
    stamp->SetPosition(canvas.ScreenToCanvas(cam.WorldToScreen(controller->offset + brush.position)));
}

}  // namespace catnook
