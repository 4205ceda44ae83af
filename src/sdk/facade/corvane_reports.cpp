// Events, error reports, the profile and revenue.

#include <optional>

#include "engine/base/text.h"
#include "engine/data/json_members.h"
#include "sdk/analytics/analytics_log.h"
#include "sdk/facade/corvane.h"

namespace quoffles {

namespace {

using Type = AnalyticsRecord::Type;

/// Its "Store" and "TransactionID" are not reported.
struct Receipt {
    // Itself a JSON text inside the receipt's JSON, which is why ReadReceipt parses twice.
    std::string Payload;

    void Members(JsonMembers& m) { m("Payload", Payload); }
};

// The purchase data and its signature, both kept as texts. `data` comes from the member "Json" and
// is not parsed any further.
struct PayloadAndroid {
    std::string data;
    std::string signature;

    void Members(JsonMembers& m) {
        m("Json", data);
        m("Signature", signature);
    }
};

/// Nothing for a receipt in some other form, as the second payment provider's is.
std::optional<PayloadAndroid> ReadReceipt(std::string_view text) {
    try {
        const auto receipt = FromJsonText<Receipt>(text);
        // An empty payload is a valid receipt with two empty texts, and the revenue record then
        // carries both. A format error at either level gives nothing, and the record goes without
        // receipt entries.
        return receipt.Payload.empty() ? PayloadAndroid() : FromJsonText<PayloadAndroid>(receipt.Payload);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

AnalyticsValues ToValues(EventParameters parameters) {
    // The move iterators empty the parameters while each text is turned into an analytics value.
    return {std::move_iterator(parameters.begin()), std::move_iterator(parameters.end())};
}

void LogEvent(const AnalyticsRecord& event) {
    std::vector<std::string> parameters;
    for (const auto& [key, value] : event.values) parameters.push_back(key + ": " + ToText(value));
    // AddEvent passes two kinds of record, so whatever is not a plain event is labelled as the
    // partner's.
    Log::Info("[{}] Event: '{}'. {}{}", event.type == Type::Event ? "Analytics" : "Attribution", event.name,
              parameters.empty() ? "" : "Parameters: ", Join(parameters, ", "));
}

void AddEvent(const AnalyticsRecord& event) {
    // The debug setting governs the log line alone; the record is added either way.
    if (Corvane::DebugEnabled()) LogEvent(event);
    Corvane::AnalyticsInstance().Add(event);
}

/// Deferred. With a `partnerName` the partner gets the values as texts, and the session's id.
void Send(std::string name, AnalyticsValues values, std::optional<std::string> partnerName) {
    AnalyticsRecord record{Type::Event, std::move(name), std::move(values)};
    // The lambda is mutable because it rewrites its own copy of the values for the partner.
    Corvane::WhenInitialized([event = std::move(record), partner = std::move(partnerName)]() mutable {
        AddEvent(event);
        if (!partner) return;
        // This must follow the first AddEvent, so that analytics gets the typed values: a quantity
        // of 2 stays a number there and becomes the text "2" for the partner.
        for (auto& [key, value] : event.values) value = ToText(value);
        event.values.emplace_back("session_id", Corvane::Instance()->SessionId());
        AddEvent({Type::PartnerEvent, *partner, std::move(event.values)});
    });
}

/// Deferred. `detail` is the exception or the stack trace, if any.
void ReportGrouped(std::string group, std::string condition, AnalyticsValues detail) {
    // Everything is captured by value, since the caller's texts may be gone when the start ends.
    // The log line waits together with the record.
    Corvane::WhenInitialized([=]() mutable {
        Log::Error("[{}] {}", group, condition);
        // The message is put in front of the exception or stack trace, so it is the first entry of
        // every grouped report.
        detail.emplace(detail.begin(), "message", condition);
        Corvane::AnalyticsInstance().Add({Type::Error, group, std::move(detail)});
    });
}

bool IsProfileValue(const AnalyticsValue& value) {
    // The types must match exactly: a double is refused, not rounded.
    return std::holds_alternative<int>(value) || std::holds_alternative<std::string>(value) ||
           std::holds_alternative<bool>(value);
}

}  // namespace

void Corvane::SendEvent(std::string eventKey, EventParameters parameters) {
    Send(std::move(eventKey), ToValues(std::move(parameters)), std::nullopt);
}

void Corvane::SendEvent(CorvaneEvents::Event event, EventParameters parameters) {
    SendEvent(std::string(CorvaneEvents::ToString(event)), std::move(parameters));
}

void Corvane::SendEvent(std::string eventKey, AnalyticsValues parameters, bool mmp) {
    // `eventKey` is copied, not moved, because it is read again for the partner's name and the
    // order in which arguments are evaluated is not fixed.
    Send(eventKey, std::move(parameters), mmp ? std::optional(eventKey) : std::nullopt);
}

void Corvane::SendEventWithMMP(std::string eventKey) {
    WhenInitialized([name = std::move(eventKey)] {
        AddEvent({Type::Event, name});
        // The partner gets the bare name here, without the "session_id" that Send adds.
        AddEvent({Type::PartnerEvent, name});
    });
}

void Corvane::SendEventWithMMP(std::string eventKey, EventParameters parameters) {
    SendEvent(std::move(eventKey), ToValues(std::move(parameters)), true);
}

void Corvane::SendEventWithMMP(CorvaneEvents::Event event, EventParameters parameters) {
    // The partner may know the event by another name, so the two names are looked up separately.
    Send(std::string(CorvaneEvents::ToString(event)), ToValues(std::move(parameters)),
         std::string(CorvaneEvents::ToPartnerEvent(event)));
}

void Corvane::SendLevelUp(int level, bool mmp) {
    WhenInitialized([number = std::to_string(level), mmp] {
        constexpr auto kEvent = CorvaneEvents::Event::LevelAchieved;
        // The start is over when this runs, so the nested SendEvent is carried out at once and the
        // plain event comes before the partner's.
        SendEvent(kEvent, {{"level", number}});
        if (!mmp) return;
        AddEvent({Type::PartnerEvent, std::string(ToPartnerEvent(kEvent)), {{"af_level", number}}});
        // Level 12 reaches the partner twice: as the general event with "af_level" set to "12",
        // and as an event named "level_12".
        AddEvent({Type::PartnerEvent, "level_" + number});
    });
}

void Corvane::ReportECommerce(ECommercePurchase purchase) {
    AnalyticsValues values = {{"order_id", purchase.orderId},
                              {"product_name", purchase.productName},
                              {"quantity", purchase.quantity},
                              {"price", purchase.price.value},
                              {"currency", purchase.price.unit},
                              {"internal_price", purchase.internalPrice.value},
                              {"internal_currency", purchase.internalPrice.unit}};
    // The prefix keeps the caller's keys apart from the fixed ones: a payload entry "price"
    // becomes "payload.price".
    for (const auto& [key, value] : purchase.payload) values.emplace_back("payload." + key, value);

    // The record is built at the time of the call, and only its hand-over to analytics is
    // deferred.
    AnalyticsRecord record{Type::ECommerce, std::move(purchase.productId), std::move(values)};
    WhenInitialized([order = std::move(record)] { AnalyticsInstance().Add(order); });
}

void Corvane::OnRequestTrackingAuthorizationResult(TrackingStatus status) {
    // A number from the platform can be cast to the enum without being one of its values; anything
    // outside -1 to 3 is dropped.
    if (status < TrackingStatus::Unavailable || status > TrackingStatus::Authorised) return;
    // Every status but Authorised is sent as "declined", including the case where the player has
    // not been asked.
    SendEventWithMMP("id_confirm",
                     {{"status", status == TrackingStatus::Authorised ? "confirmed" : "declined"}});
}

void Corvane::ReportError(std::exception_ptr error, std::string condition) {
    Log::Error("{}", condition);
    // Before the start is over, the report queues a call to itself. When that runs, Initialized is
    // true, so it goes on to the record and does not queue again. The captured pointer keeps the
    // exception alive until then.
    if (!Initialized()) {
        WhenInitialized([=] { ReportError(error, condition); });
        return;
    }
    const std::string exception = ErrorMessage(error);
    Log::Error("{0} {1}", condition, exception);
    AnalyticsInstance().Add({Type::Error, "", {{"message", condition}, {"exception", exception}}});
}

void Corvane::ReportError(std::string group, std::string condition, std::exception_ptr error) {
    AnalyticsValues detail;
    // The exception is turned into text at once, so the deferred report holds no exception. A null
    // pointer leaves the entry out.
    if (error) detail.emplace_back("exception", ErrorMessage(error));
    ReportGrouped(std::move(group), std::move(condition), std::move(detail));
}

void Corvane::ReportErrorWithTrace(std::string group, std::string condition, std::string stackTrace) {
    ReportGrouped(std::move(group), std::move(condition), {{"stack_trace", std::move(stackTrace)}});
}

bool Corvane::Assert(bool condition, std::string_view message) {
    return Assert(condition, "ASSERT", message);
}

bool Corvane::Assert(bool condition, std::string_view group, std::string_view message) {
    // A failed condition is reported but does not stop the caller, who has to act on the returned
    // value.
    if (!condition) ReportError(std::string(group), std::string(message));
    return condition;
}

void Corvane::SetCrashMetadata(std::string key, std::string value) {
    AnalyticsInstance().SetCrashMetadata(std::move(key), std::move(value));
}

void Corvane::SetProfileData(AnalyticsValues attributes) {
    // All values are checked before any is added, so a refused call leaves the profile as it was.
    // The check comes before the one for the facade, so a wrong type throws invalid_argument even
    // without a facade.
    for (const auto& [key, value] : attributes) {
        if (!IsProfileValue(value)) throw std::invalid_argument("Unkonwn profile data type");
    }
    if (!Instance()) throw std::logic_error("Profile data needs the SDK's facade");
    AnalyticsInstance().AddProfile(std::move(attributes));
}

void Corvane::SendRevenueToAnalytics(const RevenueInfo& revenue) {
    AnalyticsValues values = {{"price", revenue.Price}, {"currency", revenue.Currency}, {"quantity", 1}};
    // Revenue is reported whether or not the receipt can be read; an unreadable one costs just
    // these two entries.
    if (const auto receipt = ReadReceipt(revenue.Receipt)) {
        values.emplace_back("receipt_data", receipt->data);
        values.emplace_back("receipt_signature", receipt->signature);
    }
    AnalyticsInstance().Add({Type::Revenue, revenue.ProductId, std::move(values)});
}

}  // namespace quoffles
