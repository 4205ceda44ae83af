#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/net/http.h"

namespace quoffles::server {

struct Request {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;  ///< Decoded.
    HttpHeaders headers;
    Bytes body;
};

struct Reply {
    int status = 200;
    Bytes body;
    HttpHeaders headers;

    // For playing a bad server.
    double holdSeconds = 0;          ///< Ends early when the client leaves or the server stops.
    std::function<bool()> released;  ///< Ends the hold early as soon as it answers true.
    bool hangUp = false;             ///< Instead of sending anything.

    static Reply OfJson(std::string text) {
        return {200, std::move(text), {{"Content-Type", "application/json"}}};
    }
};

/// Runs on many threads at once. What it throws is logged and answered with status 500.
using RequestHandler = std::function<Reply(const Request&)>;

}  // namespace quoffles::server
