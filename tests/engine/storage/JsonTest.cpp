/*
 * Checks how records turn into JSON text and back. Writing keeps the declared field order, while
 * reading accepts fields in any order but is strict about types and missing fields. Parsing
 * reports broken text as nullopt, and reading a wrong value throws.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace {

struct Sample {
    int count = 0;
    bool flag = false;
    std::string name;
    std::vector<int> list;
};
// Lists the fields by name, in the order they are written.
CATNOOK_JSON_RECORD(Sample, count, flag, name, list)

TEST(Json, RecordsKeepDeclarationOrder) {
    const engine::Json json = Sample{3, true, "x", {1, 2}};
    EXPECT_EQ(engine::DumpJson(json), R"({"count":3,"flag":true,"name":"x","list":[1,2]})");
}

TEST(Json, ReadingRefusesWhatWeNeverWrite) {
    // All of these parse as JSON, so the failure comes from reading: 9999999999, for one, is
    // beyond the int limit of 2147483647.
    const char* bad[] = {
        R"({"count":true,"flag":true,"name":"x","list":[]})",
        R"({"count":2.5,"flag":true,"name":"x","list":[]})",
        R"({"count":1,"flag":1,"name":"x","list":[]})",
        R"({"count":1,"flag":true,"name":3,"list":[]})",
        R"({"count":1,"flag":true,"name":"x","list":{}})",
        R"({"count":1,"flag":true,"name":"x","list":["1"]})",
        R"({"count":1,"flag":true,"list":[]})",
        R"({"count":9999999999,"flag":true,"name":"x","list":[]})",
        R"([1,2])",
    };
    for (const char* text : bad) {
        Sample sample;
        EXPECT_THROW(engine::json_read::Read(*engine::ParseJson(text), sample), std::exception) << text;
    }
    Sample sample;
    engine::json_read::Read(*engine::ParseJson(R"({"list":[7],"name":"n","flag":false,"count":-4})"), sample);
    EXPECT_EQ(sample.count, -4);
    EXPECT_EQ(sample.list, std::vector<int>{7});
}

TEST(Json, ParseRefusesPartialText) {
    EXPECT_EQ(engine::ParseJson(R"({"a":1)"), std::nullopt);
    EXPECT_EQ(engine::ParseJson(""), std::nullopt);
    EXPECT_EQ(engine::ParseJson("{} extra"), std::nullopt);
    EXPECT_TRUE(engine::ParseJson(R"({"a":1})"));
}

TEST(Json, BadTextNeverStopsAWrite) {
    // The byte FF never occurs in UTF-8. It is written as the replacement character U+FFFD, bytes
    // EF BF BD, instead of failing the whole dump.
    const engine::Json json = std::string("bad \xff byte");
    EXPECT_EQ(engine::DumpJson(json), "\"bad \xEF\xBF\xBD byte\"");
}

}  // namespace
