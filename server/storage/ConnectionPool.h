#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace catnook::server {

// A fixed set of database connections lent to one thread at a time.
template <class Connection>
class ConnectionPool {
public:
    ConnectionPool(std::size_t size, const std::function<std::unique_ptr<Connection>()>& open) {
        for (std::size_t i = 0; i < size; ++i) idle_.push_back(open());
    }

    // Runs `work` with a connection, waiting for one to come free.
    template <class Work>
    auto With(Work&& work) {
        std::unique_ptr<Connection> conn;
        {
            std::unique_lock lock(mutex_);
            freed_.wait(lock, [&] { return !idle_.empty(); });
            conn = std::move(idle_.back());
            idle_.pop_back();
        }
        struct GiveBack {
            ConnectionPool& pool;
            std::unique_ptr<Connection>& conn;
            ~GiveBack() {
                {
                    std::lock_guard lock(pool.mutex_);
                    pool.idle_.push_back(std::move(conn));
                }
                pool.freed_.notify_one();
            }
        } giveBack{*this, conn};
        return work(*conn);
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace catnook::server
