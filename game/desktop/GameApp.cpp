#include "game/desktop/GameApp.h"

#include <fstream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFolder.h"
#include "game/core/CheckedContent.h"
#include "game/core/PlaceholderHouseScene.h"
#include "game/desktop/CommandLine.h"
#include "game/desktop/GamePaths.h"
#include "game/pets/CatPoses.h"

namespace catnook {
namespace {

constexpr int kTargetFrameRate = 300;
constexpr int kBadInput = 2;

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

}  // namespace

void RegisterGameScenes(engine::App& app, const GameContent& content) {
    app.RegisterScene("Main", [&content](engine::SceneLoad& load) { BuildPlaceholderHouse(load, content.layouts); });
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

        engine::SpriteLibrary sprites;
        engine::LoadSpriteFolder(sprites, paths.contentDir / "art");
        const CheckedContent content = CheckedContent::Load(paths.contentDir, CatSeatPoseNames());
        CreateDataFolder(paths);

        engine::App app(options.headless ? engine::DisplayMode::Offscreen : engine::DisplayMode::Window, sprites,
                        {paths.contentDir / "fonts"});
        app.SetTargetFrameRate(kTargetFrameRate);
        RegisterGameScenes(app, content.content);
        app.LoadScene("Main");

        engine::Automation automation(app);
        if (options.script) {
            try {
                engine::RunScript(script, automation);
            } catch (const engine::ScriptError& e) {
                throw std::runtime_error(options.script->string() + ": " + e.what());
            }
        }
        // A headless run ends with its script; with --frames, after that many more frames.
        if (!(options.headless && options.script && !options.frames)) app.Run(options.frames);
        if (options.screenshot) automation.Screenshot(*options.screenshot);
        app.Quit();
        return 0;
    } catch (const std::exception& e) {
        err << "catnook: " << e.what() << "\n";
        return kBadInput;
    }
}

}  // namespace catnook
