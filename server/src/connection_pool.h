#pragma once
// A fixed set of database connections shared by the worker threads: a worker takes one for the length of a
// query and gives it back when its lease ends, so no connection is ever used by two threads at once.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

template <class Connection>
class ConnectionPool {
public:
    // A borrowed connection, returned to the pool when the lease goes out of scope.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : _pool(pool), _connection(std::move(connection))
        {
        }
        ~Lease() { _pool.Return(std::move(_connection)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Connection& operator*() const { return *_connection; }
        Connection* operator->() const { return _connection.get(); }

    private:
        ConnectionPool& _pool;
        std::unique_ptr<Connection> _connection;
    };

    explicit ConnectionPool(std::vector<std::unique_ptr<Connection>> connections) : _idle(std::move(connections)) {}

    // Waits until a connection is free.
    Lease Acquire()
    {
        std::unique_lock lock(_mutex);
        _returned.wait(lock, [this] { return !_idle.empty(); });
        std::unique_ptr<Connection> connection = std::move(_idle.back());
        _idle.pop_back();
        return Lease(*this, std::move(connection));
    }

private:
    void Return(std::unique_ptr<Connection> connection)
    {
        {
            std::lock_guard lock(_mutex);
            _idle.push_back(std::move(connection));
        }
        _returned.notify_one();
    }

    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<Connection>> _idle;
};
