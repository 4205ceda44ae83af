#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/calendar.h"
#include "engine/data/json.h"

namespace quoffles::server {

/// The secrets that the servers share with the game. Never log or show one.
struct Keys {
    std::string gameServerSalt;
    std::string analyticsKey;
    /// Signs the SDK backend's bodies both ways.
    std::string backendKey;
};

struct Options {
    /// Holds all of the state. Made when there first is something to keep.
    std::string folder;
    Keys keys;
    /// The devices to which the SDK backend grants admin rights.
    std::vector<std::string> adminDevices;
    /// The game's price list (kPriceListFile), from which the SDK backend's second payment provider sells in
    /// roubles while no catalogue of its own is published. Empty sells nothing.
    std::string priceList;
    /// Called on the server's own threads.
    std::function<Timestamp()> clock;
    /// 0 takes any free one.
    int port = 0;
};

/// The shipped file of the game's prices, which the test store and the second payment provider's stand-in
/// share.
inline constexpr std::string_view kPriceListFile = "content/store/test_store.json";

/// The services that one StandInServer plays.
enum class Api { Game, Versions, Analytics, Content, Backend };

/// How a test has a service misbehave. A driven game meets its time-outs only once it has been told not to
/// wait for background work. The members stand in the order that reads best, which designated initialisers
/// follow.
struct Faults {           // NOLINT(clang-analyzer-optin.performance.Padding)
    bool down = false;    ///< Hangs up without carrying the request out.
    bool silent = false;  ///< Neither carries it out nor answers, until the client gives up.
    int errorStatus = 0;  ///< Answers with this HTTP status instead of carrying it out.
    /// Carries it out at once, but holds the answer back for this much real time, or until this service's
    /// faults change.
    double delaySeconds = 0;
    bool wrongSignature = false;  ///< The game server and the SDK backend sign their answers with other keys.

    bool operator==(const Faults&) const = default;
};

/// Stands in for the game server, the SDK backend, the version host, the content host and the maker's
/// analytics, over plain HTTP on loopback. It works on threads of its own and needs no engine. Every member
/// is safe on any thread.
class StandInServer {
public:
    /// Listens by the time it returns, without having touched the disk. Throws when the port cannot be had.
    explicit StandInServer(Options options);
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;
    /// Drops every connection, and waits only for a request that is being carried out.
    ~StandInServer();

    int Port() const;
    /// "http://127.0.0.1:port": the address of the game server and of the version host.
    std::string Url() const;
    /// What an analytics command is appended to.
    std::string AnalyticsUrl() const;
    /// Where the content that the game fetches during play is found.
    std::string ContentUrl() const;

    /// Publishes "android.json", "ios.json" or "debug.json" by writing it to versions/ in the folder. One
    /// that is not there announces no update. Throws for any other name.
    void SetVersionFile(std::string_view name, std::string_view text);

    /// Publishes the content of a label, in place of what was there; empty bytes withdraw it. It lies in
    /// content/ in the folder. Throws std::invalid_argument for a label of other than letters, digits and
    /// "_".
    void SetContentBundle(std::string_view label, std::string_view bytes);

    /// Publishes the catalogue of a store that the SDK backend serves, such as "YPay": a JSON object of
    /// "currency" and "items", each of "product_id", "title", "description" and "price". It lies in
    /// backend/ in the folder. Throws std::invalid_argument for a name of other than letters, digits and "_",
    /// and JsonError for a text that is not JSON.
    void SetStoreCatalogue(std::string_view store, std::string_view json);
    /// How many purchases of that product the SDK backend was told of, each receipt once.
    int ReportedPurchases(std::string_view productId);

    /// The latest analytics commands, oldest first: objects of "command", "received" and "parameters".
    std::vector<Json> AnalyticsLog();

    /// These hold for the requests that arrive from now on; `{}` ends them.
    void SetFaults(Api api, const Faults& faults);
    void SetFaults(const Faults& faults);

private:
    class Site;
    std::unique_ptr<Site> m_Site;
};

}  // namespace quoffles::server
