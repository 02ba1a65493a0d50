#pragma once
// An HTTPS server on 127.0.0.1 at an ephemeral port for one test, on a certificate of the test's own. It records
// what it receives and answers through the test's handler; Hold() makes every answer wait until Release(), which
// is how a test plays a server that takes too long. Stopped (held answers released first) when destroyed.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

class TestHttpsServer {
public:
    struct Received {
        std::string method;
        std::string target;  // path and query as sent
        std::string body;
        std::string contentType;
        httplib::Headers headers;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    TestHttpsServer(const std::string& certFile, const std::string& keyFile, Handler handler);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    std::string Url(const std::string& path = "/") const;  // "https://127.0.0.1:PORT" + path
    int Port() const { return _port; }
    std::vector<Received> Requests() const;

    void Hold();
    void Release();

private:
    httplib::SSLServer _server;
    Handler _handler;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _holding = false;
    std::vector<Received> _requests;
};
