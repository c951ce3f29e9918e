#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "server/config/Settings.h"
#include "server/http/ApiServer.h"
#include "server/storage/Store.h"

namespace catnook::server::test {

struct HttpReply {
    int status = 0;  // 0 when the request got no answer at all
    nlohmann::json body;
    std::string retryAfter;
};

// catnook-server's API in this process on a free loopback port, with a
// clock the test moves by hand.
class TestServer {
public:
    // Cheap argon2id and generous rate limits: most tests check neither.
    static Settings CheapSettings();

    explicit TestServer(const std::string& database, Settings settings = CheapSettings());
    ~TestServer();

    void Advance(std::chrono::seconds by) { offset_ += by.count(); }
    int Port() const { return port_; }

    HttpReply Post(const std::string& path, const std::string& body, const std::string& token = "");
    HttpReply Post(const std::string& path, const nlohmann::json& body, const std::string& token = "");
    HttpReply Get(const std::string& path, const std::string& token = "");

    // Registers `name` and returns its session token (fails the test otherwise).
    std::string Register(const std::string& name, const std::string& password = "secret-pw");
    HttpReply Login(const std::string& name, const std::string& password);

private:
    Settings settings_;
    std::atomic<long long> offset_{0};
    std::unique_ptr<Store> store_;
    std::unique_ptr<ApiServer> api_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace catnook::server::test
