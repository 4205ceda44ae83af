/*
 * Brings the owner into a visited valley and leads the player from a speech bubble to the trade
 * dialog. AddTo builds the node with a hidden model, and the routine begun in Start waits for the
 * level, places and dresses the owner, and asks Travelling for an offer. With an offer the owner
 * goes to the house and shows the bubble, whose hiding opens the dialog; without one it is free to
 * use the board's objects at once. m_TradeBubble tells Action whether a tap belongs to the bubble
 * or to ordinary talk.
 */
#include "features/trader/npc_friend.h"

#include "board/grid/board.h"
#include "board/level/level.h"
#include "board/objects/board_object.h"
#include "board/path/find_path.h"
#include "board/path/walk_ports.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/graphics/hit_shape.h"
#include "engine/tasks/waits.h"
#include "features/trader/travel_offer_bubble.h"
#include "features/trader/travel_offer_dialog.h"
#include "features/travel/travelling.h"
#include "objects/animals/npc_behavior.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "play/level/import_level.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"

namespace quoffles {
namespace {

/// Where a tap finds the owner, around the feet, in world units.
constexpr float kHalfWidth = 0.3f;
constexpr float kHeight = 0.85f;

// Null both when no LoadedBoard is registered and when it holds no board; FirstHouse treats the
// two alike.
Board* LoadedLevel() {
    const auto& loaded = Port<LoadedBoard>::Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

BoardObject* FirstHouse() {
    Board* board = LoadedLevel();
    if (!board) return nullptr;
    for (BoardObject& object : board->GetBoardObjects(NpcFriend::kHouse)) return &object;
    return nullptr;
}

}  // namespace

NpcFriend& NpcFriend::AddTo(Node& parent) {
    NpcFriend* made = nullptr;
    parent.AddChild("NpcFriend", [&](Node& node) {
        node.Add<FindPath>();
        // Unseen until it stands in the valley.
        BuildHedgehogModel(node).SetActive(false);
        node.Add<HitShape>(FigureOf(Rect{{-kHalfWidth, 0}, {kHalfWidth, kHeight}}));
        node.Add<NpcBehavior>();
        // Added after NpcBehavior and the model, which its routine looks up on the node. The
        // reference returned below relies on AddChild having run this callback.
        made = &node.Add<NpcFriend>();
    });
    return *made;
}

NpcFriend::NpcFriend() {
    m_CanMove = true;
    m_IdleTime = 5;
}

void NpcFriend::Start() {
    StartRoutine(AppearOnceLoaded());
}

Routine NpcFriend::AppearOnceLoaded() {
    // Until it has a house to keep to, the owner stands still and leaves the board's objects alone.
    if (auto* behavior = GetNode().Get<NpcBehavior>()) behavior->m_CanUseTargetBaseObjects = false;
    // The port is read again at each check, so an import status that is registered late is still
    // noticed.
    co_await Until([] {
        const auto& status = Port<LevelImportStatus>::Get();
        return status && status->IsLevelLoaded();
    });
    BoardObject* house = FirstHouse();
    if (!house) {
        // Nowhere to stand: the owner stays away, and this valley brings no trade.
        Log::Info("The visited valley has no {}", kHouse);
        co_return;
    }
    // The place is set before the model is switched on, so the owner is not seen anywhere else
    // first.
    SetParamrters("npc_friend", house, kHouseOffset, std::string(kTalkKind), kTalkLines, false, nullptr);
    if (Node* model = GetNode().Find("Model")) model->SetActive(true);
    Dress();
    NpcBehavior* behavior = GetNode().Get<NpcBehavior>();
    const auto& travelling = Travelling::Instance();
    const std::optional<TravelOffer> offer = travelling ? travelling->GetOffer() : std::nullopt;
    // On this branch m_CanUseTargetBaseObjects stays false, which keeps the owner from wandering
    // off to other objects while the bubble is up. OnBubbleHides turns it on.
    if (offer) {
        if (behavior) behavior->GoToPlace(*house, kHouseOffset.x, kHouseOffset.y, true);
        ShowTravelOfferBubble(*offer);
        if (behavior) behavior->Greeting();
    } else if (behavior) {
        behavior->m_CanUseTargetBaseObjects = true;
    }
}

void NpcFriend::Dress() {
    const auto& import = ImportLevel::Instance();
    const Level* level = import ? import->GetLevel() : nullptr;
    const LevelOwner* owner = level ? level->Owner().get() : nullptr;
    auto* clothes = GetNode().FindInChildren<HedgehogClothes>();
    // With no owner record or no clothes component, the model keeps the look it was built with.
    if (!owner || !clothes) return;
    clothes->SetClothes(owner->Hat());
    clothes->SetClothes(owner->Vest());
    clothes->SetClothes(owner->Boots());
}

void NpcFriend::ShowTravelOfferBubble(const TravelOffer& offer) {
    const auto& bubbles = BubbleTextManager::Instance();
    if (!bubbles) return;
    BubbleText& bubble = bubbles->CreateBubble();
    m_TradeBubble = bubble;
    bubble.options = BubbleText::TAPCLOSE_SELF | BubbleText::AUTOUPDATE_POSITION;
    bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
    Node& content = TravelOfferBubble::Template().AddTo(bubble.GetNode());
    content.Require<TravelOfferBubble>().SetRareBackground(offer.isRareOffer);
    bubble.SetContent(&content);
    // The bubble may outlive the owner, so the callback holds a Handle and tests it. The offer is
    // captured by value because the caller's copy lives in a routine that ends soon after this
    // call.
    const Handle<NpcFriend> self(*this);
    bubble.willHide = [self, offer](BubbleText&) {
        if (self) self->OnBubbleHides(offer);
    };
    bubble.Show(GetNode(), kBubbleOffset, 0, 0);
}

void NpcFriend::OnBubbleHides(const TravelOffer& offer) {
    // Cleared first, so that a later tap on the owner reaches Npc::Action instead of a bubble on
    // its way out.
    m_TradeBubble = nullptr;
    if (auto* behavior = GetNode().Get<NpcBehavior>()) {
        behavior->m_CanUseTargetBaseObjects = true;
        behavior->Stop();
    }
    const auto& travelling = Travelling::Instance();
    if (!travelling) return;
    // The rewards follow what the backpack holds now.
    TravelOffers& offers = travelling->Offers();
    DialogManager::Open(ShowTravelOfferDialog{&offers, offer, offers.GetOfferRewards(offer)});
}

void NpcFriend::Action() {
    // A tap on the owner counts as a tap on the bubble while it is up, and ordinary talk is held
    // back until it has gone.
    if (BubbleText* bubble = m_TradeBubble.Get()) {
        bubble->HideOnClick();
        return;
    }
    Npc::Action();
}

}  // namespace quoffles
