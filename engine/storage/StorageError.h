#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A read or write of the data folder or the preference store that failed.
class StorageError : public std::runtime_error {
public:
    // systemError: the errno behind the failure, 0 when there is none.
    explicit StorageError(const std::string& what, int systemError = 0)
        : std::runtime_error(what), systemError_(systemError) {}

    int SystemErrorNumber() const { return systemError_; }

private:
    int systemError_;
};

}  // namespace engine
