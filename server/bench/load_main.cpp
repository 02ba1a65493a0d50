// brickmere-backup-load: a bounded load client for a running backup server. N connections share M requests, an
// even mix of uploads and downloads of fixed-size records over a few hundred users; it prints the throughput and
// the p50/p99 latency. Every user is uploaded once before the clock starts, so downloads find a record.
#include <httplib.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Two fields have no usable default: port starts at 0, outside the accepted 1 to 65535, and caFile
// starts empty, so main makes both options required. The range checks there also protect later
// code: users is at least 1 because it is a divisor, and recordBytes is at least 4 so that a
// record is never empty.
struct LoadOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string caFile;
    std::string path = "/";
    std::string appKey = "brickworld";
    int connections = 50;
    int requests = 20000;
    int users = 300;
    size_t recordBytes = 3072;
};

std::string UserName(int user) { return "load-user-" + std::to_string(user); }

// A record of the given length in the Base64 alphabet (a multiple of four, as the server requires).
std::string Record(size_t bytes, unsigned seed)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Integer division rounds the length down: 3072 stays 3072, while 3075 also gives 3072
    // characters, so no padding is ever needed.
    std::string record(bytes / 4 * 4, 'A');
    std::minstd_rand random(seed);
    // The array holds 65 chars with its terminating NUL; the remainder stays within 0 to 63 and
    // never picks it.
    for (char& c : record) c = alphabet[random() % 64];
    return record;
}

// A null data leaves the member out altogether, which is the form of a download (order 1); an
// upload (order 0) must pass a record.
std::string Body(const LoadOptions& options, int user, int order, const std::string* data)
{
    nlohmann::json body = {{"appkey", options.appKey}, {"username", UserName(user)}, {"order", order}};
    if (data) body["data"] = *data;
    return body.dump();
}

std::unique_ptr<httplib::SSLClient> Connect(const LoadOptions& options)
{
    auto client = std::make_unique<httplib::SSLClient>(options.host, options.port);
    client->set_ca_cert_path(options.caFile.c_str());
    client->enable_server_certificate_verification(true);
    // One TLS session serves all of a client's requests, so only the first one, which opens the
    // connection, has the handshake in its latency.
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);  // as libcurl does: a request's headers and body are two writes
    client->set_connection_timeout(10);
    client->set_read_timeout(30);
    return client;
}

// The values must be in ascending order. With 20000 of them, 0.99 gives index 19800; the cap at
// the last index matters when the fraction reaches 1.
double Percentile(const std::vector<double>& sorted, double fraction)
{
    if (sorted.empty()) return 0.0;
    const size_t index =
        std::min(sorted.size() - 1, static_cast<size_t>(fraction * static_cast<double>(sorted.size())));
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv)
{
    LoadOptions options;
    CLI::App app{"brickmere-backup-load: load on a running brickmere-backup-server"};
    app.add_option("--host", options.host)->capture_default_str();
    app.add_option("--port", options.port)->required()->check(CLI::Range(1, 65535));
    app.add_option("--ca", options.caFile, "the server's certificate (or its CA), PEM")->required();
    app.add_option("--path", options.path)->capture_default_str();
    app.add_option("--app-key", options.appKey)->capture_default_str();
    app.add_option("--connections", options.connections)->check(CLI::Range(1, 1000))->capture_default_str();
    app.add_option("--requests", options.requests)->check(CLI::Range(1, 10000000))->capture_default_str();
    app.add_option("--users", options.users)->check(CLI::Range(1, 1000000))->capture_default_str();
    app.add_option("--record-bytes", options.recordBytes)->check(CLI::Range(4, 512 * 1024))->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const std::string path = options.path + "?dnl=7";
    {
        // The block closes the seeding connection before the measured run, so it takes no server
        // thread from the workers.
        auto client = Connect(options);
        for (int user = 0; user < options.users; ++user) {
            // The generator turns a seed of 0 into 1, so without the added 1 users 0 and 1 would
            // get the same record.
            const std::string record = Record(options.recordBytes, static_cast<unsigned>(user) + 1);
            const auto result = client->Post(path.c_str(), Body(options, user, 0, &record), "application/json");
            if (!result || result->status != 200) {
                std::fprintf(
                    stderr, "seeding failed: %s\n",
                    result ? std::to_string(result->status).c_str() : httplib::to_string(result.error()).c_str());
                return 1;
            }
        }
    }

    std::atomic<int> next = 0;
    std::atomic<int> failures = 0;
    std::mutex latenciesMutex;
    std::vector<double> latencies;
    latencies.reserve(static_cast<size_t>(options.requests));
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int c = 0; c < options.connections; ++c) {
        // The loop goes on changing c, so each thread takes its own copy; the rest is held by
        // reference and outlives the threads, which are joined below.
        workers.emplace_back([&, c] {
            auto client = Connect(options);
            std::minstd_rand random(static_cast<unsigned>(c) * 7919u + 1u);
            const std::string record = Record(options.recordBytes, static_cast<unsigned>(c) + 1000u);
            std::vector<double> mine;
            // Each fetch_add hands out a different number, so exactly the requested count is sent,
            // however the workers share it. Each worker leaves on its first number past the end.
            while (next.fetch_add(1) < options.requests) {
                const int user = static_cast<int>(random() % static_cast<unsigned>(options.users));
                const bool upload = random() % 2 == 0;
                const std::string body = Body(options, user, upload ? 0 : 1, upload ? &record : nullptr);
                // The body is built before this point, so its cost stays out of the latency.
                const auto sent = std::chrono::steady_clock::now();
                const auto result = client->Post(path.c_str(), body, "application/x-www-form-urlencoded");
                // Failed requests are timed too. The samples go to the worker's own vector, so no
                // lock is taken between requests.
                mine.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
                // A download that finds nothing is answered with status 200 and the JSON string
                // "error", quotes included, so the status alone would hide it.
                if (!result || result->status != 200 || result->body == "\"error\"") ++failures;
            }
            std::lock_guard lock(latenciesMutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    }
    // After the joins no thread writes to latencies, so it is read below without the lock.
    for (std::thread& worker : workers) worker.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::sort(latencies.begin(), latencies.end());
    std::printf("%d requests over %d connections in %.2f s: %.0f req/s, p50 %.2f ms, p99 %.2f ms, %d failed\n",
                options.requests, options.connections, seconds, static_cast<double>(options.requests) / seconds,
                Percentile(latencies, 0.50), Percentile(latencies, 0.99), failures.load());
    return failures == 0 ? 0 : 1;
}
