#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catnook::server {

// One request as the routes see it: framing already checked, path and query
// decoded.
struct HttpRequest {
    std::string method;
    std::string path;
    // The first value of each query parameter.
    std::map<std::string, std::string> params;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string remoteAddress;

    // The first header of that name (any case), or "".
    std::string Header(std::string_view name) const;
    const std::string* Param(const std::string& name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace catnook::server
