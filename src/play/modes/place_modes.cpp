// The modes that place new objects: items from storage or bought, and gift boxes from the shop.

#include <utility>

#include "board/grid/board.h"
#include "board/objects/board_object.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/data/items/shop_entries.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "economy/player/player_requests.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/data/json.h"
#include "objects/gifts/gift_box.h"
#include "play/camera/board_taps.h"
#include "play/modes/edit_mode_menu.h"
#include "play/modes/mode_panel.h"
#include "play/modes/mode_ports.h"
#include "play/modes/modes.h"
#include "ui/dialogs/dialog_manager.h"

namespace quoffles {
namespace {

using namespace ModeSupport;

constexpr char kNotEnoughResources[] = "Not enough resources";

/// Drops a move that has not ended: a new object that is lifted, or one whose move has yet to begin.
void DropUnplaced(BoardObject& obj) {
    if (const auto& moves = Port<BoardMoves>::Get()) moves->EndMove(true);
    if (const auto& objects = Port<NewBoardObjects>::Get();
        objects && obj.GetBoard() && !obj.GetBoard()->IsObjectRegistered(obj)) {
        objects->CancelAddBoardObject(obj);
    }
}

/// Puts the quest list and the bubbles away while a new object is placed.
void Cover(bool& covered) {
    if (std::exchange(covered, true)) return;
    HideBubbles();
    SetQuestListShown(false);
}

/// What a mode that places a new object does as it ends: the object not yet put down goes, and the
/// valley's furniture comes back. What an entry that failed never put away stays as it is: the list's hides
/// nest, and a show of its own would take away that of a dialog still open.
void EndPlacing(Handle<BoardObject>& object, ModeManager& manager, bool& covered) {
    if (BoardObject* obj = object.Get()) {
        object = nullptr;
        DropUnplaced(*obj);
    }
    // Also when the object went first, as one that a lift gave up does.
    if (ModePanel* panel = manager.Panel()) panel->Hide();
    if (EditModeMenu* menu = manager.Menu()) menu->Hide();
    if (!std::exchange(covered, false)) return;
    SetQuestListShown(true);
    ShowHiddenBubbles();
}

BoardObject* AddBoardObject(std::string_view kind, std::string_view param) {
    const auto& objects = Port<NewBoardObjects>::Get();
    return objects ? objects->AddBoardObject(kind, param) : nullptr;
}

/// Opens the out-of-resources dialog for what `price` lacks beyond `available`.
void ShowMissing(const Price& price, const NKind& available) {
    DialogManager::Open(ShowOutOfResources{{NKind{price.Currency(), price.Value() - available.count}}});
}

/// The payment failed after the object was put down: it must not stay unpaid.
void RefusePlacement(BoardObject& obj) {
    Unplace(obj);
    Log::Error(kNotEnoughResources);
}

}  // namespace

// ---- Items

void ModePlaceStorageItem::Enter() {
    m_Purchasing = false;
    if (StorageCount(m_Kind) <= 0) {
        if (!m_Price) {
            Leave();
            return;
        }
        NKind available;
        if (!Player::HasInstance() || !Player::Instance()->CheckPrice(*m_Price, available)) {
            ShowMissing(*m_Price, available);
            Leave();
            return;
        }
        m_Purchasing = true;
    }
    Cover(m_Covered);
    StartPlacing();
}

void ModePlaceStorageItem::StartPlacing() {
    BoardObject* obj = AddBoardObject(m_Kind, "");
    if (!obj) {
        Log::Error("Cannot place {0}: no object of that kind could be made", m_Kind);
        Leave();
        return;
    }
    m_Object = *obj;
    if (ModePanel* panel = m_Manager.Panel()) {
        panel->SetIcon(m_Kind);
        panel->UpdateAvailableAmount(StorageCount(m_Kind), m_Price);
        panel->Show();
    }
    if (EditModeMenu* menu = m_Manager.Menu()) {
        menu->Show();
        menu->SetPutFromStorage(obj->CanRotate());
    }
}

void ModePlaceStorageItem::OnStorageChange(std::string_view kind, int /*vold*/, int /*vnew*/) {
    if (!m_Object || kind != m_Object->Kind()) return;
    if (ModePanel* panel = m_Manager.Panel()) panel->UpdateAvailableAmount(StorageCount(m_Kind), m_Price);
}

bool ModePlaceStorageItem::Pay(const BoardObject& o) {
    if (!Player::HasInstance()) return false;
    Player& player = *Player::Instance();
    if (!m_Purchasing) return player.GetStorage().TrySubValue(o.Kind(), 1);
    if (m_Item) return player.PurchaseStorageItem(*m_Item, *m_Price, Visualize::Yes, Store::No);
    return player.Purchase(NKind{m_Kind, 1}, *m_Price, Visualize::Yes, Store::No);
}

void ModePlaceStorageItem::OnObjectEndMove(BoardObject& o) {
    if (m_Object && m_Object.Get() != &o) return;
    // It stands now: leaving the mode from here on must not drop it.
    m_Object = nullptr;
    if (!Pay(o)) {
        RefusePlacement(o);
        Leave();
        return;
    }
    const std::string group = o.Group();
    // Buying a decoration is reported by the purchase itself.
    if ((m_Purchasing && !Kinds::IsDecor(o.Kind())) || (!m_Purchasing && Kinds::IsGreenhouseItem(o.Kind()))) {
        ActionBus::Report("ac_buy_" + group, o.Kind(), 1);
    }
    PlayVoiceDecor();
    ActionBus::Report("ac_place_" + group, o.Kind(), 1);

    const bool next = m_Purchasing ? Player::Instance()->CheckPrice(*m_Price) : StorageCount(o.Kind()) >= 1;
    if (next && m_Manager.IsCurrent(*this)) {
        StartPlacing();
    } else {
        Leave();
    }
}

void ModePlaceStorageItem::Exit() {
    EndPlacing(m_Object, m_Manager, m_Covered);
}

// ---- Gift boxes

Price ModePlaceGiftbox::DiscountedPrice() const {
    const auto& sales = Port<SalePrices>::Get();
    return sales ? sales->DiscountedPrice(m_GiftboxPrice, *m_Giftbox) : m_GiftboxPrice;
}

void ModePlaceGiftbox::Enter() {
    if (Player::HasInstance() &&
        Player::Instance()->CanPurchaseWithLimits(m_Giftbox->kind, m_Giftbox->buyLimit)) {
        // The purchase charges the sale price, so that is what the player must have.
        const Price price = DiscountedPrice();
        NKind available;
        if (Player::Instance()->CheckPrice(price, available)) {
            Cover(m_Covered);
            StartPlacing();
            return;
        }
        ShowMissing(price, available);
    }
    Leave();
}

void ModePlaceGiftbox::StartPlacing() {
    Json gift{Json::Object{}};
    gift.Set("kind", m_Giftbox->param);
    gift.Set("count", 1);
    Json gifts{Json::Array{}};
    gifts.Append(std::move(gift));
    Json params{Json::Object{}};
    params.Set("is_event", true);
    params.Set("gifts", std::move(gifts));
    BoardObject* obj = AddBoardObject(kGiftBoxKind, params.Dump());
    if (!obj || !obj->Kind().ToString().starts_with("gb_"))
        throw std::runtime_error("Failed to create a giftbox");
    m_Object = *obj;
    if (ModePanel* panel = m_Manager.Panel()) {
        panel->SetIcon(m_Giftbox->origin);
        panel->UpdateAvailableAmount(StorageCount(m_Giftbox->origin), DiscountedPrice());
        panel->Show();
    }
    if (EditModeMenu* menu = m_Manager.Menu()) {
        menu->Show();
        menu->SetPutFromStorage(obj->CanRotate());
    }
}

void ModePlaceGiftbox::OnObjectEndMove(BoardObject& o) {
    if (m_Object && m_Object.Get() != &o) return;
    m_Object = nullptr;
    // The full price: the purchase takes off the sale itself.
    if (!Player::HasInstance() ||
        !Player::Instance()->PurchaseTreasure(*m_Giftbox, m_GiftboxPrice, Visualize::Yes, Store::No)) {
        RefusePlacement(o);
        Leave();
        return;
    }
    ActionBus::Report(QuestAction::AC_BUY_EVENT_GIFT, m_Giftbox->origin, 1);
    PlayVoiceDecor();
    Leave();
}

void ModePlaceGiftbox::Exit() {
    EndPlacing(m_Object, m_Manager, m_Covered);
}

}  // namespace quoffles
