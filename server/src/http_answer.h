#pragma once
// What a request handler decided: the status and the JSON body to send.
#include <string>

struct HttpAnswer {
    int status = 200;
    std::string body;
};
