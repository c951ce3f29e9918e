#include "engine/render/SvgSize.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// The value of attribute `name` inside one tag's text, if present.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t from = 0;
    while ((from = tag.find(name, from)) != std::string_view::npos) {
        const bool startsWord = from > 0 && (tag[from - 1] == ' ' || tag[from - 1] == '\n' ||
                                             tag[from - 1] == '\t' || tag[from - 1] == '\r');
        size_t at = from + name.size();
        from = at;
        if (!startsWord) continue;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t' || tag[at] == '\n' || tag[at] == '\r')) ++at;
        if (at >= tag.size() || tag[at] != '=') continue;
        ++at;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t' || tag[at] == '\n' || tag[at] == '\r')) ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) continue;
        const char quote = tag[at];
        const size_t end = tag.find(quote, at + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(at + 1, end - at - 1);
    }
    return std::nullopt;
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
            ++i;
            continue;
        }
        float v = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
        if (ec != std::errc()) throw std::runtime_error("bad number in \"" + std::string(text) + "\"");
        out.push_back(v);
        i = static_cast<size_t>(end - text.data());
    }
    return out;
}

// A length such as "200" or "200px"; other units cannot be turned into pixels.
float Length(std::string_view text, const char* what) {
    if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string("unsupported ") + what + " \"" + std::string(text) + "\"");
    return v;
}

}  // namespace

Vec2 ParseSvgSize(std::string_view text) {
    size_t open = text.find("<svg");
    while (open != std::string_view::npos && open + 4 < text.size() &&
           !(text[open + 4] == ' ' || text[open + 4] == '>' || text[open + 4] == '\n' ||
             text[open + 4] == '\t' || text[open + 4] == '\r')) {
        open = text.find("<svg", open + 4);
    }
    if (open == std::string_view::npos) throw std::runtime_error("no <svg> element");
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) throw std::runtime_error("the <svg> element is not closed");
    const std::string_view tag = text.substr(open, close - open);
    const bool selfClosing = close > 0 && text[close - 1] == '/';
    if (!selfClosing && text.find("</svg>", close) == std::string_view::npos)
        throw std::runtime_error("the document is cut short (no </svg>)");

    Vec2 size;
    if (auto viewBox = Attribute(tag, "viewBox")) {
        const std::vector<float> n = Numbers(*viewBox);
        if (n.size() != 4) throw std::runtime_error("viewBox needs four numbers");
        size = {n[2], n[3]};
    } else {
        auto width = Attribute(tag, "width");
        auto height = Attribute(tag, "height");
        if (!width || !height) throw std::runtime_error("no viewBox and no width and height");
        size = {Length(*width, "width"), Length(*height, "height")};
    }
    if (!(size.x > 0) || !(size.y > 0)) throw std::runtime_error("the drawing has no area");
    return size;
}

Vec2 ReadSvgSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read SVG " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ParseSvgSize(text.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("broken SVG " + path.string() + ": " + e.what());
    }
}

}  // namespace engine
