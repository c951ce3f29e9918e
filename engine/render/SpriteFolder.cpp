#include "engine/render/SpriteFolder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/render/SvgSize.h"

namespace engine {

size_t LoadSpriteFolder(SpriteLibrary& library, const std::filesystem::path& artDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(artDir, ec)) throw std::runtime_error("art folder not found: " + artDir.string());

    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(artDir, ec), end; it != end && !ec; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        if (ext == ".svg" || ext == ".png") files.push_back(it->path());
    }
    if (ec) throw std::runtime_error("cannot list art folder " + artDir.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());  // the same ids on every run

    // Check everything before registering anything, so a bad file leaves the library as it was.
    std::vector<SpriteInfo> found;
    found.reserve(files.size());
    for (const fs::path& file : files) {
        SpriteInfo info;
        info.path = file.string();
        info.name = file.lexically_relative(artDir).replace_extension().generic_string();
        info.size = file.extension() == ".svg" ? ReadSvgSize(file) : ReadPngSize(file);
        found.push_back(std::move(info));
    }
    for (SpriteInfo& info : found) library.Register(std::move(info));
    return found.size();
}

}  // namespace engine
