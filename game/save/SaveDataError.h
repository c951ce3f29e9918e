#pragma once

#include <stdexcept>
#include <string>

namespace catnook {

// A saved value that is there but cannot be read: truncated, not JSON, of the
// wrong shape or kind.
class SaveDataError : public std::runtime_error {
public:
    explicit SaveDataError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace catnook
