#pragma once
// The typed messages of the game API server. A request serialises its public fields to a JSON object (one without
// fields gives "{}"); a response reads its fields back from the server's JSON. Each request names the class of
// its response, as a maker of fresh default instances.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class WebProtocol {
public:
    enum class REQUEST_METHOD : int32_t { GET = 0, POST = 1 };

    class Response {
    public:
        virtual ~Response() = default;
        int32_t code = 0;
        std::string message;

        // False, with nothing changed, when a field has the wrong type; a missing field keeps its default.
        virtual bool FromJson(const nlohmann::json& json);
        virtual nlohmann::json ToJson() const;
    };

    // A response class: makes a new, default instance of it.
    using ResponseClass = std::unique_ptr<Response> (*)();
    template <class T>
    static std::unique_ptr<Response> Make()
    {
        return std::make_unique<T>();
    }

    class Request {
    public:
        virtual ~Request() = default;
        virtual std::string GetURI() const { return ""; }
        virtual REQUEST_METHOD GetMethod() const { return REQUEST_METHOD::POST; }
        virtual ResponseClass GetReponseType() const { return &Make<Response>; }
        virtual std::string GetClassName() const { return "Request"; }
        virtual nlohmann::json ToJson() const { return nlohmann::json::object(); }  // the public fields by name
    };

    struct ToClient {
        class Health : public Response {};
        class Test : public Response {};
    };

    struct ToServer {
        class Health : public Request {
        public:
            std::string GetURI() const override { return "/health"; }
            REQUEST_METHOD GetMethod() const override { return REQUEST_METHOD::GET; }
            ResponseClass GetReponseType() const override { return &Make<ToClient::Health>; }
            std::string GetClassName() const override { return "Health"; }
        };
        class Test : public Request {
        public:
            std::string GetURI() const override { return "/test"; }
            REQUEST_METHOD GetMethod() const override { return REQUEST_METHOD::GET; }
            ResponseClass GetReponseType() const override { return &Make<ToClient::Test>; }
            std::string GetClassName() const override { return "Test"; }
        };
    };
};
