/*
 * Defines the actions offered in the admin panel and registers them with their tabs and parameter
 * names. Register hands the functions to the holders, from which the panel builds its rows, and a
 * row's button then calls the function with converted values. Actions that open a dialog hide the
 * internal panel, because it lies above the dialogs. Where something needed is missing, some
 * actions throw and others only log an error. Functions that return a value are also called while
 * a row is being built, to learn what to show in it.
 */
#include "features/admin/debug_options.h"

#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/identity/auth_info.h"
#include "economy/purchases/gold_packs.h"
#include "economy/purchases/iap_manager.h"
#include "economy/purchases/purchase_delivery.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/json_members.h"
#include "engine/data/random.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "features/admin/admin_panel.h"
#include "features/newcomer_bonuses/newbies_bonuses_requests.h"
#include "features/newcomer_bonuses/newbies_bonuses_service.h"
#include "features/newcomer_bonuses/newbies_bonuses_tables.h"
#include "features/puzzles/puzzle_tables.h"
#include "features/puzzles/puzzles_service.h"
#include "features/sale_groups/sale_group_tables.h"
#include "features/sale_groups/sale_groups_service.h"
#include "features/system_dialog/system_dialog_requests.h"
#include "features/webshop/external_payments_handler.h"
#include "objects/buildings/building_requests.h"
#include "save/remote/remoting_api.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"

namespace quoffles::DebugOptions {
namespace {

// A missing panel is only logged, so the action that called this goes on and still opens its
// dialog.
void HideInternalPanel() {
    if (const Handle<AdminPanel> panel = AdminPanel::Instance()) {
        panel->HideInternalPanel();
    } else {
        Log::Error("no instance of AdminPanel");
    }
}

std::string OrientationName(ScreenOrientation value) {
    return admin_detail::Traits<ScreenOrientation>::Text(value);
}

// An absent value becomes an empty text, which lets the log tell it from a real orientation.
std::string OrientationName(std::optional<ScreenOrientation> value) {
    return value ? OrientationName(*value) : "";
}

// Relies on Range leaving out its upper bound: for three rows the index has to be 0, 1 or 2. An
// empty table throws, as there is no row to refer to. The result points into the table and isn't a
// copy.
template <class Row>
const Row& RandomRow(std::span<const Row> rows) {
    if (rows.empty()) throw std::runtime_error("the table has no rows");
    return rows[static_cast<std::size_t>(Service<Random>().Range(0, static_cast<int>(rows.size())))];
}

/// Has the server hold a test payment for this farm, then has the web shop's handler fetch the valley again.
Task<> AddXsollaPaymentTask() {
    const AuthInfo auth = AuthInfo::Load();
    // The clock's milliseconds together with a random number make it unlikely that two test
    // payments share an id.
    const std::string transactionId = fmt::format(
        "test_id_{0}_{1}", Service<Device>().WallClock().milliseconds,
        Service<Random>().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The upper bound is left out, as RandomRow also relies on, so the amount is 1 to 40.
    const int count = Service<Random>().Range(1, 41);
    const std::string requestDataStr =
        Json(Json::Object{{"transaction_id", transactionId}, {"kind", "gold"}, {"count", count}}).Dump();
    const RemotingAPI::ServerResponseData response =
        co_await RemotingAPI::Admin_AddXsollaPayment(auth, requestDataStr);
    // An empty answer is kept away from the parser, since an empty text is not valid JSON.
    const std::string responseData = response.data.empty() ? "" : Json::Parse(response.data).Dump();
    Log::Info(
        "AddXsollaPayment, \n {0}:'{1}' \n {2}:'{3}' \n response.error:'{4}' \n response.data:'{5}' \n "
        "{6}:'{7}'",
        "requestDataStr", requestDataStr, "response", ToJsonText(response), response.error, response.data,
        "responseData", responseData);
    // The handler is looked up after the wait for the server, so it is the one present at that
    // moment. Without one the payment request has still been sent, and only the new fetch is left
    // out.
    if (const Handle<ExternalPaymentsHandler> handler = ExternalPaymentsHandler::Instance()) {
        co_await handler->InitWithNewRequest("reason - admin cheat");
    }
}

}  // namespace

void ShowOldAdminPanel() {
    // The internal panel lies above every dialog, so it makes way.
    HideInternalPanel();
    const Handle<BaseDialog> dialog = DialogManager::Open(ShowSystemDialog{});
    // Open can give back an empty handle, which must be checked before the node is touched.
    if (!dialog) {
        Log::Error("stop because null systemDialog");
        return;
    }
    // A dialog that was opened but whose node is inactive would stay unseen, so it is activated
    // and shown by hand.
    if (!dialog->GetNode().IsActive()) {
        Log::Warning("systemDialog panel is not visible after show dialog, panel will be shown forcibly");
        dialog->GetNode().SetActive(true);
        dialog->Show();
    }
}

// Without a value this changes nothing and only reports the current state, which is what the panel
// needs to fill the checkbox. If simulation is on, the box starts ticked; unticking it and
// pressing the button passes false, which turns simulation off.
bool SetTouchSimulation(std::optional<bool> enable) {
    Input& input = Service<Input>();
    if (enable) {
        input.SetTouchSimulation(*enable);
        Log::Info("click, SetTouchSimulation to '{0}'", TrueOrFalse(*enable));
    }
    // Read back from the input service rather than taken from the argument, so the answer is the
    // state really in force.
    return input.IsTouchSimulationEnabled();
}

void ShowVexelVersion() {
    const std::string text = std::string("Vexel Version: ") + QUOFFLES_VERSION;
    Log::Info("{}", text);
    const Handle<MessageDialog> dialog = DialogManager::CreateMessageDialog("App Info", text);
    dialog->AddOKButton();
    dialog->Show();
    // The panel hidden below comes back when the dialog closes, so the admin returns to where the
    // version was asked for. The connection is made with the dialog itself as listener.
    dialog->evDialogDidClose.Connect(*dialog, [](BaseDialog& closed) {
        Log::Info("OnClose started for '{0}'", closed.ToString());
        // Disconnecting at the first close keeps the panel from being opened again by a later
        // close of the same dialog.
        closed.evDialogDidClose.Disconnect(closed);
        if (const Handle<AdminPanel> panel = AdminPanel::Instance()) {
            panel->ShowInternalPanel();
        } else {
            Log::Error("no instance of AdminPanel");
        }
    });
    HideInternalPanel();
}

// Takes only an empty kind, for which a random row of the puzzle table is chosen; other text
// throws before anything is added. The service is required as well and its absence throws.
void AddPuzzle(std::string kind) {
    if (!kind.empty()) throw std::invalid_argument("unexpected kind='" + kind + "'");
    const auto& row = RandomRow(DataRegistry::Get<Data::Puzzles>().Items());
    if (!PuzzlesService::HasInstance()) throw std::runtime_error("no PuzzlesService in this valley");
    PuzzlesService::Instance()->AddActivePuzzle(row.kind);
}

void AddSaleGroup(std::string kind) {
    const auto& table = DataRegistry::Get<Data::SaleGroups>();
    // An empty kind draws a random row, while a given one must be in the table. FindItem's null
    // for an unknown kind is turned into an exception below, before the service is asked for.
    const Data::SaleGroupInfo* row = kind.empty() ? &RandomRow(table.Items()) : table.FindItem(kind);
    if (!row) throw std::invalid_argument("no sale group of kind='" + kind + "'");
    if (!SaleGroupsService::HasInstance()) throw std::runtime_error("no SaleGroupsService in this valley");
    SaleGroupsService::Instance()->AddActiveSaleGroup(row->groupKind);
    Log::Info("Added SaleGroup with kind: '{}'", row->groupKind);
}

// Takes no parameter, so its row is a single button for one fixed kind, and the same holds for the
// two functions after it. The lookup in AddSaleGroup still applies: a kind that is not in the
// table throws.
void AddSaleGroup_slgr_starter_pack_1() {
    AddSaleGroup("slgr_starter_pack_1");
}

void AddSaleGroup_slgr_cool_pack_1() {
    AddSaleGroup("slgr_cool_pack_1");
}

void AddSaleGroup_slgr_energy_inf_1() {
    AddSaleGroup("slgr_energy_inf_1");
}

void GoToExternalShop() {
    if (!ExternalPaymentsHandler::HasInstance()) throw std::runtime_error("no ExternalPaymentsHandler");
    ExternalPaymentsHandler::Instance()->OnGoToExternalShopClick("", false);
}

void CompleteXsollaPayments(bool all) {
    const Handle<ExternalPaymentsHandler> handler = ExternalPaymentsHandler::Instance();
    if (!handler) throw std::runtime_error("no ExternalPaymentsHandler");
    // The handler both makes the task and runs it, and this function doesn't wait for the task's
    // end. A problem that shows up later in the task therefore can't be reported as an exception
    // from here.
    handler->StartTask(handler->CompleteXsollaPayments(all));
}

void AddXsollaPayment() {
    const Handle<AdminPanel> panel = AdminPanel::Instance();
    if (!panel) throw std::runtime_error("no instance of AdminPanel");
    // A free function has no component to run a coroutine on, so the panel runs it. That is why a
    // missing panel throws here instead of being logged.
    panel->StartTask(AddXsollaPaymentTask());
}

// An empty text counts as no argument and is answered with the device id from AuthInfo; other text
// comes back unchanged.
std::string TestStr1(std::string arg) {
    std::string result;
    if (arg.empty()) {
        Log::Info("null arg");
        result = AuthInfo::Load().deviceId;
    } else {
        Log::Info("has arg");
        result = std::move(arg);
    }
    Log::Info("TestStr1 end, res='{}'", result);
    return result;
}

bool TestBool1(bool arg) {
    Log::Info("TestBool1 end, res='{0}'", TrueOrFalse(arg));
    return arg;
}

// Tells an absent value from false, which TestBool1 can't do. Without a value the answer follows
// the frame number: frame 120 gives true and 121 gives false, so the box may start out differently
// each time the row is built.
bool TestBool2(std::optional<bool> arg) {
    bool result = false;
    if (arg) {
        Log::Info("has arg");
        result = *arg;
    } else {
        Log::Info("null arg");
        result = Time::FrameCount() % 2 == 0;
    }
    Log::Info("TestBool2 end, res='{0}'", TrueOrFalse(result));
    return result;
}

void TestIntVoid1(int arg) {
    Log::Info("TestIntVoid1, arg='{0}'", arg);
}

// An absent number is logged as an empty text, which keeps it distinct from 0.
void TestIntVoid2(std::optional<int> arg) {
    Log::Info("TestIntVoid2, arg='{0}'", arg ? std::to_string(*arg) : "");
}

int TestIntFunc1(int arg) {
    Log::Info("TestIntFunc1, arg='{0}'", arg);
    return arg;
}

int TestIntFunc2(std::optional<int> arg) {
    Log::Info("TestIntFunc2, arg='{0}'", arg ? std::to_string(*arg) : "");
    // The caller gets 0 both for an absent argument and for a real 0; only the log line above
    // shows which it was.
    return arg.value_or(0);
}

void TestEnumVoid1(ScreenOrientation arg) {
    Log::Info("TestEnumVoid1, arg='{0}'", OrientationName(arg));
}

void TestEnumVoid2(std::optional<ScreenOrientation> arg) {
    Log::Info("TestEnumVoid2, arg='{0}'", OrientationName(arg));
}

ScreenOrientation TestEnumFunc1(ScreenOrientation arg) {
    Log::Info("TestEnumFunc1, arg='{0}'", OrientationName(arg));
    return arg;
}

ScreenOrientation TestEnumFunc2(std::optional<ScreenOrientation> arg) {
    // An absent value becomes LandscapeRight. The log adds whether a value was given, because the
    // result alone doesn't tell the default from a chosen LandscapeRight.
    const ScreenOrientation result = arg.value_or(ScreenOrientation::LandscapeRight);
    Log::Info("TestEnumFunc2: res='{0}', arg.HasValue='{1}'", OrientationName(result),
              TrueOrFalse(arg.has_value()));
    return result;
}

void ShowNewbiesBonusesDialog() {
    // The packs are written to the log before the dialog opens, so their ids can be compared with
    // what the dialog shows.
    for (const Data::NewbiesBonusesPaidPack& pack : DataRegistry::Get<Data::NewbiesBonusesPaidPacks>()) {
        Log::Info(
            "NewbiesBonuses paidPack num: {0} \n iapProductId: {1} \n iapGooglePlayId: \n{2}  \n "
            "iapAppleAppStoreId: \n{3}",
            pack.packNumber, pack.iapProductId, pack.iapGooglePlayId(), pack.iapAppleAppStoreId());
    }
    HideInternalPanel();
    // The qualified name is needed: inside this namespace the plain one means this very function,
    // not the dialog request.
    DialogManager::Open(quoffles::ShowNewbiesBonusesDialog{"Debug"});
}

void ClearNewbiesBonusesService() {
    if (!NewbiesBonusesService::HasInstance())
        throw std::runtime_error("no NewbiesBonusesService in this valley");
    NewbiesBonusesService::Instance()->Clear();
}

// Picks a random product of the chosen type and shows the purchase error message for it. The id
// comes from a different table for each type, and an empty table throws in RandomRow.
void DisplayErrorMessageOnIAP(PurchasableItemType purchasableItemType) {
    HideInternalPanel();
    std::string productId;
    switch (purchasableItemType) {
        case PurchasableItemType::Gold:
            productId = RandomRow(DataRegistry::Get<Data::GoldPacks>().Items()).productId;
            break;
        case PurchasableItemType::Puzzle:
            productId = RandomRow(DataRegistry::Get<Data::PuzzlePaidSlots>().Items()).productId;
            break;
        case PurchasableItemType::SaleGroupVariant:
            productId = RandomRow(DataRegistry::Get<Data::SaleGroupVariants>().Items()).iapProductId;
            break;
        // Reached by values that have no table here. The number is put into the message because no
        // text is looked up for it, and the panel is already hidden by then.
        default:
            throw std::invalid_argument(
                fmt::format("unexpected purchasableItemType: '{0}'", static_cast<int>(purchasableItemType)));
    }
    PurchaseDelivery::TestDisplayErrorMessage_WithButtonExternalShop(productId);
}

void TryMakePurchase(ProductIdType productIdType) {
    HideInternalPanel();
    // The enum's text form is itself passed as the product to buy, so renaming a value's text
    // changes what is requested.
    IAPManager::TryMakePurchase(admin_detail::Traits<ProductIdType>::Text(productIdType));
}

// Shows a sample message with a translated title. Unlike ShowVexelVersion, it doesn't bring the
// panel back when the dialog closes.
void CreateMessageDialog() {
    HideInternalPanel();
    const Handle<MessageDialog> dialog =
        DialogManager::CreateMessageDialog(Lang::GetString("error_title"), "test msg 123");
    dialog->AddOKButton();
    dialog->Show();
}

void ShowTigerHouseDialog() {
    HideInternalPanel();
    DialogManager::Open(ShowTigerHouse{});
}

// An entry's third argument is its tab kind, and methods with the same kind share a tab. The names
// in braces belong to the function's parameters in order, and the panel uses them to label
// checkboxes and as hints in text fields. A new function needs an entry here to be offered, and if
// it returns a value it must cope with being called with an absent argument when its row is built.
void Register(AdminMethodHolders& holders) {
    const std::string app(AppTabKind), packs(ExtraPacksTabKind), payments(ExternalPaymentsTabKind),
        test(TestAdminTabKind), newbies(NewbiesBonusesTabKind), iap(IAPTabKind), dialogs(DialogsTabKind);
    holders.Add(
        "DebugOptions",
        {
            AdminMethod::Of("ShowOldAdminPanel", "Show Old Admin Panel", "", {}, &ShowOldAdminPanel),
            AdminMethod::Of("SetTouchSimulation", "Set Touch Simulation", "", {"enable"},
                            &SetTouchSimulation),
            AdminMethod::Of("ShowVexelVersion", "Show Vexel Version", app, {}, &ShowVexelVersion),
            AdminMethod::Of("AddPuzzle", "AddPuzzle (null kind for random)", packs, {"kind"}, &AddPuzzle),
            AdminMethod::Of("AddSaleGroup", "AddSaleGroup (null kind for random)", packs, {"kind"},
                            &AddSaleGroup),
            AdminMethod::Of("AddSaleGroup_slgr_starter_pack_1", "AddSaleGroup_slgr_starter_pack_1", packs, {},
                            &AddSaleGroup_slgr_starter_pack_1),
            AdminMethod::Of("AddSaleGroup_slgr_cool_pack_1", "AddSaleGroup_slgr_cool_pack_1", packs, {},
                            &AddSaleGroup_slgr_cool_pack_1),
            AdminMethod::Of("AddSaleGroup_slgr_energy_inf_1", "AddSaleGroup_slgr_energy_inf_1", packs, {},
                            &AddSaleGroup_slgr_energy_inf_1),
            AdminMethod::Of("GoToExternalShop", "GoToExternalShop", payments, {}, &GoToExternalShop),
            AdminMethod::Of("CompleteXsollaPayments", "CompleteXsollaPayments", payments, {"all"},
                            &CompleteXsollaPayments),
            AdminMethod::Of("AddXsollaPayment", "AddXsollaPayment", payments, {}, &AddXsollaPayment),
            AdminMethod::Of("TestStr1", "TestStr1", test, {"arg"}, &TestStr1),
            AdminMethod::Of("TestBool1", "TestBool1", test, {"arg"}, &TestBool1),
            AdminMethod::Of("TestBool2", "TestBool2", test, {"arg"}, &TestBool2),
            AdminMethod::Of("TestIntVoid1", "TestIntVoid1", test, {"arg"}, &TestIntVoid1),
            AdminMethod::Of("TestIntVoid2", "TestIntVoid2", test, {"arg"}, &TestIntVoid2),
            AdminMethod::Of("TestIntFunc1", "TestIntFunc1", test, {"arg"}, &TestIntFunc1),
            AdminMethod::Of("TestIntFunc2", "TestIntFunc2", test, {"arg"}, &TestIntFunc2),
            AdminMethod::Of("TestEnumVoid1", "TestEnumVoid1", test, {"arg"}, &TestEnumVoid1),
            AdminMethod::Of("TestEnumVoid2", "TestEnumVoid2", test, {"arg"}, &TestEnumVoid2),
            AdminMethod::Of("TestEnumFunc1", "TestEnumFunc1", test, {"arg"}, &TestEnumFunc1),
            AdminMethod::Of("TestEnumFunc2", "TestEnumFunc2", test, {"arg"}, &TestEnumFunc2),
            AdminMethod::Of("ShowNewbiesBonusesDialog", "Show NewbiesBonusesDialog", newbies, {},
                            &ShowNewbiesBonusesDialog),
            AdminMethod::Of("ClearNewbiesBonusesService", "Clear NewbiesBonusesService", newbies, {},
                            &ClearNewbiesBonusesService),
            AdminMethod::Of("DisplayErrorMessageOnIAP", "DisplayErrorMessageOnIAP", iap,
                            {"purchasableItemType"}, &DisplayErrorMessageOnIAP),
            AdminMethod::Of("TryMakePurchase", "TryMakePurchase", iap, {"productIdType"}, &TryMakePurchase),
            AdminMethod::Of("CreateMessageDialog", "CreateMessageDialog", dialogs, {}, &CreateMessageDialog),
            AdminMethod::Of("ShowTigerHouseDialog", "Show TigerHouseDialog", dialogs, {},
                            &ShowTigerHouseDialog),
        });
}

}  // namespace quoffles::DebugOptions
