// The PostgreSQL backend when the database goes away and comes back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "postgres_cluster.h"
#include "support/server_under_test.h"
#include "support/test_certificate.h"
#include "temp_folder.h"

namespace {

// A database outage is answered, not hidden: the health check takes the server out of a load balancer's pool, an
// upload is refused with 500 (the game keeps its record and sends it again), and once the database is back the
// same server serves again without a restart.
TEST(PostgresOutage, ServerReportsTheOutageAndRecoversWhenTheDatabaseReturns)
{
    PostgresCluster cluster;
    if (!cluster.Started()) GTEST_SKIP() << "PostgreSQL cases skipped: " << cluster.Failure();
    TempFolder folder;
    const TestCertificate certificate;
    const std::string gameKey = "0123456789abcdef";
    ServerUnderTest server(folder.Path(), certificate, "postgres:" + cluster.Conninfo(), gameKey);
    ASSERT_TRUE(server.Started()) << server.Failure();
    const httplib::Headers key{{"X-QUILLON-GAME-KEY", gameKey}};
    const auto upload = [&](const std::string& data) {
        return server.Post(
            "/", nlohmann::json{{"appkey", "brickworld"}, {"username", "outage"}, {"order", 0}, {"data", data}}.dump());
    };
    ASSERT_EQ(upload("QUFBQQ==")->status, 200);
    ASSERT_EQ(server.Get("/health", key)->status, 200);

    ASSERT_TRUE(cluster.Stop()) << cluster.Failure();
    const httplib::Result health = server.Get("/health", key);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 503);
    EXPECT_EQ(health->body, R"({"code":503,"message":"storage unavailable"})");
    const httplib::Result refused = upload("QkJCQg==");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 500);
    EXPECT_EQ(refused->body, R"({"error":"storage unavailable"})");

    ASSERT_TRUE(cluster.Start()) << cluster.Failure();
    // The pooled connections were cut; the one a worker takes reconnects on that use.
    EXPECT_EQ(upload("Q0NDQw==")->status, 200);
    const httplib::Result stored = server.Post("/", R"({"appkey":"brickworld","username":"outage","order":1})");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->body, R"("Q0NDQw==")");
    EXPECT_EQ(server.Get("/health", key)->status, 200);
    EXPECT_EQ(server.Stop(), 0);
    const std::string log = server.Log();
    EXPECT_NE(log.find("storage error: PostgreSQL"), std::string::npos) << log;
    EXPECT_EQ(log.find("outage"), std::string::npos) << log;
}

}  // namespace
