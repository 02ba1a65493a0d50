// The server's command line, its start-up failures, its body limit and how it stops.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "support/child_process.h"
#include "support/server_under_test.h"
#include "support/test_certificate.h"
#include "temp_folder.h"

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// googletest builds a new fixture for each test, so each test has its own folder, database file
// and certificate object.
class ServerCommandLine : public testing::Test {
protected:
    // Runs the server to its end with the arguments; the exit code, and its stderr in errors.
    int Run(std::vector<std::string> arguments, std::string& errors) const
    {
        arguments.insert(arguments.begin(), BRICKMERE_BACKUP_SERVER_BINARY);
        const std::string log = _folder.File("run.log");
        const int code = ChildProcess::Run(arguments, log);
        errors = ReadText(log);
        return code;
    }

    std::vector<std::string> Valid() const
    {
        // Tests edit this list by position: the certificate path must stay at index 1 and the
        // storage value last. Port 0 lets the kernel pick a free port, so runs do not collide.
        return {"--cert",    _certificate.CertFile(),
                "--key",     _certificate.KeyFile(),
                "--port",    "0",
                "--storage", "sqlite:" + _folder.File("backup.sqlite3")};
    }

    TempFolder _folder;
    TestCertificate _certificate;
};

TEST_F(ServerCommandLine, BadOptionsEndWithCodeTwoAndOneLine)
{
    // Each name is a trace label and also picks the arguments: one that starts with "no " runs
    // with its own options alone, another has them appended to Valid(). With "a port out of range"
    // the server sees --port 0 and then --port 65536, one above the highest port, 65535.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"no certificate", {"--key", _certificate.KeyFile()}},
        {"no key", {"--cert", _certificate.CertFile()}},
        {"a certificate that does not exist", {"--cert", _folder.File("none.pem"), "--key", _certificate.KeyFile()}},
        {"a port out of range", {"--port", "65536"}},
        {"a port that is no number", {"--port", "http"}},
        {"an unknown storage", {"--storage", "mysql:backup"}},
        {"a storage without its target", {"--storage", "sqlite:"}},
        {"no threads", {"--threads", "0"}},
        {"an empty body limit", {"--max-body", "0"}},
        {"an empty app key", {"--app-key", ""}},
        {"the game key on the command line", {"--game-key", "0123456789abcdef"}},
        {"a stray argument", {"extra"}},
    };
    for (const auto& [name, extra] : cases) {
        SCOPED_TRACE(name);
        // Later options win, so a bad one after the valid set is the only fault (the missing ones stand alone).
        std::vector<std::string> arguments = std::string(name).rfind("no ", 0) == 0 ? extra : Valid();
        if (std::string(name).rfind("no ", 0) != 0) arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::string errors;
        EXPECT_EQ(Run(arguments, errors), 2) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // The key given on the command line must not be echoed in the complaint about it.
        EXPECT_EQ(errors.find("0123456789abcdef"), std::string::npos) << errors;
    }
}

TEST_F(ServerCommandLine, StorageOrCertificateThatCannotBeUsedEndsWithCodeOne)
{
    std::string errors;
    std::vector<std::string> arguments = Valid();
    // SQLite creates a missing database file but not a missing parent folder, so this path cannot
    // be opened.
    arguments.back() = "sqlite:" + _folder.File("missing-folder/backup.sqlite3");
    EXPECT_EQ(Run(arguments, errors), 1);
    EXPECT_NE(errors.find("cannot open the storage"), std::string::npos) << errors;

    std::ofstream(_folder.File("garbage.pem")) << "-----BEGIN CERTIFICATE-----\nnot a certificate\n";
    arguments = Valid();
    arguments[1] = _folder.File("garbage.pem");
    EXPECT_EQ(Run(arguments, errors), 1);
    EXPECT_NE(errors.find("not valid PEM"), std::string::npos) << errors;

    // A PostgreSQL that is not there: the reason, without the password of the conninfo.
    arguments = Valid();
    // Port 1 on loopback is expected to have no listener, and connect_timeout bounds the attempt
    // if nothing answers.
    arguments.back() = "postgres:host=127.0.0.1 port=1 user=u password=hunter2-secret connect_timeout=2";
    EXPECT_EQ(Run(arguments, errors), 1);
    EXPECT_NE(errors.find("cannot open the storage"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("hunter2-secret"), std::string::npos) << errors;
}

// The body limit on both sides: a body of exactly the limit is served, one byte more is refused with 413.
TEST_F(ServerCommandLine, BodyLimitIsExact)
{
    ServerUnderTest server(_folder.Path(), _certificate, "sqlite:" + _folder.File("backup.sqlite3"), std::nullopt,
                           {"--max-body", "4096"});
    ASSERT_TRUE(server.Started()) << server.Failure();
    // head is 62 bytes and tail 2, which leaves 4032 bytes of 'A', or 1008 Base64 groups of four.
    // A user name one letter shorter would leave 4033 and trip the assertion below, so keep its
    // length when changing it.
    const std::string head = R"({"appkey":"brickworld","username":"limits1","order":0,"data":")";
    const std::string tail = "\"}";
    ASSERT_EQ((4096 - head.size() - tail.size()) % 4, 0u);  // the data stays Base64
    const std::string atLimit = head + std::string(4096 - head.size() - tail.size(), 'A') + tail;
    ASSERT_EQ(atLimit.size(), 4096u);
    // JSON allows trailing white space, which makes the body one byte longer and nothing else.
    for (const auto& [body, status] :
         {std::pair{atLimit, 200}, std::pair{atLimit + " ", 413}, std::pair{atLimit, 200}}) {
        // The last round repeats the body at the limit to show that the server still serves after
        // a refusal.
        const httplib::Result result = server.Post("/", body);
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, status) << result->body;
        if (status == 413) {
            EXPECT_EQ(result->body, R"({"error":"body is larger than 4096 bytes"})");
        }
    }
    EXPECT_EQ(server.Stop(), 0);
}

// A stop lets the request in flight finish: its upload is answered "ok" and is really stored.
TEST_F(ServerCommandLine, StopFinishesTheRequestInFlight)
{
    // Both servers in this test get this one database file, which is how the second can prove what
    // the first stored.
    const std::string storage = "sqlite:" + _folder.File("backup.sqlite3");
    auto server = std::make_unique<ServerUnderTest>(_folder.Path(), _certificate, storage);
    ASSERT_TRUE(server->Started()) << server->Failure();
    const std::string record(4000, 'Q');
    const std::string body =
        nlohmann::json{{"appkey", "brickworld"}, {"username", "in-flight"}, {"order", 0}, {"data", record}}.dump();
    // Two promises put the threads in step: halfSent tells the test that half the body is written,
    // sendRest lets the upload go on.
    std::promise<void> halfSent;
    std::promise<void> sendRest;
    // Written by the upload thread and read here only after join, so it needs no lock.
    std::optional<httplib::Result> result;
    std::thread upload([&] {
        auto client = server->Client();
        std::future<void> rest = sendRest.get_future();
        result.emplace(client->Post(
            "/", body.size(),
            [&](size_t offset, size_t, httplib::DataSink& sink) {
                // httplib calls the provider again, with the offset moved on, until the announced
                // length is written. The first call sends half and blocks; the next starts at
                // body.size() / 2 and sends the remainder.
                if (offset == 0) {
                    sink.write(body.data(), body.size() / 2);
                    halfSent.set_value();
                    rest.wait();
                    return true;
                }
                sink.write(body.data() + offset, body.size() - offset);
                return true;
            },
            "application/x-www-form-urlencoded"));
    });
    halfSent.get_future().wait();
    server->Signal(SIGTERM);
    // The stop has begun once the server says so; only then does the rest of the body go out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // If the line does not appear in ten seconds the loop just ends, so the upload is still
    // released and the thread can be joined.
    while (server->Log().find("stopping on SIGTERM") == std::string::npos && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // This must come before join: the upload thread is blocked on it, and joining first would wait
    // forever.
    sendRest.set_value();
    upload.join();
    ASSERT_TRUE(result && *result) << httplib::to_string(result->error());
    EXPECT_EQ((*result)->status, 200);
    EXPECT_EQ((*result)->body, "\"ok\"");
    EXPECT_EQ(server->Stop(), 0);

    // The new server is constructed before the assignment destroys the old one, so the old one has
    // to be stopped by now.
    server = std::make_unique<ServerUnderTest>(_folder.Path(), _certificate, storage);
    ASSERT_TRUE(server->Started()) << server->Failure();
    const httplib::Result stored = server->Post("/", R"({"appkey":"brickworld","username":"in-flight","order":1})");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->body, "\"" + record + "\"");
}

TEST_F(ServerCommandLine, SigtermAndSigintStopCleanly)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::string log = _folder.File("signal.log");
        std::vector<std::string> arguments = Valid();
        arguments.insert(arguments.begin(), BRICKMERE_BACKUP_SERVER_BINARY);
        ChildProcess process(arguments, log);
        // The line shows that start-up is over, so the signal meets a running server. The port
        // follows the colon and is not checked, since port 0 leaves it to the kernel.
        const std::optional<std::string> line = process.ReadLine(20.0);
        ASSERT_TRUE(line && line->rfind("listening on https://127.0.0.1:", 0) == 0) << ReadText(log);
        process.Signal(signal);
        // An exit code of 0 and the log line together tell an orderly stop from a process killed
        // by the signal.
        EXPECT_EQ(process.Wait(10.0), 0);
        EXPECT_NE(ReadText(log).find("stopped"), std::string::npos) << ReadText(log);
    }
}

}  // namespace
