/*
 * Turns the command line into a filled ServerOptions or an exit code. CLI11 writes most options
 * straight into the bound fields and checks ranges and files as it parses; storage and app keys go
 * through locals first, because they need a further check or conversion. Both locals start from
 * defaults, so leaving an option out takes the same path as giving it.
 */
#include "server_options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <vector>

namespace {

// "sqlite:PATH" or "postgres:CONNINFO"; false for anything else.
bool ParseStorage(const std::string& text, ServerOptions& options)
{
    // "postgres:host=db" sets Postgres with the target "host=db". A bare "sqlite:" fails the size
    // test and leaves options untouched.
    for (const auto& [prefix, kind] : {std::pair{std::string("sqlite:"), ServerOptions::Storage::Sqlite},
                                       std::pair{std::string("postgres:"), ServerOptions::Storage::Postgres}}) {
        if (text.rfind(prefix, 0) == 0 && text.size() > prefix.size()) {
            options.storage = kind;
            options.storageTarget = text.substr(prefix.size());
            return true;
        }
    }
    return false;
}

}  // namespace

int ServerOptions::Parse(int argc, char** argv)
{
    CLI::App app{"brickmere-backup-server: the HTTPS backup service of Brickmere World"};
    std::string storageText = "sqlite:backup.sqlite3";
    // Seeded with the defaults for the help text and for a command line without --app-key; given
    // keys replace them rather than add to them.
    std::vector<std::string> keys(appKeys.begin(), appKeys.end());
    app.add_option("--cert", server.certFile, "the server's certificate chain (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--key", server.keyFile, "the certificate's private key (PEM)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--host", server.host, "the address to listen on")->capture_default_str();
    app.add_option("--port", server.port, "the port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--storage", storageText, "sqlite:PATH or postgres:CONNINFO")->capture_default_str();
    app.add_option("--app-key", keys, "an app key accepted in backups (repeatable)")->capture_default_str();
    app.add_option("--threads", server.threads, "worker threads (and database connections)")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    // The upper bound, 1 << 30, is 1073741824 bytes (1 GiB).
    app.add_option("--max-body", server.maxBody, "the largest request body in bytes")
        ->check(CLI::Range(size_t{1}, size_t{1} << 30))
        ->capture_default_str();
    app.add_option("--max-username", limits.maxUserName, "the longest user name in bytes")
        ->check(CLI::Range(size_t{1}, size_t{1} << 20))
        ->capture_default_str();
    app.add_option("--max-data", limits.maxData, "the longest backup text in bytes")
        ->check(CLI::Range(size_t{1}, size_t{1} << 30))
        ->capture_default_str();
    try {
        // CallForHelp and ExtrasError both derive from ParseError, so their handlers must stay
        // ahead of the general one.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ExtrasError&) {
        // Not echoed: a secret typed by mistake (say the game key) must not land in a log that collects stderr.
        std::fprintf(stderr, "brickmere-backup-server: unexpected arguments (see --help)\n");
        return 2;
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        // An error text may span lines; spaces in place of the breaks keep it to one line on
        // stderr.
        for (char& c : message) {
            if (c == '\n') c = ' ';
        }
        std::fprintf(stderr, "brickmere-backup-server: %s\n", message.c_str());
        return 2;
    }
    if (!ParseStorage(storageText, *this)) {
        std::fprintf(stderr, "brickmere-backup-server: --storage must be sqlite:PATH or postgres:CONNINFO\n");
        return 2;
    }
    // Rebuilt from scratch, so a default that was not named again is gone; the set folds a key
    // given twice into one.
    appKeys.clear();
    for (const std::string& key : keys) {
        if (key.empty()) {
            std::fprintf(stderr, "brickmere-backup-server: --app-key must not be empty\n");
            return 2;
        }
        appKeys.insert(key);
    }
    return -1;
}
