/*
 * Builds the HUD at the top of a friend's farm and keeps its counts in step with the player and
 * the backpack. AddTo adds the controller before the widgets, because the labels are bound
 * straight into its fields and the buttons call it. Start launches Run, which waits for the farm's
 * level, fills everything through SyncUI and then subscribes to the changes. The sync methods read
 * the current values from their source, and a missing player or backpack leaves its part as it was
 * built.
 */
#include "features/hud/friend/friend_farm_top_hud.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "board/level/level.h"
#include "economy/player/player.h"
#include "economy/storage/backpack.h"
#include "economy/views/amount_views.h"
#include "engine/animation/motion.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/backpack/backpack_requests.h"
#include "features/hud/friend/owner_card.h"
#include "play/level/import_level.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/safe_area.h"

namespace quoffles {
namespace {

constexpr float kPipSize = 60;
constexpr float kCounterIcon = 88;

/// A pip of the action points: its empty socket, and over it the point while it is left.
ui::Element Pip(int index, Handle<Node>& lit) {
    using namespace ui;
    // Only the point is bound to `lit`; the socket has no handle, so it stays and holds the pip's
    // place when the point goes.
    return Layers(Picture("fr_action_point_empty", kPipSize).Named("Socket"),
                  Picture("fr_action_point", kPipSize).Named("Point").Bind(lit))
        .Named(fmt::format("Pip{}", index));
}

/// The backpack's fill or energy, which opens the backpack.
ui::Element Amount(std::string name, std::string_view icon, Handle<Label>& label, const Object& owner,
                   std::function<void()> open) {
    using namespace ui;
    // The fixed width keeps the row from shifting as the digits change.
    return Tappable(Plate(Picture(icon, kCounterIcon).Named("Icon"),
                          Text(kCaptionText).Named("Amount").Bind(label).Width(150)))
        .Named(std::move(name))
        .OnClick(owner, std::move(open));
}

}  // namespace

FriendFarmTopHudController& FriendFarmTopHudController::AddTo(Node& root) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "FriendTopHud", kSortOrder);
    Node& safe = SafeArea::AddTo(canvas);
    FriendFarmTopHudController& hud = canvas.Add<FriendFarmTopHudController>();

    // The vector has its full size from the start because each pip binds to a reference into it;
    // growing it while the row is built would leave those references dangling.
    std::vector<Handle<Node>> pips(kActionPoints);
    std::vector<Element> row;
    row.reserve(kActionPoints);
    for (int i = 0; i < kActionPoints; ++i) row.push_back(Pip(i, pips[i]));
    const auto open = [&hud] { hud.OpenBackpackDialog(); };
    // Upright the backpack's two counts stand under the points, and on its side beside them.
    Node& strip =
        Stack(Plate().Holding(std::move(row)).Named("ActionPoints").Gap(kSmallGap / 2),
              Row(Amount("Backpack", "tm_backpack", hud.m_ItemsBackpackText, hud, open),
                  Amount("BackpackEnergy", "tm_backpack_energy", hud.m_EnergyBackpackText, hud, open))
                  .Gap(kGap))
            .Named("Strip")
            .Gap({kSmallGap, kGap})
            .Align({0, 1})
            // The owner's profile keeps the right corner.
            .Padded({.left = kGap, .right = -2 * kProfileStart.y + kGap, .top = kGap, .bottom = kGap})
            .AddTo(safe);
    // As wide as the safe area and hung from its top edge: the width follows the anchors, and the
    // height stays what the content gave.
    Box& stripBox = strip.Require<Box>();
    stripBox.FitContent(kHorizontal, false);
    stripBox.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, stripBox.SizeDelta().y});
    stripBox.SetAnchoredPosition({});

    Handle<Node> owner;
    Node& profile = Tile(Element("Owner", [](Node& node) { node.Require<Box>(); }).Bind(owner),
                         Text(kNameText.OnOneLine()).Named("Nickname").Bind(hud.m_Nickname).Width(280))
                        .Named("Profile")
                        .Gap(kSmallGap / 2)
                        .AddTo(safe);
    // The owner's slot is an empty element, so the card is put into it and the slot is given the
    // card's size.
    OwnerCard& card = OwnerCard::AddTo(*owner);
    owner->Require<Box>().SetSize({OwnerCard::kSize, OwnerCard::kSize});
    // The profile is placed from the top right corner by its centre, outside any layout, so that
    // the slide can move it freely.
    profile.Require<Box>()
        .SetIgnoresLayout(true)
        .SetAnchors({1, 1}, {1, 1})
        .SetPivot({0.5f, 0.5f})
        .SetAnchoredPosition(kProfileStart);
    hud.m_Profile = profile;
    hud.m_Avatar = card;

    Views::ActionPointsView& points = strip.Add<Views::ActionPointsView>();
    // The view takes over the points in the order of their index, and the local vector isn't used
    // again.
    points.m_ActionPointImages = std::move(pips);
    hud.m_ActionPointsView = points;
    return hud;
}

// The size tag is left open, so it holds to the end of the text: 7 of 20 becomes "7<size=55%>/20",
// a large 7 followed by a small "/20".
std::string FriendFarmTopHudController::AmountOfLimit(int amount, int limit) {
    return fmt::format("{0}<size=55%>/{1}", amount, limit);
}

void FriendFarmTopHudController::Start() {
    StartRoutine(Run());
}

Routine FriendFarmTopHudController::Run() {
    // Set again here so that the profile waits at the start of its slide while the level loads.
    m_Profile->Require<Box>().SetAnchoredPosition(kProfileStart);
    m_Player = Player::Instance();
    m_Backpack = Backpack::Instance();
    // SyncUI reads the owner from the level, which must be loaded by then.
    co_await Until([] { return ImportLevel::HasInstance() && ImportLevel::Instance()->IsLevelLoaded(); });
    // Nothing is awaited between this first fill and the subscriptions below, so no change slips
    // in between them unseen.
    SyncUI();
    if (m_Player) {
        m_Player->FriendFarmActionPoints().evValueChanged.Connect(
            *this, [this](int, int points) { SyncActionPoints(points); });
    }
    if (m_Backpack) {
        // The handlers ignore the values they are given, since the text also needs the limit; each
        // sync reads both anew.
        m_Backpack->Energy().evValueChanged.Connect(*this, [this](int, int) { SyncEnergy(); });
        m_Backpack->ItemsCount().evValueChanged.Connect(*this, [this](int, int) { SyncItemsCount(); });
    }
}

void FriendFarmTopHudController::OnDestroy() {
    m_Slide.Kill();
}

void FriendFarmTopHudController::SyncUI() {
    if (m_Player) SyncActionPoints(m_Player->FriendFarmActionPoints().Value());
    SyncItemsCount();
    SyncEnergy();
    SyncOwnerInfo();
    // Ends a slide that still runs, or two tweens would move the same profile.
    m_Slide.Kill();
    auto slide = [profile = m_Profile](float t) {
        // Whole units, so that the nickname stays crisp as it goes.
        if (profile) {
            // Goes from the start at t = 0 to the shown place at t = 1. OutQuad is fast at first:
            // after half the time t is 0.75, so three quarters of the way are done.
            const Vec2 at = kProfileStart + (kProfileShown - kProfileStart) * t;
            profile->Require<Box>().SetAnchoredPosition({std::round(at.x), std::round(at.y)});
        }
    };
    m_Slide = Tween::Play(
        *this, Motion::Between<float>(0, 1, kProfileSlideSeconds, Ease::OutQuad, std::move(slide)));
}

void FriendFarmTopHudController::SyncActionPoints(int points) {
    m_ActionPointsView->SetActionPoints(points);
}

void FriendFarmTopHudController::SyncItemsCount() {
    if (m_Backpack)
        m_ItemsBackpackText->SetText(
            AmountOfLimit(m_Backpack->ItemsCount().Value(), m_Backpack->MaxCapacity().Value()));
}

void FriendFarmTopHudController::SyncEnergy() {
    if (m_Backpack)
        m_EnergyBackpackText->SetText(
            AmountOfLimit(m_Backpack->Energy().Value(), m_Backpack->MaxEnergy().Value()));
}

void FriendFarmTopHudController::SyncOwnerInfo() {
    // A missing import level, level or owner all end in the same case below: an empty nickname,
    // with the avatar left as it is.
    const Level* level = ImportLevel::HasInstance() ? ImportLevel::Instance()->GetLevel() : nullptr;
    const LevelOwner* owner = level ? level->Owner().get() : nullptr;
    if (!owner) {
        m_Nickname->SetText("");
        return;
    }
    m_Avatar->SetGuest(*owner);
    m_Avatar->SetSelected(true);
    // A nickname comes from the server, and is shown as it is written.
    m_Nickname->SetText(EscapeMarkup(owner->Nickname()));
}

// Both the item count and the energy lead here.
void FriendFarmTopHudController::OpenBackpackDialog() {
    DialogManager::Open(ShowBackpackDialog{});
}

}  // namespace quoffles
