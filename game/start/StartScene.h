#pragma once

#include <string>

#include "engine/app/SceneLoad.h"

namespace engine {
class Storage;
}

namespace catnook {

class StartSceneController;
class WindowLayouts;

struct StartSceneSetup {
    engine::Storage* storage = nullptr;
    const WindowLayouts* layouts = nullptr;
    std::string version;
};

// The start scene "Start", built by code: the start screen (ui/start.json),
// the log-in form (ui/login.json: userNameTxt, pwTxt, hidePwBtn, loginBtn,
// changeStateBtn, errorText), the loading screen (ui/loading.json: fullIm,
// version) and the StartSceneController that drives them. Throws
// std::invalid_argument without storage or layouts.
StartSceneController& BuildStartScene(engine::SceneLoad& load, const StartSceneSetup& setup);

}  // namespace catnook
