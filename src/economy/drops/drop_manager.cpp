/*
 * Throws icons for the drops of an action and credits the player. CreateDropIcons goes through the
 * action's row, skips what is not available now, and for each remaining drop launches an icon and
 * credits the amount at once, without waiting for the icon to land. An extra drop may follow.
 * Icons come from a pool that OnAwake fills in, so nothing can be thrown before it; each goes back
 * through its onHide when it has faded.
 */
#include "economy/drops/drop_manager.h"

#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/values/current_event.h"
#include "economy/drops/drop_icon.h"
#include "economy/drops/drop_ports.h"
#include "economy/player/player.h"
#include "engine/base/port.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/box.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/world_canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_group.h"
#include "ui/images/images.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

constexpr float kIconSize = 96;
/// Above a widget, in its own units.
constexpr float kAboveWidget = 150;
/// Above an object in the world, in world units.
constexpr float kAboveObject = 1.5f;
constexpr int kDropSounds = 3;

bool IsRareItem(std::string_view kind) {
    return kind.starts_with("ra_");
}

/// Rare items of an event drop only while it runs.
bool IsAvailable(std::string_view kind, const IGameEvent* running) {
    if (!IsRareItem(kind)) return true;
    const Data::RareItem* rare = DataRegistry::GetRareItem(kind);
    // A rare kind without a data row counts as available.
    return !rare || rare->IsItemAvailable(running, false);
}

void Credit(std::string_view kind, int count) {
    // Without a player the icon still flies, but nothing is credited.
    if (const auto& player = Player::Instance()) player->ConsumeDrop({std::string(kind), count});
}

Vec2 CenterOnScreen(const Node& node) {
    const Box* box = node.Get<Box>();
    // A node without a box is represented by its own origin.
    return WidgetToScreen(node).Apply(box ? box->LocalRect().Center() : Vec2{});
}

}  // namespace

// The transparent comparator lets a string_view be looked up without building a string.
const std::set<std::string, std::less<>> DropManager::kDropWithSound = {
    "ra_coal", "ra_fungus", "ra_iron", "ra_phosphorus", "ra_resin", "ra_wild_rice", "ra_shavings"};

// The point is worked out once, here, so the icons do not follow a source that moves later.
DropOrigin::DropOrigin(const Node& source) {
    if (source.FindInParents<Canvas>()) {
        // The offset is added before the transform, so it scales with the canvas.
        point = WidgetToScreen(source).Apply({0, kAboveWidget});
    } else if (const Camera* camera = Camera::Main()) {
        point = camera->WorldToScreen(Vec2(source.WorldPosition()) + Vec2(0, kAboveObject));
    } else {
        point = Vec2(source.WorldPosition());
    }
}

DropManager::DropManager(Node& canvas, const Data::Drops& drops, const Data::GameEvents& events)
    : m_Canvas(canvas), m_Drops(drops), m_GameEventsData(events) {}

void DropManager::OnAwake() {
    for (const Data::GameEventItem& event : m_GameEventsData.Items()) {
        // CreateDropIcons uses this set to hold back the currencies of events that are not
        // running.
        if (!event.currency.empty()) m_EventCurrencies.insert(event.currency);
    }
    m_Pool.emplace(
        kPooledIcons, [this] { return Handle<DropIcon>(MakeIcon()); },
        [this](const Handle<DropIcon>& icon) { PutAway(icon); },
        [](const Handle<DropIcon>& icon) {
            if (icon) icon->GetNode().Destroy();
        });
}

void DropManager::OnDestroy() {
    // The pool's callbacks capture this manager, so the pool goes first.
    m_Pool.reset();
    Singleton::OnDestroy();
}

PlayerDrop DropManager::GetDropItem(std::string_view action, std::string_view kind) const {
    // The kind travels along even without a row, as the source that extra drops are checked
    // against.
    return {m_Drops.FindItem(action, kind), std::string(kind)};
}

void DropManager::CreateDropIcons(std::string_view action, std::string_view kind, const DropOrigin& origin) {
    CreateDropIcons(GetDropItem(action, kind), origin);
}

void DropManager::CreateDropIcons(const PlayerDrop& drop, const DropOrigin& origin) {
    // An action without a row has nothing to throw, not even the extra drop, which is keyed by its row.
    if (!drop.drop) return;

    const IGameEvent* running = CurrentEvent();
    float delay = 0;
    for (const Data::Drop& item : drop.drop->AllDrops()) {
        if (!IsAvailable(item.kind, running)) continue;
        const int count = item.GetRandomCount();
        if (count <= 0) continue;
        // An event's currency drops only while that same event is running and has time left.
        if (IsEventCurrency(item.kind) &&
            !(running && running->TimeUntilFinish() > 0 && running->Item().currency == item.kind)) {
            continue;
        }
        // One icon stands for the whole amount: a count of 5 throws one picture and credits 5.
        CreateDropIcon(item.kind, origin, delay);
        Credit(item.kind, count);
        // Only a thrown icon advances the delay, so a skipped drop leaves no gap. If the second of
        // three is skipped, the third starts one interval after the first.
        delay += kIconInterval;
    }
    CreateSpecialDropIcons(drop.drop->action, drop.source, origin, delay);
}

bool DropManager::CreateSpecialDropIcons(std::string_view action, std::string_view kind,
                                         const DropOrigin& origin, float delay) {
    const auto& extras = Port<ExtraDrops>::Get();
    if (!extras) return false;
    const std::optional<Data::Drop> extra = extras->CheckActionDrop(action, kind);
    if (!extra) return false;
    const int count = extra->GetRandomCount();
    if (count <= 0) return false;

    CreateDropIcon(extra->kind, origin, delay);
    // ApplyActionDrop decides how much is really granted, so its result is credited and not the
    // drawn count. The icon is shown and true returned even when that is 0.
    if (const int credited = extras->ApplyActionDrop(count); credited > 0) Credit(extra->kind, credited);
    return true;
}

DropIcon& DropManager::CreateDropIcon(std::string_view kind, const DropOrigin& origin, float delay,
                                      Node* canvas) {
    const PooledObject<Handle<DropIcon>> loan = m_Pool->GetObject();
    // A pooled icon may have been destroyed with the canvas it was lent to. The new one is written
    // into the loan, so the pool gets a live icon back.
    if (!loan.Value()) loan.Value() = MakeIcon();
    DropIcon& icon = *loan.Value();
    Node& node = icon.GetNode();
    node.SetParent(canvas ? *canvas : *m_Canvas);
    // Moves the icon behind its siblings in order, also when it already belonged to this parent.
    node.SetSiblingIndex(node.Parent()->ChildCount());
    node.SetActive(true);
    node.SetName(std::string(kind));
    icon.executeOnStart = false;
    icon.destroyOnHide = false;
    // The callback keeps a copy of the loan, which gives the icon back once it has faded.
    icon.onHide = [loan](DropIcon&) { loan.ReturnToPool(); };
    // Replaces the random delay that DropIcon::Wake draws.
    icon.delay = delay;

    // Must follow SetParent, because the screen point is converted through the parent.
    icon.SetScreenPosition(origin.point);
    // Without a counter to fly to, it fades where it has bounced to.
    const auto& targets = Port<DropTargets>::Get();
    // The bounce drifts 100 pixels a second for half a second, so an origin at x = 400 gives a
    // target at 350.
    icon.targetPosition = targets ? CenterOnScreen(targets->GetTarget(kind))
                                  : origin.point - Vec2(DropIcon::kBounceWidth / 2, 0);
    Images::GetImage(icon.image, kind);

    if (const auto& sounds = SoundProxy::Instance()) {
        sounds->PlayRandomSFX("drop", kDropSounds);
        if (kDropWithSound.contains(kind)) sounds->PlayVoice("v_" + std::string(kind));
    }
    // Comes last, since Execute records the start position and the flight needs its target.
    icon.Execute();
    return icon;
}

DropIcon& DropManager::MakeIcon() {
    ++m_Made;
    Node& node = m_Canvas->AddChild("DropIcon");
    node.Add<Box>().SetIgnoresLayout(true);
    // DropIcon requires this group for fading; it also lets taps through to what lies below.
    node.Add<WidgetGroup>().SetBlocksTaps(false);
    Image& picture = AddWidget<Image>(node, "Picture");
    picture.SetKeepsAspect(true);
    picture.GetBox().SetSize({kIconSize, kIconSize});
    DropIcon& icon = node.Add<DropIcon>();
    icon.image = picture;
    // Stays inactive until CreateDropIcon lends it out.
    node.SetActive(false);
    return icon;
}

void DropManager::PutAway(const Handle<DropIcon>& icon) const {
    if (!icon || !m_Canvas) return;
    Node& node = icon->GetNode();
    node.SetActive(false);
    // Brings the icon home from a borrowed canvas, so that it does not vanish with that canvas.
    node.SetParent(*m_Canvas);
}

}  // namespace quoffles
