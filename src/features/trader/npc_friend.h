#pragma once

#include "engine/tasks/task.h"
#include "features/travel/travel_offers.h"
#include "objects/animals/npc.h"

namespace quoffles {

class BubbleText;

/// The owner of a visited valley, walking about it dressed in the owner's clothes. When the trader has a
/// trade for this visit, the owner goes to the valley's house, greets the player and holds out a speech
/// bubble; tapping the bubble, or the owner, opens the trade.
class NpcFriend final : public Npc {
public:
    /// The house that the owner keeps to, and the place beside it, in cells from its front corner.
    static constexpr std::string_view kHouse = "bl_house";
    static constexpr Cell kHouseOffset{4, 1};
    /// The bubble hangs this far over the owner, in world units.
    static constexpr Vec3 kBubbleOffset{0, 1.4f, 0};
    /// The owner's talk lines are "bubble_friend1" and on.
    static constexpr std::string_view kTalkKind = "bubble_friend";
    static constexpr int kTalkLines = 4;

    /// The owner below `parent`, unseen until the valley is loaded.
    static NpcFriend& AddTo(Node& parent);

    NpcFriend();

    /// Shows the trade's bubble over the owner; its rewards are chosen when it is tapped.
    void ShowTravelOfferBubble(const TravelOffer& offer);

    void Action() override;

private:
    void Start() override;
    Routine AppearOnceLoaded();
    void Dress();
    void OnBubbleHides(const TravelOffer& offer);

    Handle<BubbleText> m_TradeBubble;
};

}  // namespace quoffles
