/*
 * Looks up headers by a linear, case-blind scan and query parameters by exact name.
 */
#include "server/http/HttpMessage.h"

#include <strings.h>

namespace catnook::server {

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Sizes are compared first because strncasecmp alone would accept a longer header that
        // starts with the name.
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return {};
}

const std::string* HttpRequest::Param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
}

}  // namespace catnook::server
