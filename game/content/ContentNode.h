#pragma once

#include <climits>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "game/content/ContentReferences.h"
#include "game/common/EnumNames.h"

namespace catnook {

using ContentJson = nlohmann::ordered_json;
class ContentReader;

// A fault that makes the current entry unreadable; ContentReader::Guard turns it into a problem.
class ContentEntryError : public std::runtime_error {
public:
    ContentEntryError(std::string entry, const std::string& message)
        : std::runtime_error(message), entry_(std::move(entry)) {}
    const std::string& Entry() const { return entry_; }

private:
    std::string entry_;
};

// A value inside a content file together with its path ("data[Sofa].posIds[2]").
// Readers throw ContentEntryError for structural faults; Report records a
// problem and lets reading go on.
class ContentNode {
public:
    ContentNode(const ContentJson* value, std::string path, const ContentReader* reader)
        : value_(value), path_(std::move(path)), reader_(reader) {}

    const std::string& Path() const { return path_; }
    const ContentReader& Reader() const { return *reader_; }
    ContentNode WithPath(std::string path) const { return ContentNode(value_, std::move(path), reader_); }

    // The node must be an object whose keys are among `allowed` (or start with "_").
    void ExpectKeys(std::initializer_list<std::string_view> allowed) const;
    ContentNode Field(std::string_view key) const;                    // required
    std::optional<ContentNode> OptionalField(std::string_view key) const;  // absent or null: none
    std::vector<ContentNode> Items() const;                           // the node must be an array
    // The fields of an object keyed by name (notes starting with "_" left out).
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    bool Bool() const;
    int Int(int min = INT_MIN) const;
    float Float() const;
    std::string String() const;
    engine::Vec2 Vector() const;
    engine::Color Color() const;  // "#rrggbb" or "#rrggbbaa"
    SpriteName Sprite() const;  // must name a known sprite
    int CatPose() const;        // pose name or index into the rig's seat poses

    template <class E>
    E Enum() const;

    // Shorthands for fields with defaults.
    bool BoolOr(std::string_view key, bool fallback) const;
    int IntOr(std::string_view key, int fallback, int min = INT_MIN) const;
    float FloatOr(std::string_view key, float fallback) const;
    SpriteName SpriteOr(std::string_view key) const;  // empty when left out
    engine::Vec2 VectorOr(std::string_view key, engine::Vec2 fallback) const;
    std::vector<int> IntList(int min = INT_MIN) const;

    [[noreturn]] void Fail(const std::string& message) const;
    void Report(const std::string& message) const;

private:
    std::string Describe() const;  // the JSON kind of the value, for messages
    std::string ChildPath(std::string_view key) const;

    const ContentJson* value_;
    std::string path_;
    const ContentReader* reader_;
};

template <class E>
E ContentNode::Enum() const {
    constexpr int count = EnumCount<E>();
    if (value_->is_number_integer()) {
        const auto v = value_->get<long long>();
        if (v < 0 || v >= count)
            Fail(std::string(EnumNames<E>::type) + " " + std::to_string(v) + " is out of range (0.." +
                 std::to_string(count - 1) + ")");
        return static_cast<E>(v);
    }
    if (value_->is_string()) {
        const auto& name = value_->get_ref<const std::string&>();
        if (auto e = EnumFromName<E>(name)) return *e;
        Fail("unknown " + std::string(EnumNames<E>::type) + " \"" + name + "\"");
    }
    Fail("expected a " + std::string(EnumNames<E>::type) + " (name or number), found " + Describe());
}

}  // namespace catnook
