/*
 * Finds a drawing's size in the root tag of SVG text by plain string searches, without an XML
 * parser, and can rewrite that tag to show another part of the drawing. ParseSvgView prefers the
 * viewBox and falls back to width and height; ParseSvgSize and ReadSvgSize build on it.
 * WithSvgView finds the same root but walks its attributes itself. Parsing errors do not know the
 * file, so ReadSvgSize adds the path.
 */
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
        // The name must follow white space, so a search for width does not stop at stroke-width.
        const bool startsWord = from > 0 && (tag[from - 1] == ' ' || tag[from - 1] == '\n' ||
                                             tag[from - 1] == '\t' || tag[from - 1] == '\r');
        size_t at = from + name.size();
        // Moving past the name first means that each rejected match resumes the search further on
        // and the loop ends.
        from = at;
        if (!startsWord) continue;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t' || tag[at] == '\n' || tag[at] == '\r')) ++at;
        // Also rejects a longer name that merely begins with the one wanted.
        if (at >= tag.size() || tag[at] != '=') continue;
        ++at;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t' || tag[at] == '\n' || tag[at] == '\r')) ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) continue;
        const char quote = tag[at];
        const size_t end = tag.find(quote, at + 1);
        if (end == std::string_view::npos) return std::nullopt;
        // The result excludes the quotes and points into the tag, so it is valid only as long as
        // the text behind it.
        return tag.substr(at + 1, end - at - 1);
    }
    return std::nullopt;
}

// Separators may be mixed or missing before a minus sign: "0,0 10 20" gives four numbers and "0-5"
// gives 0 and -5. from_chars ignores the locale, so the decimal point is a dot everywhere.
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
    // The number must use up the whole text, so "50%" and "2em" throw instead of passing as 50 and
    // 2.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string("unsupported ") + what + " \"" + std::string(text) + "\"");
    return v;
}

// The root <svg ...> tag: from "<svg" to its '>' (not included).
struct RootTag {
    size_t open = 0, close = 0;
    bool selfClosing = false;
};

RootTag FindRoot(std::string_view text) {
    size_t open = text.find("<svg");
    // Passes over elements whose names only start with svg by requiring white space or the tag's
    // end after it.
    while (open != std::string_view::npos && open + 4 < text.size() &&
           !(text[open + 4] == ' ' || text[open + 4] == '>' || text[open + 4] == '\n' ||
             text[open + 4] == '\t' || text[open + 4] == '\r')) {
        open = text.find("<svg", open + 4);
    }
    if (open == std::string_view::npos) throw std::runtime_error("no <svg> element");
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) throw std::runtime_error("the <svg> element is not closed");
    const bool selfClosing = close > 0 && text[close - 1] == '/';
    if (!selfClosing && text.find("</svg>", close) == std::string_view::npos)
        throw std::runtime_error("the document is cut short (no </svg>)");
    return {open, close, selfClosing};
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Number(float v) {
    char text[32];
    // Writes the shortest text that reads back as the same float, so a rewritten view loses no
    // precision.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return std::string(text, ec == std::errc() ? end : text);
}

}  // namespace

SvgView ParseSvgView(std::string_view text) {
    const RootTag root = FindRoot(text);
    const std::string_view tag = text.substr(root.open, root.close - root.open);
    SvgView view;
    if (auto viewBox = Attribute(tag, "viewBox")) {
        const std::vector<float> n = Numbers(*viewBox);
        if (n.size() != 4) throw std::runtime_error("viewBox needs four numbers");
        view = {n[0], n[1], n[2], n[3]};
    } else {
        // Without a viewBox the drawing starts at the origin: a width of "200px" and a height of
        // "100" give the view 0, 0, 200, 100.
        auto width = Attribute(tag, "width");
        auto height = Attribute(tag, "height");
        if (!width || !height) throw std::runtime_error("no viewBox and no width and height");
        view = {0, 0, Length(*width, "width"), Length(*height, "height")};
    }
    // The negated tests catch NaN too, which from_chars accepts. Callers divide by both sides, so
    // neither may be zero.
    if (!(view.width > 0) || !(view.height > 0)) throw std::runtime_error("the drawing has no area");
    return view;
}

Vec2 ParseSvgSize(std::string_view text) {
    const SvgView view = ParseSvgView(text);
    return {view.width, view.height};
}

std::string WithSvgView(std::string_view text, const SvgView& view) {
    const RootTag root = FindRoot(text);
    // The root's own attributes, but those that place and size the drawing.
    std::string tag = "<svg";
    size_t at = root.open + 4;
    // For a self-closing root the copy stops before the slash, which then follows with the rest of
    // the text.
    const size_t end = root.selfClosing ? root.close - 1 : root.close;
    while (at < end) {
        while (at < end && IsSpace(text[at])) ++at;
        const size_t nameStart = at;
        while (at < end && text[at] != '=' && !IsSpace(text[at])) ++at;
        const std::string_view name = text.substr(nameStart, at - nameStart);
        while (at < end && text[at] != '"' && text[at] != '\'') ++at;
        if (at >= end) break;
        // Looks for the same kind of quote that opened the value, so the other kind may appear
        // inside it.
        const size_t valueEnd = text.find(text[at], at + 1);
        if (valueEnd == std::string_view::npos || valueEnd >= end) break;
        at = valueEnd + 1;
        // The position is already past the value, so skipping here drops the whole attribute and
        // avoids writing it twice.
        if (name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio") continue;
        tag += " ";
        tag += text.substr(nameStart, at - nameStart);
    }
    // A view of 0, 50, 100, 25 writes width 100, height 25 and viewBox "0 50 100 25". With the
    // aspect set to none, the view fills the raster even where rounding makes their shapes differ
    // slightly.
    tag += " width=\"" + Number(view.width) + "\" height=\"" + Number(view.height) + "\" viewBox=\"" +
           Number(view.x) + " " + Number(view.y) + " " + Number(view.width) + " " + Number(view.height) +
           "\" preserveAspectRatio=\"none\"";
    std::string out(text.substr(0, root.open));
    out += tag;
    out += text.substr(end);
    return out;
}

Vec2 ReadSvgSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read SVG " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ParseSvgSize(text.str());
    } catch (const std::runtime_error& e) {
        // Only parsing errors are rewrapped; a file that cannot be opened has already thrown with
        // its path.
        throw std::runtime_error("broken SVG " + path.string() + ": " + e.what());
    }
}

}  // namespace engine
