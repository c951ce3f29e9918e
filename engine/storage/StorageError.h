#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A read or write of the data folder or the preference store that failed.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
