#include "backup_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "draining_ssl_server.h"
#include "server_log.h"

namespace {

constexpr const char* JSON_TYPE = "application/json";

// What a worker knows about the request it is serving, for its log line; each worker serves one request at a
// time from start to log, so its own copy is enough.
struct RequestTrace {
    std::chrono::steady_clock::time_point start{};
    bool started = false;
    long userNameLength = -1;
    size_t bodyBytes = 0;  // read by the handler itself, so not in the request
};
thread_local RequestTrace trace;

std::string ProtocolAnswer(int code, const char* message)
{
    return nlohmann::json{{"code", code}, {"message", message}}.dump();
}

// A path is what the client sent (decoded): control characters and length are cut so a log line stays one line.
std::string LoggablePath(const std::string& path)
{
    std::string shown = path.substr(0, 200);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return shown;
}

const char* ReasonOfStatus(int status)
{
    switch (status) {
        case 400:
            return "bad request";
        case 404:
            return "not found";
        case 405:
            return "method not allowed";
        case 413:
            return "body too large";
        case 414:
            return "address too long";
        default:
            return "request refused";
    }
}

}  // namespace

BackupServer::BackupServer(Settings settings, BackupService& service, BackupStore& store, const GameKeyGuard& guard)
    : _settings(std::move(settings)), _service(service), _store(store), _guard(guard)
{
}

BackupServer::~BackupServer() = default;

// The certificate is loaded before the port is taken, so that a bad one ends the start with a clear reason.
int BackupServer::Bind(std::string& error)
{
    _server = std::make_unique<DrainingSslServer>(_settings.certFile.c_str(), _settings.keyFile.c_str());
    if (!_server->is_valid()) {
        error = "the certificate or key is not valid PEM, or they do not match";
        return -1;
    }
    // The library allows TLS 1.1; nothing that talks to this server needs less than 1.2.
    SSL_CTX_set_min_proto_version(_server->ssl_context(), TLS1_2_VERSION);
    Route();
    const int port = _settings.port == 0
                         ? _server->bind_to_any_port(_settings.host)
                         : (_server->bind_to_port(_settings.host, _settings.port) ? _settings.port : -1);
    if (port < 0) error = "cannot listen on " + _settings.host + ":" + std::to_string(_settings.port);
    return port;
}

// The library reports the accept loop's end through a closed socket as a failure; after Stop it is the plan.
bool BackupServer::Run()
{
    const bool served = _server->listen_after_bind();
    return served || _stopping;
}

bool BackupServer::IsRunning() const { return _server && _server->is_running(); }

void BackupServer::Stop()
{
    if (!_server) return;
    _stopping = true;
    _server->StopAccepting();
}

// Every route, limit and hook in one place: what the server answers is read top to bottom here.
void BackupServer::Route()
{
    const int threads = _settings.threads;
    _server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    _server->set_payload_max_length(_settings.maxBody);
    // An answer goes out as headers and body in two writes; with Nagle the body would wait for the client's
    // delayed acknowledgement (40 ms on Linux).
    _server->set_tcp_nodelay(true);

    _server->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        trace = RequestTrace{std::chrono::steady_clock::now(), true, -1, 0};
        return httplib::Server::HandlerResponse::Unhandled;
    });

    // The game-key checks of the protocol client; the query ("request=<JSON>") carries nothing they need.
    const auto keyCheck = [this](const char* okMessage) {
        return [this, okMessage](const httplib::Request& request, httplib::Response& response) {
            std::optional<std::string> presented;
            if (request.has_header("X-QUILLON-GAME-KEY")) presented = request.get_header_value("X-QUILLON-GAME-KEY");
            switch (_guard.Check(presented)) {
                case GameKeyGuard::Verdict::NotConfigured:
                    response.status = 503;
                    response.set_content(ProtocolAnswer(503, "no game key configured"), JSON_TYPE);
                    return;
                case GameKeyGuard::Verdict::Mismatch:
                    response.status = 401;
                    response.set_content(ProtocolAnswer(401, "unknown game key"), JSON_TYPE);
                    return;
                case GameKeyGuard::Verdict::Match:
                    break;
            }
            // A load balancer reads this answer: a server whose database is gone must leave the pool.
            if (!_store.IsHealthy()) {
                response.status = 503;
                response.set_content(ProtocolAnswer(503, "storage unavailable"), JSON_TYPE);
                return;
            }
            response.set_content(ProtocolAnswer(0, okMessage), JSON_TYPE);
        };
    };
    _server->Get("/health", keyCheck("ok"));
    _server->Get("/test", keyCheck("test"));

    // The body is read through a content reader: the plain handler path caps a form-encoded body (libcurl's
    // default type for a raw POST) at 8 KiB, far below a player record.
    _server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        if (request.is_multipart_form_data()) {
            response.set_header("Connection", "close");  // its body was never read: the stream is out of step
            response.status = 400;
            response.set_content(nlohmann::json{{"error", "body must be a JSON object, not a form"}}.dump(), JSON_TYPE);
            return;
        }
        std::string body;
        const bool read = reader([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        if (!read) {
            // The library has set the status (413 over the limit, 400 for a broken body); the error handler words it.
            if (response.status < 400) response.status = 400;
            return;
        }
        trace.bodyBytes = body.size();
        std::optional<size_t> userNameLength;
        const HttpAnswer answer = _service.Handle(body, userNameLength);
        if (userNameLength) trace.userNameLength = static_cast<long>(*userNameLength);
        response.status = answer.status;
        response.set_content(answer.body, JSON_TYPE);
    });

    // Errors the library decides (413 over the body limit, 404, 400 on a broken request) answer JSON as well.
    _server->set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            const std::string reason = response.status == 413
                                           ? "body is larger than " + std::to_string(_settings.maxBody) + " bytes"
                                           : ReasonOfStatus(response.status);
            response.set_content(nlohmann::json{{"error", reason}}.dump(), JSON_TYPE);
            return httplib::Server::HandlerResponse::Handled;
        }));

    _server->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        LogLine("internal error while handling a request");
        response.status = 500;
        response.set_content(nlohmann::json{{"error", "internal error"}}.dump(), JSON_TYPE);
    });

    _server->set_logger([](const httplib::Request& request, const httplib::Response& response) {
        double milliseconds = 0.0;
        if (trace.started) {
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - trace.start).count();
        }
        const std::string user = trace.userNameLength < 0 ? "-" : std::to_string(trace.userNameLength);
        char line[400];
        std::snprintf(line, sizeof line, "%s %s %d in=%zu out=%zu %.2fms user_len=%s", request.method.c_str(),
                      LoggablePath(request.path).c_str(), response.status,
                      std::max(request.body.size(), trace.bodyBytes), response.body.size(), milliseconds, user.c_str());
        LogLine(line);
        trace = RequestTrace{};
    });
}
