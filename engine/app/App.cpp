#include "engine/app/App.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <malloc.h>

#include "engine/app/StartupProfile.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Rasters of a few megabytes live only until their upload. glibc raises its
// mmap threshold after freeing the first one, so later ones would come from
// the heap of whichever thread drew them and stay there, resident; a fixed
// threshold gives each its own mapping, handed back on free.
void ReturnLargeBuffersOnFree() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

struct App::PendingScene {
    std::string name;
    std::unique_ptr<World> world;
    std::unique_ptr<SceneLoad> load;
    size_t done = 0;
};

App::App(DisplayMode mode, const SpriteLibrary& sprites, std::vector<std::filesystem::path> fontFolders, int width,
         int height)
    : sprites_(sprites), display_(mode, sprites, std::move(fontFolders), width, height) {
    ReturnLargeBuffersOnFree();
    SetFramePacing(FramePacing::Normal);
}

App::~App() {
    // Scenes go before the display whose renderer their pictures may use.
    loading_.reset();
    world_.reset();
}

void App::SetFramePacing(FramePacing pacing) {
    limiter_.SetPacing(pacing);
    limiter_.SetVsync(GetRenderer().SetVsync(pacing != FramePacing::Unlimited));
}

void App::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

void App::LoadScene(const std::string& name) {
    auto builder = builders_.find(name);
    if (builder == builders_.end()) throw std::invalid_argument("no scene named \"" + name + "\"");
    auto pending = std::make_unique<PendingScene>();
    pending->name = name;
    pending->world = std::make_unique<World>(sprites_);
    pending->world->SetScreenSize(GetRenderer().Width(), GetRenderer().Height());
    ConnectPlatform(pending->world->Canvas());
    pending->load = std::make_unique<SceneLoad>(*this, *pending->world, name);
    loading_ = std::move(pending);
    builder->second(*loading_->load);
    if (!world_) {
        // Nothing to show meanwhile: build the first scene in one go.
        while (loading_) ContinueLoading();
    }
}

void App::ConnectPlatform(ui::Canvas& canvas) {
    canvas.SetTextMeasure([this](std::string_view text, const std::string& font, float fontSize) {
        return GetRenderer().MeasureText(std::string(text), font, fontSize);
    });
    canvas.SetClipboard([] {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    });
    // SDL types into nothing until a field asks; on a phone this raises the keyboard.
    SDL_StopTextInput();
    canvas.SetTextInputHook([](bool active) {
        if (active) SDL_StartTextInput();
        else SDL_StopTextInput();
    });
}

float App::LoadProgress() const {
    if (!loading_) return 1.0f;
    const size_t total = loading_->load->Steps().size();
    return total == 0 ? 0.0f : static_cast<float>(loading_->done) / static_cast<float>(total + 1);
}

void App::ContinueLoading() {
    auto& steps = loading_->load->Steps();
    if (loading_->done < steps.size()) {
        // A step may add more steps, so it is called through its index.
        auto step = std::move(steps[loading_->done]);
        step();
        ++loading_->done;
        return;
    }
    // Every step done: the old scene goes, the new one runs from the next frame.
    std::unique_ptr<PendingScene> done = std::move(loading_);
    world_.reset();
    world_ = std::move(done->world);
    sceneName_ = done->name;
}

PixelRect App::ScreenFrame(int outputWidth, int outputHeight, ScreenOrientation orientation) {
    const PixelRect whole{0, 0, outputWidth, outputHeight};
    if (orientation != ScreenOrientation::Portrait) return whole;
    const int width = static_cast<int>(std::lround(outputHeight * 9.0 / 16.0));
    if (width >= outputWidth) return whole;
    return {(outputWidth - width) / 2, 0, width, outputHeight};
}

PixelRect App::ScreenFrame() const {
    const Renderer& renderer = display_.GetRenderer();
    return ScreenFrame(renderer.Width(), renderer.Height(),
                       world_ ? world_->Orientation() : ScreenOrientation::Landscape);
}

void App::FrameInput(const PixelRect& frame) {
    input_ = windowInput_;
    if (frame.x != 0 || frame.y != 0)
        input_.PointerMove(windowInput_.Pointer().position - Vec2{static_cast<float>(frame.x), static_cast<float>(frame.y)});
}

void App::Step(float dt) {
    if (Clock::Instance().Pinned()) Clock::Instance().Advance(std::chrono::duration<double>(dt));
    if (world_) {
        const PixelRect frame = ScreenFrame();
        world_->SetScreenSize(frame.w, frame.h);
        FrameInput(frame);
        world_->Step(dt, input_);
    }
    // A scene asked for during this step starts loading now; it never steps
    // in the frame that built it.
    if (loading_ && world_ && loading_->world.get() != world_.get()) ContinueLoading();
    ++frames_;
}

void App::StepFrame(float dt, const std::function<void(Input&)>& feed) {
    windowInput_.BeginFrame();
    if (feed) feed(windowInput_);
    Step(dt);
}

void App::Frame() {
    windowInput_.BeginFrame();
    display_.PumpEvents(windowInput_, lifecycle_);
    if (Quitting()) return;
    if (Away()) {
        Doze();
        return;
    }
    limiter_.SetRefreshRate(display_.RefreshRate());
    const auto now = limiter_.Now();
    float dt = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 0.0f;
    dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
    lastFrame_ = now;
    Step(dt);
    Draw();
    if (!drawnAFrame_) {
        drawnAFrame_ = true;
        StartupProfile::Mark("first frame");
    }
    limiter_.Wait();
}

void App::Doze() {
    if (!display_.WaitForEvent(kDozeTimeout)) limiter_.Sleep(kDozeTimeout);
    // The time away is no frame: the next one starts the clock again.
    lastFrame_.reset();
    limiter_.Restart();
}

void App::Run(std::optional<long> maxFrames) {
    long ran = 0;
    lastFrame_.reset();
    limiter_.Restart();
    while (!Quitting() && (!maxFrames || ran < *maxFrames)) {
        Frame();
        ++ran;
    }
    Quit();
}

void App::BuildDrawList() {
    drawList_.Clear();
    drawList_.clearColor = DrawList{}.clearColor;
    if (!world_) return;
    const PixelRect frame = ScreenFrame();
    // The orientation may have changed since the step.
    world_->SetScreenSize(frame.w, frame.h);
    world_->BuildDrawList(drawList_, frame.w, frame.h);
    if (!(frame == PixelRect{0, 0, GetRenderer().Width(), GetRenderer().Height()})) PlaceInFrame(frame);
}

void App::PlaceInFrame(const PixelRect& frame) {
    const float dx = static_cast<float>(frame.x), dy = static_cast<float>(frame.y);
    for (DrawItem& item : drawList_.items) {
        item.transform.tx += dx;
        item.transform.ty += dy;
        if (!item.clip) {
            item.clip = true;
            item.clipRect = frame;
            continue;
        }
        // The scene's own clip, moved with it and kept inside the frame.
        const int x0 = std::max(item.clipRect.x + frame.x, frame.x);
        const int y0 = std::max(item.clipRect.y + frame.y, frame.y);
        const int x1 = std::min(item.clipRect.x + frame.x + item.clipRect.w, frame.x + frame.w);
        const int y1 = std::min(item.clipRect.y + frame.y + item.clipRect.h, frame.y + frame.h);
        item.clipRect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // The scene's background fills its frame; the padding takes the rest.
    DrawItem background;
    background.kind = DrawItem::Kind::Rect;
    background.transform = Affine{1, 0, 0, 1, dx + frame.w / 2.0f, dy + frame.h / 2.0f};
    background.size = {static_cast<float>(frame.w), static_cast<float>(frame.h)};
    background.color = drawList_.clearColor;
    drawList_.items.insert(drawList_.items.begin(), std::move(background));
    drawList_.clearColor = kFramePadding;
}

void App::Draw() {
    BuildDrawList();
    GetRenderer().Render(drawList_);
}

bool App::Capture(Image& out) {
    BuildDrawList();
    Renderer& renderer = GetRenderer();
    return renderer.RenderToImage(drawList_, renderer.Width(), renderer.Height(), out);
}

}  // namespace engine
