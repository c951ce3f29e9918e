#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a save writes: preferences and whole files, both named by key. The
// storage writes each call at once; a Commit gathers them and writes them
// all or none.
class StorageWriter {
public:
    virtual ~StorageWriter() = default;
    virtual void SetInt(std::string_view key, int value) = 0;
    // Kept by length: the text may hold any byte, a zero one too.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Replaces the whole file named by key.
    virtual void WriteFile(std::string_view key, std::string_view bytes) = 0;
};

}  // namespace engine
