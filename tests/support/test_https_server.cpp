/*
 * Serves HTTPS on a thread of its own while the test runs on another. Each GET or POST is
 * recorded, waits while answers are held, and then goes to the test's handler. _mutex guards the
 * recorded requests and the hold flag, which both threads touch.
 */
#include "support/test_https_server.h"

#include <chrono>
#include <stdexcept>

TestHttpsServer::TestHttpsServer(const std::string& certFile, const std::string& keyFile, Handler handler)
    : _server(certFile.c_str(), keyFile.c_str()), _handler(std::move(handler))
{
    if (!_server.is_valid()) throw std::runtime_error("TestHttpsServer: the certificate or key cannot be used");
    _server.set_keep_alive_max_count(1);  // one request per connection: none is left waiting when the test ends
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock<std::mutex> lock(_mutex);
        // Recorded before the wait, so a test can already see a request whose answer is still
        // held.
        _requests.push_back(
            {request.method, request.target, request.body, request.get_header_value("Content-Type"), request.headers});
        // The wait gives up the mutex, so Requests and Release can run meanwhile. The condition is
        // checked again on each wake-up.
        _released.wait(lock, [this] { return !_holding; });
        // The handler runs unlocked, so it may take its time or call Requests itself.
        lock.unlock();
        _handler(request, response);
    };
    _server.Get(".*", serve);
    _server.Post(".*", serve);
    // Bound before the thread starts, so the port is known when the constructor returns.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("TestHttpsServer: cannot bind 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // stop() before the loop runs would be lost, and the join would never return.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TestHttpsServer::~TestHttpsServer()
{
    // Must come before the join: a held answer would keep its connection busy and the server loop
    // could not end.
    Release();
    _server.stop();
    _thread.join();
}

std::string TestHttpsServer::Url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<TestHttpsServer::Received> TestHttpsServer::Requests() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

void TestHttpsServer::Hold()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _holding = true;
}

void TestHttpsServer::Release()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _holding = false;
    }
    _released.notify_all();
}
