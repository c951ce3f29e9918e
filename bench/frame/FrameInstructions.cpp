// Runs a number of null-renderer frames of the engine, the bare loop or the
// interface scene, for counting instructions under callgrind
// (bench/frame/instructions):
//   bench_frame_instructions engine|bare|interface FRAMES
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BareNullLoop.h"
#include "EngineScene.h"
#include "InterfaceScene.h"

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "";
    const long frames = argc > 2 ? std::atol(argv[2]) : 0;
    if ((which != "engine" && which != "bare" && which != "interface") || frames <= 0) {
        std::fprintf(stderr, "usage: %s engine|bare|interface FRAMES\n", argv[0]);
        return 2;
    }
    if (which == "bare") {
        BareNullLoop loop;
        size_t items = 0;
        for (long i = 0; i < frames; ++i) items += loop.Frame().items.size();
        return items == 0;
    }
    engine::SpriteLibrary sprites;
    const std::unique_ptr<engine::App> app = which == "interface"
                                                 ? StartInterfaceBench(engine::DisplayMode::None, sprites)
                                                 : StartEngineBench(engine::DisplayMode::None, sprites);
    for (long i = 0; i < frames; ++i) {
        app->StepFrame(1.0f / 60.0f);
        app->Draw();
    }
    return 0;
}
