#pragma once

#include <optional>
#include <string>

namespace catnook::server::test {

enum class Backend { Sqlite, Postgres };

std::string BackendName(Backend backend);

// A database of its own for one test: a fresh SQLite file in a temporary
// folder, or a fresh schema in the PostgreSQL server named by
// CATNOOK_TEST_POSTGRES. Removed again when the test ends.
class TestDatabase {
public:
    // Why this backend cannot be tested here, or nothing when it can.
    static std::optional<std::string> Unavailable(Backend backend);
    // True when a missing backend must fail the test instead of skipping it.
    static bool Required();

    explicit TestDatabase(Backend backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // What catnook-server's --database takes.
    const std::string& Address() const { return address_; }

private:
    Backend backend_;
    std::string folder_;
    std::string schema_;
    std::string address_;
};

// Use at the top of a test's SetUp: skips, or fails when the backend is required.
#define CATNOOK_REQUIRE_BACKEND(backend)                                          \
    do {                                                                          \
        if (auto why = ::catnook::server::test::TestDatabase::Unavailable(backend)) { \
            if (::catnook::server::test::TestDatabase::Required()) FAIL() << *why; \
            GTEST_SKIP() << *why;                                                 \
        }                                                                         \
    } while (false)

}  // namespace catnook::server::test
