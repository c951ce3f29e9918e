#pragma once

#include <stdexcept>

namespace catnook::server {

// The database failed (unreachable, full, corrupt). Never carries user data.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace catnook::server
