#include "game/desktop/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "engine/app/App.h"
#include "engine/app/StartupProfile.h"
#include "engine/audio/AudioDevice.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFolder.h"
#include "engine/storage/Storage.h"
#include "engine/time/Clock.h"
#include "engine/core/Log.h"
#include "game/account/DataManager.h"
#include "game/start/StartScene.h"
#include "game/start/StartSceneController.h"
#include "game/scene/CheckedContent.h"
#include "game/pets/CatPoses.h"
#include "game/desktop/CommandLine.h"
#include "game/desktop/GamePaths.h"
#include "game/save/SaveKeys.h"

namespace catnook {
namespace {

constexpr int kBadInput = 2;

// Errors that list several problems on their own lines, as one line.
std::string OneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        size_t end = at + 1;
        while (end < text.size() && text[end] == ' ') ++end;
        const bool afterColon = at > 0 && text[at - 1] == ':';
        text.replace(at, end - at, afterColon ? " " : "; ");
    }
    return text;
}

std::vector<engine::ScriptCommand> ReadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) throw UsageError("cannot read script " + file.string());
    try {
        return engine::ParseScript(text.str());
    } catch (const engine::ScriptError& e) {
        throw UsageError(file.string() + ": " + e.what());
    }
}

// The flag's size, else the size the window had when the game last closed.
WindowSize ChooseWindowSize(const GameOptions& options, const engine::Storage& storage) {
    if (options.window) return *options.window;
    const std::optional<int> width = storage.GetInt(SaveKeys::WindowWidth);
    const std::optional<int> height = storage.GetInt(SaveKeys::WindowHeight);
    if (width && height && *width >= kMinWindowSide && *height >= kMinWindowSide) return {*width, *height};
    return {};
}

// A window the player placed is remembered for the next start; a size given on
// the command line or a headless run's is a one-off.
bool RemembersWindow(const GameOptions& options) { return !options.headless && !options.window; }

// The remembered place and full screen, on top of the size already chosen.
void RestoreWindowPlace(const GameOptions& options, const engine::Storage& storage, WindowSize size,
                        engine::Display& display) {
    const std::optional<engine::WindowPlace> now = display.Place();
    if (!RemembersWindow(options) || !now) return;
    const std::optional<int> x = storage.GetInt(SaveKeys::WindowX);
    const std::optional<int> y = storage.GetInt(SaveKeys::WindowY);
    const bool fullScreen = storage.GetInt(SaveKeys::WindowFullScreen).value_or(0) == 1;
    if (!(x && y) && !fullScreen) return;
    engine::WindowPlace place = *now;
    if (x && y) place.windowed = {*x, *y, size.width, size.height};
    place.fullScreen = fullScreen;
    display.SetPlace(place);
}

void RememberWindowPlace(const GameOptions& options, const engine::Display& display, engine::Storage& storage) {
    const std::optional<engine::WindowPlace> place = display.Place();
    if (!RemembersWindow(options) || !place) return;
    const engine::ScreenBox& box = place->windowed;
    storage.SetInt(SaveKeys::WindowWidth, box.width);
    storage.SetInt(SaveKeys::WindowHeight, box.height);
    storage.SetInt(SaveKeys::WindowX, box.x);
    storage.SetInt(SaveKeys::WindowY, box.y);
    storage.SetInt(SaveKeys::WindowFullScreen, place->fullScreen ? 1 : 0);
}

}  // namespace

// Where the account service is: the flag, else the environment, else the
// settings; "none" is no service.
std::string BackendUrl(const GameOptions& options, const ServiceSettings& settings) {
    std::string url = settings.backendUrl;
    if (const char* env = std::getenv("CATNOOK_BACKEND_URL"); env && *env) url = env;
    if (options.backendUrl) url = *options.backendUrl;
    return url == "none" ? std::string() : url;
}

// What lives as long as the app starts from nothing, as when the app starts.
void StartAccountFacade(const std::string& url, const ServiceSettings& settings) {
    DataManager::Shutdown();
    DataManager::ServiceUrl = url;
    DataManager::TitleId = settings.titleId;
    DataManager::EmailExtension = settings.emailExtension;
    DataManager::UserName.clear();
    DataManager::IsLoginComplete = false;
    DataManager::IsFirstSwitchToOnline = false;
    DataManager::LoadDataComplete = false;
}

// A script begins once the start scene waits for the player or the house runs.
void RunUntilTheScriptCanStart(engine::App& app, engine::Automation& automation) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The script's clock lines hold while the start scene runs.
    const bool pinned = engine::Clock::Instance().Pinned();
    const auto now = engine::Clock::Instance().Now();
    while (app.SceneName() == "Start" && std::chrono::steady_clock::now() < deadline) {
        if (StartSceneController::ins && StartSceneController::ins->WaitsForPlayer()) break;
        automation.Frames(1);
        if (pinned) engine::Clock::Instance().Set(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void RegisterGameScenes(engine::App& app, const GameSceneSetup& setup, std::optional<engine::AudioDevice>& audio) {
    app.RegisterScene("Start", [setup](engine::SceneLoad& load) {
        BuildStartScene(load, {setup.storage, &setup.content->layouts, CATNOOK_VERSION});
    });
    app.RegisterScene("Main", [setup, &audio](engine::SceneLoad& load) {
        GameSceneSetup current = setup;
        // The account the start scene settled on.
        current.settings.userName = DataManager::UserName;
        if (!audio) audio.emplace();
        current.audioDevice = &*audio;
        BuildGameScene(load, std::move(current));
    });
}

int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const GameOptions options = ParseCommandLine(args);
        if (options.help) {
            out << kUsage;
            return 0;
        }
        // Everything that can be checked is checked before anything starts.
        std::vector<engine::ScriptCommand> script;
        if (options.script) script = ReadScript(*options.script);
        const GamePaths paths = ResolveGamePaths(options, PathEnvironment::FromProcess());
        if (options.seed) engine::Random::Instance().Seed(*options.seed);
        engine::StartupProfile::Enable(options.profileStartup);
        engine::StartupProfile::Mark("command line");

        // The content, the save and the sound outlive the app and its scenes.
        engine::SpriteLibrary sprites;
        std::optional<CheckedContent> content;
        std::optional<engine::Storage> storage;
        std::optional<engine::AudioDevice> audio;
        // The art, the content and the save are read while the window opens:
        // none of them needs it. Only a start that can go on makes the data folder.
        std::future<void> reading = std::async(std::launch::async, [&sprites, &paths, &content, &storage] {
            engine::LoadSpriteFolder(sprites, paths.contentDir / "art");
            content.emplace(CheckedContent::Load(paths.contentDir, CatSeatPoseNames()));
            CreateDataFolder(paths);
            storage.emplace(paths.dataDir);
        });
        const WindowSize flagged = options.window.value_or(WindowSize{});
        engine::App app(options.headless ? engine::DisplayMode::Offscreen : engine::DisplayMode::Window, sprites,
                        {paths.contentDir / "fonts"}, flagged.width, flagged.height);
        if (options.unlimitedFrames) app.SetFramePacing(engine::FramePacing::Unlimited);
        engine::StartupProfile::Mark("window");
        reading.get();
        engine::StartupProfile::Mark("art, content and preference store, after the window");
        // The window opened before the save could say how big it was last time.
        const WindowSize window = ChooseWindowSize(options, *storage);
        if (!(window == flagged)) app.GetDisplay().SetWindowSize(window.width, window.height);
        RestoreWindowPlace(options, *storage, window, app.GetDisplay());
        GameSceneSetup setup;
        setup.storage = &*storage;
        setup.content = &content->content;
        setup.sprites = &sprites;
        setup.audioFolder = paths.contentDir / "audio";
        setup.developerKeys = options.devKeys;
        StartAccountFacade(BackendUrl(options, content->content.services), content->content.services);
        // The sound opens with the house: the start scene plays none, so the first frame need not wait for it.
        RegisterGameScenes(app, setup, audio);
        // The clock lines that open a script set "now" before the house loads,
        // so a run can begin after a long absence.
        const auto firstOther = std::find_if(script.begin(), script.end(), [](const engine::ScriptCommand& c) {
            return c.kind != engine::ScriptCommand::Kind::Clock;
        });
        for (auto c = script.begin(); c != firstOther; ++c) engine::Clock::Instance().Set(c->time);
        script.erase(script.begin(), firstOther);
        app.LoadScene("Start");
        engine::StartupProfile::Mark("start scene");

        engine::Automation automation(app);
        if (options.script) {
            RunUntilTheScriptCanStart(app, automation);
            try {
                engine::RunScript(script, automation);
            } catch (const engine::ScriptError& e) {
                throw std::runtime_error(options.script->string() + ": " + e.what());
            }
        }
        // A headless run ends with its script; with --frames, after that many more frames.
        if (!(options.headless && options.script && !options.frames)) app.Run(options.frames);
        if (options.screenshot) automation.Screenshot(*options.screenshot);
        RememberWindowPlace(options, app.GetDisplay(), *storage);
        app.Quit();
        // The quit's post gets a little time to land.
        if (!DataManager::WaitForPosts(std::chrono::seconds(2))) engine::Log::Info("The last post did not answer in time");
        DataManager::Shutdown();
        return 0;
    } catch (const std::exception& e) {
        err << "catnook: " << OneLine(e.what()) << "\n";
        return kBadInput;
    }
}

}  // namespace catnook
