#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "game/save/SaveDataError.h"

namespace catnook {

// A list stored on its own is the JSON of this wrapper: {"Items": [...]}.
template <class T>
struct Wrapper {
    std::vector<T> Items;
};

template <class BasicJson, class T>
void to_json(BasicJson& json, const Wrapper<T>& record) {
    json = BasicJson::object();
    json["Items"] = record.Items;
}

template <class BasicJson, class T>
void from_json(const BasicJson& json, Wrapper<T>& record) {
    engine::json_read::Read(engine::json_read::Field(json, "Items"), record.Items);
}

class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        return engine::DumpJson(engine::Json(Wrapper<T>{list}), prettyPrint ? 4 : -1);
    }

    // Throws SaveDataError when the text is not the wrapper of such a list.
    template <class T>
    static std::vector<T> FromJson(std::string_view text) {
        return Parse<Wrapper<T>>(text).Items;
    }

    // Any record from its JSON text; throws SaveDataError when it is not one.
    template <class T>
    static T Parse(std::string_view text) {
        const std::optional<engine::Json> json = engine::ParseJson(text);
        if (!json) throw SaveDataError("not JSON");
        return Read<T>(*json);
    }

    template <class T>
    static T Read(const engine::Json& json) {
        T record{};
        try {
            engine::json_read::Read(json, record);
        } catch (const std::exception& e) {
            throw SaveDataError(std::string("wrong shape: ") + e.what());
        }
        return record;
    }
};

}  // namespace catnook
