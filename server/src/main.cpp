// brickmere-backup-server: the HTTPS backup service the game's cloud backup talks to.
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "backup_server.h"
#include "backup_service.h"
#include "game_key_guard.h"
#include "postgres_backup_store.h"
#include "server_log.h"
#include "server_options.h"
#include "sqlite_backup_store.h"

namespace {

std::unique_ptr<BackupStore> OpenStore(const ServerOptions& options)
{
    if (options.storage == ServerOptions::Storage::Postgres) {
        return std::make_unique<PostgresBackupStore>(options.storageTarget, options.server.threads);
    }
    return std::make_unique<SqliteBackupStore>(options.storageTarget, options.server.threads);
}

}  // namespace

// Why signals are taken by a thread of their own: stopping the server is not safe inside a signal handler, and
// the signals are blocked before any worker exists so that only this thread ever receives them.
int main(int argc, char** argv)
{
    ServerOptions options;
    if (const int code = options.Parse(argc, argv); code >= 0) return code;

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);  // only ever sent by main itself, to end the signal thread
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up mid-answer must not end the server

    const char* gameKey = std::getenv("BRICKMERE_SERVER_GAME_KEY");
    const GameKeyGuard guard(gameKey ? gameKey : "");

    std::unique_ptr<BackupStore> store;
    try {
        store = OpenStore(options);
    } catch (const std::exception& error) {
        LogLine(std::string("cannot open the storage: ") + error.what());
        return 1;
    }
    BackupService service(*store, options.appKeys, options.limits);
    BackupServer server(options.server, service, *store, guard);
    std::string error;
    const int port = server.Bind(error);
    if (port < 0) {
        LogLine(error);
        return 1;
    }

    std::atomic<bool> finished = false;
    std::thread signalThread([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        if (signal == SIGUSR1) return;
        LogLine(signal == SIGTERM ? "stopping on SIGTERM" : "stopping on SIGINT");
        // The signal may come before the accept loop runs; the library ignores a stop until then.
        while (!finished) {
            if (server.IsRunning()) {
                server.Stop();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    const bool postgres = options.storage == ServerOptions::Storage::Postgres;
    // The conninfo may hold a password: it is never printed.
    LogLine(std::string("storage: ") + (postgres ? "postgres" : "sqlite " + options.storageTarget) + "; game key " +
            (gameKey && *gameKey ? "configured" : "not configured") + "; " + std::to_string(options.server.threads) +
            " threads");
    const std::string& host = options.server.host;
    const std::string shownHost = host.find(':') == std::string::npos ? host : "[" + host + "]";  // IPv6
    std::printf("listening on https://%s:%d\n", shownHost.c_str(), port);
    std::fflush(stdout);

    const bool served = server.Run();
    finished = true;
    pthread_kill(signalThread.native_handle(), SIGUSR1);
    signalThread.join();
    store.reset();
    LogLine("stopped");
    return served ? 0 : 1;
}
