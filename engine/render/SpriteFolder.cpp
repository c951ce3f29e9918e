/*
 * Fills a sprite library from a folder of pictures in stages: list the files, sort them, read each
 * size, apply the pivots, then register. Everything that can reject a file works on a local list,
 * and the library is touched only in the last stage.
 */
#include "engine/render/SpriteFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/render/SvgSize.h"

namespace engine {
namespace {

// pivots.json: { "name": [x, y], ... }, fractions from the bottom-left corner.
void ApplyPivots(const std::filesystem::path& file, std::vector<SpriteInfo>& sprites) {
    // Changes only the list it is given, so an error halfway through has not reached the library.
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    nlohmann::json pivots;
    try {
        pivots = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("bad JSON in " + file.string() + ": " + e.what());
    }
    if (!pivots.is_object()) throw std::runtime_error(file.string() + ": expected an object of sprite names");
    for (const auto& [name, value] : pivots.items()) {
        auto sprite = std::find_if(sprites.begin(), sprites.end(), [&](const SpriteInfo& s) { return s.name == name; });
        // A name without a picture is an error, so a misspelt or outdated entry stops the load.
        if (sprite == sprites.end()) throw std::runtime_error(file.string() + ": \"" + name + "\" is not a drawn sprite");
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            throw std::runtime_error(file.string() + ": the pivot of \"" + name + "\" must be [x, y]");
        sprite->pivot = {value[0].get<float>(), value[1].get<float>()};
    }
}

}  // namespace

size_t LoadSpriteFolder(SpriteLibrary& library, const std::filesystem::path& artDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(artDir, ec)) throw std::runtime_error("art folder not found: " + artDir.string());

    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(artDir, ec), end; it != end && !ec; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        // The match is exact and case-sensitive: a file ending in .PNG is passed over.
        if (ext == ".svg" || ext == ".png") files.push_back(it->path());
    }
    // A failed step also ends the loop, so without this check a partial listing would pass for a
    // whole one.
    if (ec) throw std::runtime_error("cannot list art folder " + artDir.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());  // the same ids on every run

    // Check everything before registering anything, so a bad file leaves the library as it was.
    std::vector<SpriteInfo> found;
    found.reserve(files.size());
    for (const fs::path& file : files) {
        SpriteInfo info;
        info.path = file.string();
        // artDir/cats/tabby.png becomes "cats/tabby", with forward slashes on every platform, so
        // names in pivots.json match everywhere.
        info.name = file.lexically_relative(artDir).replace_extension().generic_string();
        info.size = file.extension() == ".svg" ? ReadSvgSize(file) : ReadPngSize(file);
        found.push_back(std::move(info));
    }
    // The pivots file is optional; without it the sprites keep the pivot SpriteInfo starts with.
    if (fs::is_regular_file(artDir / "pivots.json", ec)) ApplyPivots(artDir / "pivots.json", found);
    for (SpriteInfo& info : found) library.Register(std::move(info));
    return found.size();
}

}  // namespace engine
