#include "engine/app/App.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct App::PendingScene {
    std::string name;
    std::unique_ptr<World> world;
    std::unique_ptr<SceneLoad> load;
    size_t done = 0;
};

App::App(DisplayMode mode, const SpriteLibrary& sprites, std::vector<std::filesystem::path> fontFolders, int width,
         int height)
    : sprites_(sprites), display_(mode, sprites, std::move(fontFolders), width, height) {}

App::~App() {
    // Scenes go before the display whose renderer their pictures may use.
    loading_.reset();
    world_.reset();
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
        return GetRenderer().MeasureText(std::string(text), font, fontSize).x;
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

void App::Step(float dt) {
    if (Clock::Instance().Pinned()) Clock::Instance().Advance(std::chrono::duration<double>(dt));
    if (world_) {
        world_->SetScreenSize(GetRenderer().Width(), GetRenderer().Height());
        world_->Step(dt, input_);
    }
    // A scene asked for during this step starts loading now; it never steps
    // in the frame that built it.
    if (loading_ && world_ && loading_->world.get() != world_.get()) ContinueLoading();
    ++frames_;
}

void App::StepFrame(float dt, const std::function<void(Input&)>& feed) {
    input_.BeginFrame();
    if (feed) feed(input_);
    Step(dt);
}

void App::Frame() {
    const auto now = std::chrono::steady_clock::now();
    float dt = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 0.0f;
    dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
    lastFrame_ = now;

    input_.BeginFrame();
    display_.PumpEvents(input_, lifecycle_);
    if (Quitting()) return;
    Step(dt);
    if (!display_.Minimised()) Draw();
    limiter_.Wait();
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
    Renderer& renderer = GetRenderer();
    drawList_.Clear();
    if (world_) world_->BuildDrawList(drawList_, renderer.Width(), renderer.Height());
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
