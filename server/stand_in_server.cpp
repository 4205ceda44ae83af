/*
 * Puts several services behind one HTTP listener on loopback. Site owns the services, a table from
 * path to route, and the faults set for each service. A request is looked up by path and checked
 * for its method, and then the faults decide whether the service answers, an error status does, or
 * nothing is sent. The table never changes after construction, so the listener's threads read it
 * without a lock, while m_FaultsLock guards the faults, which can change at any time.
 */
#include "server/stand_in_server.h"

#include <limits>
#include <map>
#include <mutex>

#include <fmt/core.h>

#include "server/analytics/analytics_service.h"
#include "server/backend/sdk_backend.h"
#include "server/content/content_bundles.h"
#include "server/game/game_server.h"
#include "server/http/listener.h"
#include "server/versions/version_files.h"

namespace quoffles::server {
namespace {

constexpr std::string_view kVersionsPath = "/quillby/versions/";
constexpr std::string_view kAnalyticsPath = "/analytics/";
constexpr std::string_view kContentPath = "/content";

/// The query's value of `name`, if it is a whole number.
std::optional<std::size_t> IndexIn(const Request& request, const std::string& name) {
    const auto found = request.query.find(name);
    // Nine digits make at most 999999999, which fits a std::size_t of 32 bits. "007" gives 7,
    // while "-1" and "+1" are refused for their sign.
    if (found == request.query.end() || found->second.empty() || found->second.size() > 9)
        return std::nullopt;
    std::size_t index = 0;
    for (const char digit : found->second) {
        if (digit < '0' || digit > '9') return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(digit - '0');
    }
    return index;
}

struct Route {
    Api api;
    std::string_view method;
    std::function<Reply(const Request&, const Faults&)> answer;
};

}  // namespace

/// The services, and the paths that lead to them.
class StandInServer::Site {
public:
    // The routes capture `this`, so a Site must stay where it was built. The listener is destroyed
    // first and waits for running handlers, so none outlives a service.
    explicit Site(Options options)
        : game(options.folder, options.keys.gameServerSalt, options.adminDevices),
          versions(options.folder),
          analytics(options.folder, options.keys.analyticsKey),
          backend(options.folder, options.keys.backendKey, options.adminDevices, options.priceList),
          content(options.folder),
          m_Clock(std::move(options.clock)),
          m_Routes(MakeRoutes()),
          m_Listener(options.port, std::bind_front(&Site::Answer, this)) {}

    int Port() const { return m_Listener.Port(); }

    /// For every service when there is no `api`.
    void SetFaults(std::optional<Api> api, const Faults& faults) {
        const std::scoped_lock lock(m_FaultsLock);
        // The table doubles as the list of services. One with several paths, such as Api::Game
        // with three, is just set again to the same value.
        for (const auto& [path, route] : m_Routes) {
            if (!api || route.api == api) m_Faults[route.api] = faults;
        }
    }

    GameServer game;
    VersionFiles versions;
    AnalyticsService analytics;
    SdkBackend backend;
    ContentBundles content;

private:
    std::map<std::string, Route> MakeRoutes() {
        std::map<std::string, Route> routes;
        for (const char* path : {"/v2/actions", "/actions"}) {
            routes[path] = {
                Api::Game, "POST", [this](const Request& request, const Faults& faults) {
                    return Reply::OfJson(game.Answer(request.body, m_Clock(), faults.wrongSignature));
                }};
        }
        routes["/admin_actions"] = {
            Api::Game, "POST", [this](const Request& request, const Faults& faults) {
                return Reply::OfJson(game.AnswerAdmin(request.body, m_Clock(), faults.wrongSignature));
            }};
        for (const std::string_view path : SdkBackend::kPaths) {
            routes[std::string(path)] = {Api::Backend, "POST",
                                         [this](const Request& request, const Faults& faults) {
                                             return backend.Answer(request, m_Clock(), faults.wrongSignature);
                                         }};
        }
        for (const std::string_view name : VersionFiles::kNames) {
            routes[std::string(kVersionsPath).append(name)] = {
                Api::Versions, "GET",
                [this, name](const Request&, const Faults&) { return Reply::OfJson(versions.Read(name)); }};
        }
        for (const std::string_view command : {"visit", "action"}) {
            routes[std::string(kAnalyticsPath).append(command)] = {
                Api::Analytics, "GET", [this, command](const Request& request, const Faults&) {
                    return analytics.Record(command, request, m_Clock());
                }};
        }
        routes[std::string(kContentPath).append("/catalogue")] = {
            Api::Content, "GET",
            [this](const Request&, const Faults&) { return Reply::OfJson(content.Catalogue()); }};
        routes[std::string(kContentPath).append("/part")] = {
            Api::Content, "GET", [this](const Request& request, const Faults&) {
                const auto label = request.query.find("label");
                const std::optional<std::size_t> index = IndexIn(request, "index");
                std::optional<Bytes> part;
                // Without a label, or with an index such as "2x", `part` stays empty and the
                // answer is 404, as when Part gives nothing.
                if (label != request.query.end() && index) part = content.Part(label->second, *index);
                if (!part) return Reply{404};
                return Reply{200, std::move(*part), {{"Content-Type", "application/octet-stream"}}};
            }};
        return routes;
    }

    Reply Answer(const Request& request) {
        const auto found = m_Routes.find(request.path);
        if (found == m_Routes.end()) return {404};
        const Route& route = found->second;
        if (request.method != route.method) return {405};

        // Path and method are checked before this, so an unknown path gets 404 even while every
        // service is down.
        const Faults faults = FaultsOf(route.api);
        if (faults.down) return {.hangUp = true};
        // ClientSocket::Hold cuts the infinite time to an hour. No `released` is set, so clearing
        // the fault does not wake a request that is already held.
        if (faults.silent) return {.holdSeconds = std::numeric_limits<double>::infinity(), .hangUp = true};
        // With an error status the service is not called, so the request changes nothing in it.
        // Otherwise it does its work now, and a delay holds back only the answer.
        Reply reply = faults.errorStatus != 0 ? Reply{faults.errorStatus} : route.answer(request, faults);
        reply.holdSeconds = faults.delaySeconds;
        // A change to this service's faults, say from a delay of 30 seconds to one of 5, releases
        // the replies held under the old ones.
        if (faults.delaySeconds > 0)
            reply.released = [this, api = route.api, faults] { return FaultsOf(api) != faults; };
        return reply;
    }

    Faults FaultsOf(Api api) {
        const std::scoped_lock lock(m_FaultsLock);
        // operator[] adds a default entry for a service that has none yet, so even this lookup can
        // write to the map and needs the lock. Returning a copy lets the caller go on without it.
        return m_Faults[api];
    }

    const std::function<Timestamp()> m_Clock;
    const std::map<std::string, Route> m_Routes;
    std::mutex m_FaultsLock;
    std::map<Api, Faults> m_Faults;
    Listener m_Listener;  ///< Last, since its threads use all of the above.
};

StandInServer::StandInServer(Options options) : m_Site(std::make_unique<Site>(std::move(options))) {}

// Defined here, where Site is complete, as destroying the unique_ptr requires.
StandInServer::~StandInServer() = default;

int StandInServer::Port() const {
    return m_Site->Port();
}

std::string StandInServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

std::string StandInServer::AnalyticsUrl() const {
    return Url().append(kAnalyticsPath);
}

std::string StandInServer::ContentUrl() const {
    return Url().append(kContentPath);
}

// Goes straight to the service, past routes and faults, so it does not depend on whether the
// service is set to be down.
void StandInServer::SetContentBundle(std::string_view label, std::string_view bytes) {
    m_Site->content.Write(label, bytes);
}

void StandInServer::SetVersionFile(std::string_view name, std::string_view text) {
    m_Site->versions.Write(name, text);
}

void StandInServer::SetStoreCatalogue(std::string_view store, std::string_view json) {
    m_Site->backend.GetPurchases().SetCatalogue(store, json);
}

int StandInServer::ReportedPurchases(std::string_view productId) {
    return m_Site->backend.GetPurchases().SavedCount(productId);
}

std::vector<Json> StandInServer::AnalyticsLog() {
    return m_Site->analytics.ReadLog();
}

void StandInServer::SetFaults(Api api, const Faults& faults) {
    m_Site->SetFaults(api, faults);
}

void StandInServer::SetFaults(const Faults& faults) {
    m_Site->SetFaults(std::nullopt, faults);
}

}  // namespace quoffles::server
