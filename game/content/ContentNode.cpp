/*
 * Turns JSON values into checked C++ values, each node carrying the path its messages name. Field,
 * OptionalField, Items and Members make child nodes that point into the same parsed document, so
 * document and reader must outlive them. A wrong kind or range throws through Fail and abandons
 * the current entry, while Report records a problem and reading goes on. The shorthands with
 * defaults fall back only on an absent or null field; a present value of the wrong kind still
 * fails.
 */
#include "game/content/ContentNode.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/content/ContentReader.h"

namespace catnook {

// At the root "data" stays "data"; below "data[Sofa]" the key "posIds" gives "data[Sofa].posIds".
std::string ContentNode::ChildPath(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

// Numbers are quoted with their value, so 2.5 in place of a whole number reads "found the number
// 2.5".
std::string ContentNode::Describe() const {
    switch (value_->type()) {
        case ContentJson::value_t::null: return "null";
        case ContentJson::value_t::boolean: return "a bool";
        case ContentJson::value_t::string: return "a string";
        case ContentJson::value_t::array: return "a list";
        case ContentJson::value_t::object: return "an object";
        case ContentJson::value_t::number_float: return "the number " + value_->dump();
        default: return "the number " + value_->dump();
    }
}

// Being noreturn, it lets callers use the value right after their check and end a function without
// a return.
void ContentNode::Fail(const std::string& message) const { throw ContentEntryError(path_, message); }

void ContentNode::Report(const std::string& message) const { reader_->Report(path_, message); }

void ContentNode::ExpectKeys(std::initializer_list<std::string_view> allowed) const {
    if (!value_->is_object()) Fail("expected an object, found " + Describe());
    for (const auto& [key, value] : value_->items()) {
        if (key.starts_with('_')) continue;
        // Reported rather than thrown, so one pass lists all the misspelt fields of an object.
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            reader_->Report(ChildPath(key), "unknown field");
    }
}

ContentNode ContentNode::Field(std::string_view key) const {
    if (!value_->is_object()) Fail("expected an object, found " + Describe());
    auto it = value_->find(key);
    if (it == value_->end()) Fail("missing required field \"" + std::string(key) + "\"");
    return ContentNode(&*it, ChildPath(key), reader_);
}

std::optional<ContentNode> ContentNode::OptionalField(std::string_view key) const {
    if (!value_->is_object()) Fail("expected an object, found " + Describe());
    auto it = value_->find(key);
    // Null counts as left out here, whereas Field returns the null node and leaves the reading
    // method to refuse it.
    if (it == value_->end() || it->is_null()) return std::nullopt;
    return ContentNode(&*it, ChildPath(key), reader_);
}

std::vector<ContentNode> ContentNode::Items() const {
    if (!value_->is_array()) Fail("expected a list, found " + Describe());
    std::vector<ContentNode> items;
    items.reserve(value_->size());
    // The third item of "posIds" gets the path "posIds[2]".
    for (size_t i = 0; i < value_->size(); ++i)
        items.emplace_back(&(*value_)[i], path_ + "[" + std::to_string(i) + "]", reader_);
    return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    if (!value_->is_object()) Fail("expected an object, found " + Describe());
    std::vector<std::pair<std::string, ContentNode>> members;
    // The value is a reference into the document, so its address stays good after the loop.
    for (const auto& [key, value] : value_->items())
        if (!key.starts_with('_')) members.emplace_back(key, ContentNode(&value, ChildPath(key), reader_));
    return members;
}

bool ContentNode::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false, found " + Describe());
    return value_->get<bool>();
}

int ContentNode::Int(int min) const {
    // 3.0 is refused as well: JSON numbers with a fraction part are stored as floats.
    if (!value_->is_number_integer()) Fail("expected a whole number, found " + Describe());
    const auto v = value_->get<long long>();
    // Compared as long long before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative int.
    if (v < min || v > INT_MAX) Fail(std::to_string(v) + " is out of range (at least " + std::to_string(min) + ")");
    return static_cast<int>(v);
}

float ContentNode::Float() const {
    if (!value_->is_number()) Fail("expected a number, found " + Describe());
    const auto v = value_->get<double>();
    // Tested after narrowing: 1e39 is finite as a double but beyond the largest float, about
    // 3.4e38.
    if (!std::isfinite(static_cast<float>(v))) Fail("number is too large");
    return static_cast<float>(v);
}

std::string ContentNode::String() const {
    if (!value_->is_string()) Fail("expected a string, found " + Describe());
    return value_->get<std::string>();
}

// Takes exactly two numbers, whole or not. A list of another shape is quoted in full, as in "found
// [1,2,3]".
engine::Vec2 ContentNode::Vector() const {
    if (!value_->is_array() || value_->size() != 2 || !(*value_)[0].is_number() || !(*value_)[1].is_number())
        Fail("expected a vector [x, y], found " + (value_->is_array() ? value_->dump() : Describe()));
    return {static_cast<float>((*value_)[0].get<double>()), static_cast<float>((*value_)[1].get<double>())};
}

engine::Color ContentNode::Color() const {
    const std::string text = String();
    // The sizes are "#" plus six or eight digits. The cast is needed because isxdigit is undefined
    // for negative char values.
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!shapeOk) Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + text + "\"");
    // stoul would stop quietly at the first character that is no digit, hence the full check
    // above. Eight hex digits just fill 32 bits, and the flag passed to Hex tells the two forms
    // apart.
    const auto value = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    return engine::Color::Hex(value, text.size() == 9);
}

SpriteName ContentNode::Sprite() const {
    if (!value_->is_string() || value_->get_ref<const std::string&>().empty())
        Fail("expected a sprite name, found " + Describe());
    const auto& name = value_->get_ref<const std::string&>();
    // Noted before the lookup, so the reader also hears of names that are not drawn.
    reader_->NoteSprite(name);
    // An undrawn sprite does not end the entry: the problem is recorded and the name returned as
    // written.
    if (!reader_->References().HasSprite(name))
        Report("sprite \"" + name + "\" is not drawn (no art/" + name + ".svg)");
    return name;
}

// A name becomes its position in the reference list, the third name giving 2, so the order of that
// list fixes the meaning of the index.
int ContentNode::CatPose() const {
    const auto& poses = reader_->References().CatPoseNames();
    if (value_->is_string()) {
        const auto& name = value_->get_ref<const std::string&>();
        auto it = std::find(poses.begin(), poses.end(), name);
        if (it == poses.end()) Fail("unknown cat pose \"" + name + "\"");
        return static_cast<int>(it - poses.begin());
    }
    if (value_->is_number_integer()) {
        const auto v = value_->get<long long>();
        // With five poses, 0 to 4 pass.
        if (v < 0 || v >= static_cast<long long>(poses.size()))
            Fail("cat pose " + std::to_string(v) + " is out of range (" + std::to_string(poses.size()) + " poses)");
        return static_cast<int>(v);
    }
    Fail("expected a cat pose name, found " + Describe());
}

bool ContentNode::BoolOr(std::string_view key, bool fallback) const {
    auto f = OptionalField(key);
    return f ? f->Bool() : fallback;
}

// The minimum binds only a value present in the content; the fallback is returned unchecked.
int ContentNode::IntOr(std::string_view key, int fallback, int min) const {
    auto f = OptionalField(key);
    return f ? f->Int(min) : fallback;
}

float ContentNode::FloatOr(std::string_view key, float fallback) const {
    auto f = OptionalField(key);
    return f ? f->Float() : fallback;
}

// An empty string written in the content does not count as left out: Sprite refuses it.
SpriteName ContentNode::SpriteOr(std::string_view key) const {
    auto f = OptionalField(key);
    return f ? f->Sprite() : SpriteName{};
}

engine::Vec2 ContentNode::VectorOr(std::string_view key, engine::Vec2 fallback) const {
    auto f = OptionalField(key);
    return f ? f->Vector() : fallback;
}

// The first bad item throws with its own indexed path, so a partial list is never returned.
std::vector<int> ContentNode::IntList(int min) const {
    std::vector<int> values;
    for (const auto& item : Items()) values.push_back(item.Int(min));
    return values;
}

}  // namespace catnook
