#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"
#include "sdk/analytics/reports.h"

namespace quoffles {

/// The client of the maker's own analytics service, whose address and key are in ServicesConfig. Each call
/// starts one signed request at once and only logs how it went: nothing is queued, retried or awaited.
class HalvornAnalytics final : public Singleton<HalvornAnalytics> {
public:
    static constexpr std::string_view kCmdVisit = "visit";
    static constexpr std::string_view kCmdAction = "action";

    /// The first of an installation is marked as new.
    void SendVisit();
    /// A step of the funnel, sent at most once per installation.
    void SendStage(std::string_view stage);
    static bool StageAlreadySent(std::string_view stage);
    static void MarkStageSent(std::string_view stage);
    void SendFact(std::string_view fact);
    /// A change of the player's money. An empty `currency` means the default one.
    void SendCommonAction(std::string_view actionName, std::string_view actionMainParam, int currencyChanges,
                          std::string_view info, std::string_view currency = {});
    /// `currencyAmount` of the default currency was bought for `marketPrice` in real money.
    void SendPayment(double marketPrice, int currencyAmount, std::string_view marketCurrencyCode);

    /// Signs and sends exactly these parameters.
    void SendCommandRequest(std::string_view command, EventParameters parameters);

    /// The platform and the system's language: "deb_en".
    static std::string GetNetworkName();
    /// The device's clock, not the game's.
    static std::int64_t UnixTime();
    /// 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
    /// The query, ending in the signature "s": the MD5 of the values, sorted bytewise, and then `key`.
    static std::string SignParams(EventParameters parameters, std::string_view key);

    /// Goes out with every request. The player's counters keep it up to date.
    int m_UserLevel = 0;
    std::string m_DefaultCurrencyName = "gold";

private:
    /// The command is appended to it as it stands.
    static const std::string& ServiceURL();
    static const std::string& SecretKey();

    /// Sends the parameters that every request has, and then `own`.
    void SendWithDefaults(std::string_view command, const EventParameters& own);
    void SendMilestone(std::string_view type, std::string_view name);
};

}  // namespace quoffles
