#pragma once
// The HTTPS front of the backup service: the backup on POST (to "/", "/backup" or whatever path the game's
// endpoint setting names), the game-key checks "/health" and "/test" on GET, a JSON answer for every error, and one
// log line per request (method, path, status, sizes, duration and the user name's length, never its text).
#include <atomic>
#include <memory>
#include <string>

#include "backup_service.h"
#include "game_key_guard.h"

class DrainingSslServer;

class BackupServer {
public:
    struct Settings {
        std::string certFile;
        std::string keyFile;
        std::string host = "127.0.0.1";
        int port = 8443;
        int threads = 16;
        size_t maxBody = 1024 * 1024;
    };

    BackupServer(Settings settings, BackupService& service, BackupStore& store, const GameKeyGuard& guard);
    ~BackupServer();
    BackupServer(const BackupServer&) = delete;
    BackupServer& operator=(const BackupServer&) = delete;

    // Loads the certificate and binds; the port bound, or -1 with the reason in error.
    int Bind(std::string& error);
    // Serves until Stop; every request already received is answered before it returns.
    bool Run();
    // Whether the accept loop runs (a stop before that is lost).
    bool IsRunning() const;
    // Stops taking connections; safe from any thread, once, while running.
    void Stop();

private:
    void Route();

    Settings _settings;
    BackupService& _service;
    BackupStore& _store;
    const GameKeyGuard& _guard;
    std::unique_ptr<DrainingSslServer> _server;
    std::atomic<bool> _stopping = false;
};
