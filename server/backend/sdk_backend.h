#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "server/backend/admin_saves.h"
#include "server/backend/purchases.h"
#include "server/backend/sessions.h"
#include "server/http/messages.h"

namespace quoffles::server {

/// The backend of the game's services SDK: BSON bodies, signed both ways with HMAC-MD5 under the shared
/// key in the header "sign". "/hello" opens a session, whose id every other request carries as its
/// "Authorization"; one that the server does not know is answered 403, so that the SDK says hello again.
///
/// Admins' devices keep whole saves under "/admin/…": "last-saves" {"count"}, "search" {"pattern"}, "save"
/// {"name", "comment", "data"} and "load" {"id"}.
///
/// The second payment provider's stand-in pays through "/ypay/pay", a JSON POST of {"session",
/// "product_id"} that answers {"order_id"}: the order then waits among the purchases of the player's
/// catalogue until it is consumed.
class SdkBackend {
public:
    static constexpr std::string_view kProviderStore = "YPay";
    /// All of them POST.
    static constexpr std::array<std::string_view, 11> kPaths{
        "/hello",          "/setsocialid", "/gettime",          "/purchases/catalog", "/purchases/consume",
        "/purchases/save", "/ypay/pay",    "/admin/last-saves", "/admin/search",      "/admin/save",
        "/admin/load"};

    /// `priceList` is the game's (Purchases::CatalogueOfPriceList), from which the provider sells unless a
    /// catalogue is published.
    SdkBackend(const std::string& folder, std::string key, std::vector<std::string> adminDevices,
               std::string_view priceList);

    /// `wrongSignature` signs the reply with another key.
    Reply Answer(const Request& request, Timestamp now, bool wrongSignature);

    Purchases& GetPurchases() { return m_Purchases; }

private:
    Reply AnswerSigned(const Request& request, Timestamp now);
    Reply Pay(const Request& request, Timestamp now);
    /// The saves that admins keep here: only an admin's device reaches them.
    std::optional<Reply> AnswerAdminSaves(const Request& request, const Json& body, std::string_view deviceId,
                                          Timestamp now);
    bool IsAdminDevice(std::string_view deviceId) const;

    std::string m_Key;
    std::vector<std::string> m_AdminDevices;
    Sessions m_Sessions;
    Purchases m_Purchases;
    AdminSaves m_AdminSaves;
};

}  // namespace quoffles::server
