/*
 * Turns analytics events into signed GET requests and starts them without waiting for a reply. The
 * visit, stage, fact, money and payment calls meet in SendWithDefaults, which puts the shared
 * parameters in front of their own; SendCommandRequest then signs the list and starts the routine
 * that sends it. What was already reported is remembered in the preferences, so those marks
 * outlast a restart.
 */
#include "core/analytics/halvorn_analytics.h"

#include <algorithm>

#include "core/signing/md5_text.h"
#include "engine/base/text.h"
#include "engine/data/encoding.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/service.h"
#include "sdk/facade/corvane.h"
#include "sdk/settings/services_config.h"

namespace quoffles {
namespace {

// Only the presence of this key counts; the 1 stored under it is not read back here.
constexpr std::string_view kNotANewUserKey = "NOT_A_NEW_USER";
/// The service's name for every platform but the phones.
constexpr std::string_view kPlatform = "deb";

// The check and the mark share this key: "Level_4" gives "SENT_STAGE_Level_4". With another
// format, stages sent earlier would count as unsent.
std::string StageKey(std::string_view stage) {
    return fmt::format("SENT_STAGE_{}", stage);
}

// Folds the system's language into four values: "uk" gives "ru", "fr" stays, "es" gives "en". For
// French and German the result points into the argument, which must therefore outlive it.
std::string_view ReportedLanguage(std::string_view language) {
    if (language == "be" || language == "ru" || language == "uk") return "ru";
    return language == "fr" || language == "de" ? language : "en";
}

// The url is taken by value because the caller returns while the request is still under way; the
// coroutine has to own the text.
Routine SendAndLog(std::string url) {
    const HttpResponse response = co_await Service<Http>().Send(HttpRequest::Get(std::move(url)));
    if (response.Succeeded()) {
        Log::Info("Success: {}", response.body);
    } else {
        Log::Info("Failed: {}", response.error);
    }
}

}  // namespace

void HalvornAnalytics::SendVisit() {
    Preferences& preferences = Service<Preferences>();
    const bool isNew = !preferences.Has(kNotANewUserKey);
    // The mark is stored and flushed before the request starts, so a first visit whose request
    // fails still uses up the "new" flag.
    if (isNew) {
        preferences.SetInt(kNotANewUserKey, 1);
        preferences.Flush();
    }
    SendWithDefaults(kCmdVisit, {{"new", isNew ? "1" : "0"}});
}

void HalvornAnalytics::SendStage(std::string_view stage) {
    if (StageAlreadySent(stage)) return;
    Log::Info("Seding stage {}", stage);
    SendMilestone("stage", stage);
    // Follows the start of the request, not its success, as nothing here waits for the reply.
    MarkStageSent(stage);
}

bool HalvornAnalytics::StageAlreadySent(std::string_view stage) {
    return Service<Preferences>().Has(StageKey(stage));
}

void HalvornAnalytics::MarkStageSent(std::string_view stage) {
    Service<Preferences>().SetInt(StageKey(stage), 1);
}

// Unlike a stage, a fact leaves no mark, so the same one can be sent repeatedly.
void HalvornAnalytics::SendFact(std::string_view fact) {
    Log::Info("Sending fact {}", fact);
    SendMilestone("fact", fact);
}

void HalvornAnalytics::SendCommonAction(std::string_view actionName, std::string_view actionMainParam,
                                        int currencyChanges, std::string_view info,
                                        std::string_view currency) {
    if (currency.empty()) currency = m_DefaultCurrencyName;
    // For example "buy", "seed", a change of -5 and the info "shop" give
    // "buy|seed|gold;;-5;0|shop".
    const auto op =
        fmt::format("{}|{}|{};;{};0|{}", actionName, actionMainParam, currency, currencyChanges, info);
    SendWithDefaults(kCmdAction, {{"op", op}});
}

void HalvornAnalytics::SendPayment(double marketPrice, int currencyAmount,
                                   std::string_view marketCurrencyCode) {
    // 500 gold for 4.99 gives "payment|4.99|gold;;500;". The real currency's code travels apart,
    // in "c".
    const auto op = fmt::format("payment|{}|{};;{};", marketPrice, m_DefaultCurrencyName, currencyAmount);
    SendWithDefaults(kCmdAction, {{"op", op}, {"c", std::string(marketCurrencyCode)}});
}

void HalvornAnalytics::SendCommandRequest(std::string_view command, EventParameters parameters) {
    if (ServiceURL().empty()) {
        Log::Info("Failed: the analytics service has no address");
        return;
    }
    // The address gets no separator before the command, so it must bring its own.
    const std::string query = SignParams(std::move(parameters), SecretKey());
    StartRoutine(SendAndLog(fmt::format("{}{}?{}", ServiceURL(), command, query)));
}

std::string HalvornAnalytics::GetNetworkName() {
    return fmt::format("{}_{}", kPlatform, ReportedLanguage(Service<Device>().Language()));
}

std::int64_t HalvornAnalytics::UnixTime() {
    return Service<Device>().WallClock().UnixSeconds();
}

std::string HalvornAnalytics::Md5Sum(std::string_view text) {
    return Utils::CreateMD5UTF8(text);
}

// Only the values are signed, not the names: the values "b" and "a" with the key "k" give the MD5
// of "abk". Sorting a copy leaves the parameters themselves in the order they came in.
std::string HalvornAnalytics::SignParams(EventParameters parameters, std::string_view key) {
    std::vector<std::string> values;
    for (const auto& [name, value] : parameters) values.push_back(value);
    std::ranges::sort(values);
    parameters.emplace_back("s", Md5Sum(Join(values, "").append(key)));

    std::vector<std::string> pairs;
    // Escaping comes after signing, so the signature covers the raw values. Names are written as
    // they are.
    for (const auto& [name, value] : parameters) pairs.push_back(name + "=" + EscapeQueryValue(value));
    return Join(pairs, "&");
}

const std::string& HalvornAnalytics::ServiceURL() {
    return ServicesConfig::Current().analyticsUrl;
}

const std::string& HalvornAnalytics::SecretKey() {
    return ServicesConfig::Current().analyticsKey;
}

void HalvornAnalytics::SendWithDefaults(std::string_view command, const EventParameters& own) {
    EventParameters parameters = {{"l", std::to_string(m_UserLevel)},
                                  {"u", Service<Device>().Id()},
                                  {"v", Corvane::ApplicationVersion()},
                                  {"n", GetNetworkName()},
                                  {"t", std::to_string(UnixTime())},
                                  {"g", "0"},
                                  {"i", "0"}};
    // Appended without merging: a name that is already among the defaults would appear twice in
    // the query.
    parameters.insert(parameters.end(), own.begin(), own.end());
    SendCommandRequest(command, std::move(parameters));
}

void HalvornAnalytics::SendMilestone(std::string_view type, std::string_view name) {
    // The time stands where a common action has its main parameter, e.g.
    // "stage|1700000000|gold;;0;0|Level_4".
    const auto op = fmt::format("{}|{}|{};;0;0|{}", type, UnixTime(), m_DefaultCurrencyName, name);
    SendWithDefaults(kCmdAction, {{"op", op}});
}

}  // namespace quoffles
