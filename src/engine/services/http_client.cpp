#include "engine/services/http_client.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/build_settings.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

class CurlExchange;

// The one multi handle and the exchanges on it. Everything runs on the frame thread.
struct ClientState {
    CURLM* multi = nullptr;
    std::vector<CurlExchange*> live;  // attached to the multi handle
    X509_STORE* store = nullptr;      // the trusted certificates, shared by every connection
    std::string storeFor;             // the setting's value the store was built for
};

ClientState& State()
{
    static ClientState state;
    return state;
}

// curl_global_init is not to be raced; the first exchange pays for it once.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The extra file's certificates go into the store; the count added, or -1 with the reason when it cannot serve.
int AddCertificates(X509_STORE* store, const std::string& path, std::string* why)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *why = "not a readable file";
        return -1;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > HttpClient::MAX_CA_FILE_BYTES) {
        *why = "larger than " + std::to_string(HttpClient::MAX_CA_FILE_BYTES >> 20) + " MiB";
        return -1;
    }
    BIO* file = BIO_new_file(path.c_str(), "r");
    if (!file) {
        *why = "not a readable file";
        return -1;
    }
    STACK_OF(X509_INFO)* infos = PEM_X509_INFO_read_bio(file, nullptr, nullptr, nullptr);
    BIO_free(file);
    ERR_clear_error();  // a broken PEM leaves errors that would otherwise show up in the next handshake's text
    int added = 0;
    for (int i = 0; infos && i < sk_X509_INFO_num(infos); ++i) {
        const X509_INFO* info = sk_X509_INFO_value(infos, i);
        if (info->x509 && X509_STORE_add_cert(store, info->x509) == 1) ++added;
    }
    if (infos) sk_X509_INFO_pop_free(infos, X509_INFO_free);
    ERR_clear_error();  // a certificate in the file twice is no fault
    if (added == 0) *why = "without a PEM certificate";
    return added > 0 ? added : -1;
}

// The trusted certificates: the system's store, plus the setting's extra file. Built once per value of the
// setting and shared by every connection: loading the system bundle takes tens of milliseconds, far too long
// to pay in a frame at every request. A file that cannot serve costs one line, never the system store.
X509_STORE* TrustStore(CURL* easy)
{
    ClientState& s = State();
    const std::string extra = BuildSettings::Get(HttpClient::EXTRA_CA_FILE_SETTING);
    if (s.store && s.storeFor == extra) return s.store;
    if (s.store) X509_STORE_free(s.store);
    s.store = X509_STORE_new();
    s.storeFor = extra;
    if (!s.store) return nullptr;
    // The system's store where libcurl was told to find it. The hashed folder holds the same certificates as the
    // bundle and is read one certificate at a time, as a handshake asks; the bundle, read whole, only without it.
    char* systemFile = nullptr;
    char* systemFolder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAINFO, &systemFile);
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &systemFolder);
    std::error_code ec;
    if (systemFolder && std::filesystem::is_directory(systemFolder, ec)) {
        X509_STORE_load_path(s.store, systemFolder);
    } else if (systemFile) {
        X509_STORE_load_file(s.store, systemFile);
    } else {
        X509_STORE_set_default_paths(s.store);
    }
    ERR_clear_error();
    // As libcurl does with its own store: a trusted intermediate is enough of a chain.
    X509_STORE_set_flags(s.store, X509_V_FLAG_PARTIAL_CHAIN);
    std::string why;
    if (!extra.empty() && AddCertificates(s.store, extra, &why) < 0) {
        Log::Warning("HttpClient: the extra CA file " + extra + " is " + why + "; using the system's store alone");
    }
    return s.store;
}

// libcurl's own store is never loaded (CAINFO and CAPATH are off); every connection gets the shared one.
CURLcode UseTrustStore(CURL*, void* sslContext, void* store)
{
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

CURLU* ParseUrl(std::string_view url)
{
    CURLU* parsed = curl_url();
    if (parsed && curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(parsed);
        return nullptr;
    }
    return parsed;
}

std::string UrlPart(CURLU* parsed, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(parsed, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string value = text;
    curl_free(text);
    return value;
}

class CurlExchange final : public HttpExchange {
public:
    CurlExchange() : _started(SteadyClock::now()), _ended(_started) {}
    ~CurlExchange() override { Release(); }

    bool IsDone() const override { return _done; }
    const HttpResponse& Response() const override { return _response; }
    double ElapsedSeconds() const override
    {
        const auto end = _done ? _ended : SteadyClock::now();
        return std::chrono::duration<double>(end - _started).count();
    }

    // Sets the request up on its own handle and attaches it; false (with the reason in the response) when the
    // transport refuses it.
    bool Start(HttpRequest& request, CURLM* multi)
    {
        _easy = curl_easy_init();
        if (!_easy) return Fail("the transport cannot start");
        _body = std::move(request.body);
        _errorBuffer[0] = '\0';
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);  // libcurl's cache would outlive a change of the store
        // https only, also after a redirect; the peer and its name are always verified.
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(_easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        X509_STORE* store = TrustStore(_easy);
        curl_easy_setopt(_easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(_easy, CURLOPT_CAPATH, nullptr);
        if (!store || curl_easy_setopt(_easy, CURLOPT_SSL_CTX_FUNCTION, &UseTrustStore) != CURLE_OK ||
            curl_easy_setopt(_easy, CURLOPT_SSL_CTX_DATA, store) != CURLE_OK) {
            return Fail("the transport cannot verify servers");  // and so is not used at all
        }
        // An announced length over the limit ends the exchange before any byte of it is kept.
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpClient::MAX_RESPONSE_BYTES));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlExchange::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        if (request.timeoutSeconds > 0) {
            curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0f));
        }
        if (request.method == HttpRequest::Method::Post) {
            curl_easy_setopt(_easy, CURLOPT_POST, 1L);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _body.data());
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
        } else {
            curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
        }
        if (!request.contentType.empty())
            _headers = curl_slist_append(_headers, ("Content-Type: " + request.contentType).c_str());
        for (const auto& [name, value] : request.headers) {
            // A line break would let a value end the header and start another one of its own.
            if ((name + value).find_first_of("\r\n") != std::string::npos)
                return Fail("refused: a header breaks a line");
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        // A larger body would otherwise wait a second for a "100 Continue" that many servers never send.
        _headers = curl_slist_append(_headers, "Expect:");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        if (curl_multi_add_handle(multi, _easy) != CURLM_OK) return Fail("the transport cannot start");
        _attached = true;
        State().live.push_back(this);
        return true;
    }

    // Reads the outcome of a finished transfer and lets go of its handle.
    void Finish(CURLcode result)
    {
        if (result == CURLE_OK) {
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_response.status);
            if (_response.status >= 400) {
                _response.httpError = true;
                _response.error = "HTTP " + std::to_string(_response.status);
            }
        } else if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_response.status);
            Fail("the answer is larger than " + std::to_string(HttpClient::MAX_RESPONSE_BYTES >> 20) + " MiB");
        } else {
            Fail(_errorBuffer[0] ? _errorBuffer : curl_easy_strerror(result));
        }
        Release();
        End();
    }

    // Ends the exchange as failed with this reason.
    bool Fail(const std::string& why)
    {
        _response.networkError = true;
        _response.error = why;
        std::string().swap(_response.body);  // a part of an answer is no answer, and may be large
        End();
        return false;
    }

    void Release()
    {
        if (_attached) {
            curl_multi_remove_handle(State().multi, _easy);
            std::erase(State().live, this);
            _attached = false;
        }
        if (_easy) curl_easy_cleanup(_easy);
        _easy = nullptr;
        if (_headers) curl_slist_free_all(_headers);
        _headers = nullptr;
    }

private:
    void End()
    {
        if (_done) return;
        _done = true;
        _ended = SteadyClock::now();
    }

    // Keeps the answer up to the limit; one byte over aborts the transfer (a short count is curl's abort).
    static size_t Receive(char* data, size_t size, size_t count, void* user)
    {
        auto* self = static_cast<CurlExchange*>(user);
        const size_t bytes = size * count;
        if (bytes > HttpClient::MAX_RESPONSE_BYTES - self->_response.body.size()) {
            self->_tooLarge = true;
            return 0;
        }
        self->_response.body.append(data, bytes);
        return bytes;
    }

    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    bool _attached = false;
    bool _done = false;
    bool _tooLarge = false;
    std::string _body;  // curl reads it while the exchange runs
    HttpResponse _response;
    char _errorBuffer[CURL_ERROR_SIZE];
    SteadyClock::time_point _started;
    SteadyClock::time_point _ended;
};

}  // namespace

// Refusals are exchanges too, done at once, so the caller has one path for every outcome.
std::unique_ptr<HttpExchange> HttpClient::Send(HttpRequest request)
{
    auto exchange = std::make_unique<CurlExchange>();
    if (!IsAllowedUrl(request.url)) {
        exchange->Fail("refused: only https addresses are sent");
        return exchange;
    }
    InitCurlOnce();
    ClientState& s = State();
    if (!s.multi) s.multi = curl_multi_init();
    if (!s.multi) {
        exchange->Fail("the transport cannot start");
        return exchange;
    }
    exchange->Start(request, s.multi);
    return exchange;
}

// curl_multi_perform only moves data that is ready; it never waits for the network.
void HttpClient::Poll()
{
    ClientState& s = State();
    if (!s.multi || s.live.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CurlExchange* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        const CURLcode result = message->data.result;
        if (exchange) exchange->Finish(result);
    }
}

int HttpClient::InFlightCount() { return static_cast<int>(State().live.size()); }

// Connections are dropped, not closed politely: a dead server must not hold the quit.
void HttpClient::Shutdown()
{
    ClientState& s = State();
    const std::vector<CurlExchange*> live = s.live;
    for (CurlExchange* exchange : live) {
        exchange->Fail("cancelled: the game is closing");
        exchange->Release();
    }
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
    if (s.store) X509_STORE_free(s.store);
    s.store = nullptr;
}

bool HttpClient::IsAllowedUrl(std::string_view url)
{
    CURLU* parsed = ParseUrl(url);
    if (!parsed) return false;
    const bool ok = UrlPart(parsed, CURLUPART_SCHEME) == "https" && !UrlPart(parsed, CURLUPART_HOST).empty();
    curl_url_cleanup(parsed);
    return ok;
}

std::string HttpClient::HostOf(std::string_view url)
{
    CURLU* parsed = ParseUrl(url);
    if (!parsed) return {};
    std::string host = UrlPart(parsed, CURLUPART_HOST);
    const std::string port = UrlPart(parsed, CURLUPART_PORT);
    curl_url_cleanup(parsed);
    return port.empty() ? host : host + ":" + port;
}

}  // namespace engine
