// The stores below the API: writes that are committed in groups still
// succeed or fail one by one.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "server/TestDatabase.h"
#include "server/storage/OpenStore.h"
#include "server/storage/StoreError.h"

namespace catnook::server::test {
namespace {

class StoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        CATNOOK_REQUIRE_BACKEND(GetParam());
        database_ = std::make_unique<TestDatabase>(GetParam());
        store_ = OpenStore(database_->Address(), 4);
    }
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<Store> store_;
};

TEST_P(StoreTest, AWriteTheDatabaseRefusesFailsAloneInItsGroup) {
    constexpr int kUsers = 16;
    std::vector<std::int64_t> users;
    for (int u = 0; u < kUsers; ++u) {
        const std::string name = "store" + std::to_string(u);
        users.push_back(*store_->CreateUser(name, name + "@x", "hash", NewSession{"token" + name, 1}, 0));
    }
    // Every round, all users and one that does not exist (its row breaks a
    // foreign key) write at once, so that they share groups.
    constexpr std::int64_t kNobody = 987654321;
    std::atomic<int> wrong{0};
    std::vector<std::thread> writers;
    for (int u = 0; u <= kUsers; ++u) {
        writers.emplace_back([&, u] {
            const std::int64_t id = u < kUsers ? users[u] : kNobody;
            for (int round = 1; round <= 5; ++round) {
                try {
                    const auto version = store_->WriteData(id, {{"K", std::to_string(round)}}, "Public", 0, 8);
                    if (id == kNobody || version != round) ++wrong;
                } catch (const StoreError&) {
                    if (id != kNobody) ++wrong;
                }
            }
        });
    }
    for (auto& t : writers) t.join();
    EXPECT_EQ(wrong, 0);
    for (std::int64_t id : users) EXPECT_EQ(store_->ReadAllData(id)["K"].value, "5");
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace catnook::server::test
