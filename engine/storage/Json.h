#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Records are written with their fields in declaration order.
using Json = nlohmann::ordered_json;

// A JSON value that does not have the shape of the record read from it.
class JsonShapeError : public std::runtime_error {
public:
    explicit JsonShapeError(const std::string& what) : std::runtime_error(what) {}
};

// Nothing when the text is not one whole JSON value.
inline std::optional<Json> ParseJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// Text of a value; bytes that are not UTF-8 become U+FFFD instead of
// throwing, so a bad name typed in can never stop a save.
inline std::string DumpJson(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Strict readers: the JSON library would quietly turn true into 1 or 2.5 into
// 2; a save holding those was not written by us, so it is refused.
namespace json_read {

template <class J>
void Read(const J& json, int& value);
template <class J>
void Read(const J& json, bool& value);
template <class J>
void Read(const J& json, float& value);
template <class J>
void Read(const J& json, std::string& value);
template <class J, class T>
void Read(const J& json, std::vector<T>& value);
template <class J, class T, std::size_t N>
void Read(const J& json, std::array<T, N>& value);
template <class J, class T>
void Read(const J& json, T& value);

template <class J>
void Read(const J& json, int& value) {
    if (!json.is_number_integer()) throw JsonShapeError("expected an integer, found " + json.dump());
    const auto wide = json.template get<long long>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        throw JsonShapeError("integer out of range: " + json.dump());
    value = static_cast<int>(wide);
}

template <class J>
void Read(const J& json, bool& value) {
    if (!json.is_boolean()) throw JsonShapeError("expected true or false, found " + json.dump());
    value = json.template get<bool>();
}

template <class J>
void Read(const J& json, float& value) {
    if (!json.is_number()) throw JsonShapeError("expected a number, found " + json.dump());
    value = json.template get<float>();
}

template <class J>
void Read(const J& json, std::string& value) {
    if (!json.is_string()) throw JsonShapeError("expected a text, found " + json.dump());
    value = json.template get<std::string>();
}

template <class J, class T>
void Read(const J& json, std::vector<T>& value) {
    if (!json.is_array()) throw JsonShapeError("expected a list, found " + json.dump());
    std::vector<T> items(json.size());
    for (std::size_t i = 0; i < items.size(); ++i) Read(json[i], items[i]);
    value = std::move(items);
}

template <class J, class T, std::size_t N>
void Read(const J& json, std::array<T, N>& value) {
    if (!json.is_array() || json.size() != N)
        throw JsonShapeError("expected a list of " + std::to_string(N) + ", found " + json.dump());
    for (std::size_t i = 0; i < N; ++i) Read(json[i], value[i]);
}

// Records and enums: their own from_json.
template <class J, class T>
void Read(const J& json, T& value) {
    json.get_to(value);
}

template <class J>
const J& Field(const J& json, const char* name) {
    if (!json.is_object()) throw JsonShapeError("expected an object, found " + json.dump());
    const auto it = json.find(name);
    if (it == json.end()) throw JsonShapeError(std::string("missing field \"") + name + "\"");
    return *it;
}

}  // namespace json_read
}  // namespace engine

// Declares to_json / from_json for a record, fields in the order given (the
// order they are declared in). Reading needs every field, each of its own
// type, and throws otherwise. Templates, because the JSON library's own macro
// works only with its unordered json type.
#define CATNOOK_JSON_RECORD_TO(field) json[#field] = record.field;
#define CATNOOK_JSON_RECORD_FROM(field) \
    ::engine::json_read::Read(::engine::json_read::Field(json, #field), record.field);
#define CATNOOK_JSON_RECORD(Type, ...)                                                   \
    template <class BasicJson>                                                           \
    void to_json(BasicJson& json, const Type& record) {                                  \
        json = BasicJson::object();                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CATNOOK_JSON_RECORD_TO, __VA_ARGS__))   \
    }                                                                                    \
    template <class BasicJson>                                                           \
    void from_json(const BasicJson& json, Type& record) {                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(CATNOOK_JSON_RECORD_FROM, __VA_ARGS__)) \
    }
