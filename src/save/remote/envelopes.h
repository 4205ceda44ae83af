#pragma once

#include <optional>
#include <string>

namespace quoffles {

class JsonMembers;

namespace RemotingAPI {

struct ServerRequestData {
    std::string action;
    std::optional<std::string> account_id;
    std::string device_id;
    std::string user_id;  ///< The farm's id; empty until the server has assigned one.
    std::string data;     ///< As a rule a JSON text.
    bool is_new_user = false;
    std::string sign;

    void Members(JsonMembers& m);
};

/// A text that the server leaves out or sends as null is empty.
struct ServerResponseData {
    std::string action;
    std::string account_id;
    std::string device_id;
    std::string user_id;  ///< May differ from the request's.
    std::string data;     ///< As a rule a JSON text.
    std::string sign;
    int server_ts = 0;  ///< The server's clock in Unix seconds.
    std::string error;
    /// The JSON text of the XsollaPayments that wait to be credited. The signature does not cover it.
    std::string xsolla_payments;

    void Members(JsonMembers& m);
};

/// Names the admin's device beside the file, since only the admins' devices may store and load valleys.
struct SaveOrLoadValleyDataRequest {
    std::string action;
    std::optional<std::string> account_id;
    std::string device_id;
    std::string user_id;
    std::string filename;
    std::string data;
    std::string sign;

    void Members(JsonMembers& m);
};

struct SaveOrLoadValleyDataResponse {
    std::string action;
    std::string data;
    std::string error;

    void Members(JsonMembers& m);
};

}  // namespace RemotingAPI
}  // namespace quoffles
