#pragma once
// HTTP exchanges on libcurl's multi interface. The engine polls every exchange once per frame without waiting,
// so a slow or dead server never stalls a frame or the quit. Only https addresses are accepted; certificates
// and host names are always verified, against the system's store plus the CA file named by the setting
// "HttpExtraCaFile" when there is one (that is how tests trust the server they start).
// Bodies, headers and answers may hold records or keys: nothing of them is logged here. The client logs nothing
// about an exchange either; its caller reports the outcome, naming the server with HostOf.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Post;
    std::string url;
    std::string body;         // sent as it is with a POST
    std::string contentType;  // empty: the transport's default for a raw POST body
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 30.0f;  // the transport gives up after this long; 0 for no limit of its own
};

struct HttpResponse {
    long status = 0;   // 0 when no answer arrived
    std::string body;  // at most HttpClient::MAX_RESPONSE_BYTES; a longer answer is an error and leaves it empty
    std::string
        error;  // the transport's error text, or the HTTP status line ("HTTP 500") for a status of 400 and above
    bool networkError = false;
    bool httpError = false;
};

// One exchange in flight. Destroying it cancels the exchange and releases its connection.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    virtual bool IsDone() const = 0;                   // finished or failed
    virtual const HttpResponse& Response() const = 0;  // meaningful once IsDone()
    virtual double ElapsedSeconds() const = 0;         // since Send, up to the end of the exchange
};

class HttpClient {
public:
    static constexpr size_t MAX_RESPONSE_BYTES = 8u << 20;
    static constexpr size_t MAX_CA_FILE_BYTES = 1u << 20;
    static constexpr const char* EXTRA_CA_FILE_SETTING = "HttpExtraCaFile";

    // Starts the exchange; never blocks. An address that is not https, or a transport that cannot start, gives an
    // exchange that is done at once with the reason in `error` and `networkError` set.
    static std::unique_ptr<HttpExchange> Send(HttpRequest request);
    // Advances every exchange in flight without waiting; the engine calls it once per frame.
    static void Poll();
    static int InFlightCount();
    // Cancels everything in flight; called when the engine shuts down.
    static void Shutdown();

    // --- addresses
    static bool IsAllowedUrl(std::string_view url);   // a well-formed https address with a host
    static std::string HostOf(std::string_view url);  // "host" or "host:port" for log lines; empty when malformed
};

}  // namespace engine
