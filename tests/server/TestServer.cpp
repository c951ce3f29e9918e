/*
 * Runs the API server on a thread of the test process and talks to it over real HTTP. The
 * constructor opens the store, hands the server a clock built from offset_, binds the port and
 * then starts the thread. Post and Get each open a new client on that port and turn the outcome
 * into an HttpReply.
 */
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include "server/storage/OpenStore.h"

namespace catnook::server::test {
namespace {

HttpReply ToReply(const httplib::Result& result) {
    HttpReply reply;
    // With no answer the reply keeps status 0 and a null body.
    if (!result) return reply;
    reply.status = result->status;
    // The false turns exceptions off: a body that is not JSON becomes a discarded value, and the
    // status can still be checked.
    reply.body = nlohmann::json::parse(result->body, nullptr, false);
    reply.retryAfter = result->get_header_value("Retry-After");
    return reply;
}

httplib::Headers Auth(const std::string& token) {
    if (token.empty()) return {};
    return {{"Authorization", "Bearer " + token}};
}

}  // namespace

Settings TestServer::CheapSettings() {
    Settings s;
    s.address = "127.0.0.1";
    s.port = 0;
    s.threads = 16;
    s.dbConnections = 4;
    s.hashCost = HashCost{1, 8192};
    s.rateLimits = RateLimits{100000, 100000};
    return s;
}

TestServer::TestServer(const std::string& database, Settings settings)
    : settings_(std::move(settings)) {
    settings_.database = database;
    store_ = OpenStore(database, settings_.dbConnections);
    // Taken once, so the server's time stands still until Advance: after 60 seconds of it, the
    // clock reads start + 60.
    const auto start = std::chrono::system_clock::now();
    api_ = std::make_unique<ApiServer>(settings_, *store_, [this, start] {
        return start + std::chrono::seconds(offset_.load());
    });
    // Bound before the thread starts, so port_ is set by the time a test can send a request.
    port_ = api_->Bind();
    thread_ = std::thread([this] { api_->Run(); });
}

TestServer::~TestServer() {
    // Comes before the join, which waits for Run to return.
    api_->Stop();
    thread_.join();
}

HttpReply TestServer::Post(const std::string& path, const std::string& body, const std::string& token) {
    httplib::Client client("127.0.0.1", port_);
    client.set_tcp_nodelay(true);
    return ToReply(client.Post(path, Auth(token), body, "application/json"));
}

HttpReply TestServer::Post(const std::string& path, const nlohmann::json& body,
                           const std::string& token) {
    return Post(path, body.dump(), token);
}

HttpReply TestServer::Get(const std::string& path, const std::string& token) {
    httplib::Client client("127.0.0.1", port_);
    client.set_tcp_nodelay(true);
    return ToReply(client.Get(path, Auth(token)));
}

std::string TestServer::Register(const std::string& name, const std::string& password) {
    const HttpReply r = Post("/v1/register", nlohmann::json{{"username", name}, {"password", password}});
    // EXPECT_EQ marks the test failed but carries on; a JSON object without a token then yields an
    // empty string.
    EXPECT_EQ(r.status, 200) << r.body.dump();
    return r.body.value("token", "");
}

HttpReply TestServer::Login(const std::string& name, const std::string& password) {
    return Post("/v1/login",
                nlohmann::json{{"username", name}, {"password", password}, {"titleId", settings_.titleId}});
}

}  // namespace catnook::server::test
