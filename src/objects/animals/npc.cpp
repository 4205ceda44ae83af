/*
 * Drives an animal's life beside its building as a state machine that Update advances once a
 * frame, while NpcBehavior does the walking and the body's gestures. Taps enter the same machine:
 * Action only sets the state Talk, and the next Update opens the bubble. A bubble's hide callback
 * then hands control back, to Idle after a talk line or to Go after a gift. The gift's clock is
 * read in IsGift and stamped in CollectGift under the same key, the item's kind.
 */
#include "objects/animals/npc.h"

#include <algorithm>

#include "board/grid/board.h"
#include "board/objects/board_object.h"
#include "board/path/walk_ports.h"
#include "core/data/board/npc.h"
#include "economy/player/player.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/data/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"
#include "objects/animals/gift_clock.h"
#include "objects/animals/npc_behavior.h"
#include "objects/animals/npc_manager.h"
#include "objects/animals/npc_views.h"
#include "sdk/lang/lang.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/layout/screen_cover.h"

namespace quoffles {
namespace {

/// The width of the selection's outline, in world units.
constexpr float kOutlineWidth = 0.03f;

Board* LoadedLevel() {
    const auto& loaded = Port<LoadedBoard>::Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

}  // namespace

void Npc::SetParamrters(std::string name, BoardObject* build, Cell start, std::string talkKind, int talkMax,
                        bool isQuestAllow, const Data::NPCItem* item) {
    // Fetched here because the placing below needs it; without a behavior the animal stays where
    // it is and Update does nothing.
    m_Behavior = GetNode().Get<NpcBehavior>();
    m_Name = std::move(name);
    m_Start = start;
    m_Build = build ? Handle<Node>(build->GetNode()) : Handle<Node>();
    m_TalkKind = std::move(talkKind);
    m_TalkMax = talkMax;
    // On the free cell nearest its home that nothing stands in front of: a home cell under the building's
    // own footprint or behind its picture would hide the animal, and a tap there would find the building.
    // The free cells are those of open land, so one whose home is still shut waits on it.
    if (m_Behavior && build) {
        const Board* board = LoadedLevel();
        const bool open = board && board->Grid().IsAreaUnlocked(build->Position() + start);
        m_Behavior->GoToPlace(*build, start.x, start.y, open);
    }
    if (isQuestAllow) {
        const auto& appearances = Port<NpcAppearances>::Get();
        GetNode().SetActive(!appearances || appearances->HasAppeared(m_Name));
    } else {
        GetNode().SetActive(true);
    }
    // Comes after m_TalkMax is set, since SetTalkIndex wraps by it: with 3 lines the draw is 1, 2
    // or 3, stored as 1, 2 or 0.
    SetTalkIndex(Service<Random>().Range(1, talkMax + 1));
    m_Item = item;
    ApplyIdle();
}

BoardObject* Npc::Building() const {
    return m_Build ? m_Build->Get<BoardObject>() : nullptr;
}

BubbleText* Npc::Bubble() const {
    return m_BubbleText.Get();
}

// ---- What the player does

void Npc::Select(bool selected) {
    if (selected && m_Behavior) m_Behavior->Greeting();
    m_Select = selected;
    UpdateOutline();
}

void Npc::UpdateOutline() {
    // The running fade is ended first, or two tweens would write m_Outline at once. The new one
    // starts from the value reached so far, so a deselection at 0.5 fades out from 0.5 without a
    // flash.
    m_OutlineTween.Kill();
    const Handle<Npc> self(*this);
    m_OutlineTween = Tween::Play(
        *this, Motion::To<float>([self] { return self ? self->m_Outline : 0.0f; }, m_Select ? 1.0f : 0.0f,
                                 kOutlineSeconds, Ease::Linear,
                                 [self](float value) {
                                     if (!self) return;
                                     self->m_Outline = value;
                                     Node* model = self->GetNode().Find("Model");
                                     if (!model) return;
                                     Color rim = Board::kSelectionRim;
                                     // The fade works through the rim's alpha alone; the width
                                     // stays the same throughout.
                                     rim.a *= value;
                                     for (SpriteDrawable* part : model->FindAllInChildren<SpriteDrawable>()) {
                                         if (part->GetNode().Name() != "shadow")
                                             part->SetOutline({.color = rim, .width = kOutlineWidth});
                                     }
                                 }));
}

void Npc::Action() {
    // Only the hiding is asked for here. What follows, collecting the gift or going idle, is done
    // by the callback that the bubble was given, so state and handle are not touched.
    if (BubbleText* bubble = m_BubbleText.Get()) {
        bubble->Hide(false, true);
        return;
    }
    if (m_State != StateType::Talking) m_State = StateType::Talk;
}

void Npc::Show() {
    GetNode().SetActive(true);
    if (m_Behavior) m_Behavior->Stop();
}

void Npc::ApplyIdle() {
    // Update also counts this timer down in the state Go, so whoever enters a waiting state
    // decides whether to set it anew.
    m_IdleTimer = Service<Random>().Range(1.0f, m_IdleTime);
    m_State = StateType::Idle;
}

void Npc::SetTalkIndex(int value) {
    if (m_TalkMax == 0) {
        m_TalkIndex = value;
    } else if (m_TalkMax == -1) {
        m_TalkIndex = 0;
    } else {
        // The second addition keeps negative values in range, as % keeps the sign in C++: with 3
        // lines, -1 gives -1 + 3 = 2, and 3 gives 0.
        m_TalkIndex = ((value % m_TalkMax) + m_TalkMax) % m_TalkMax;
    }
}

// ---- Gifts

bool Npc::IsGift() {
    // The latched answer comes first, so a gift once due needs no further look at the board or the
    // clock. An animal without an item never gets past this line.
    if (m_IsGift || !m_Item) return m_IsGift;
    Board* board = LoadedLevel();
    if (!board) return false;
    const BoardObject* build = Building();
    // m_Start is an offset from the building, so the building's position is added before the area
    // is looked up.
    const Cell home = build ? build->Position() + m_Start : m_Start;
    if (!board->Grid().IsAreaUnlocked(home)) return false;
    if (GiftClock::SecondsSince(m_Item->kind) >= static_cast<double>(m_Item->period)) m_IsGift = true;
    return m_IsGift;
}

bool Npc::OffersGift() const {
    // Gift and talk bubbles share one handle; the flag tells which kind it holds, and the handle
    // whether it still exists.
    return m_GiftShown && m_BubbleText;
}

bool Npc::MayOfferGift() {
    if (!IsGift()) return false;
    const auto& manager = NpcManager::Instance();
    return !manager || !manager->IsGiftOnShow();
}

bool Npc::AnotherAnimalTalks() const {
    const auto& manager = NpcManager::Instance();
    return manager && manager->IsBubbleOnShow(this);
}

bool Npc::StandsInView() const {
    const Camera* camera = Camera::Main();
    if (!camera) return true;
    Rect view = camera->VisibleRect();
    // The covers are measured in pixels and the view in world units: a strip of 120 pixels at 60
    // pixels per unit lowers the top edge by 2 units.
    if (const auto& cover = Port<ScreenCover>::Get())
        view.max.y -= cover->CoveredTop() / camera->PixelsPerUnit();
    if (const auto& bar = Port<BottomCover>::Get())
        view.min.y += bar->CoveredBottom() / camera->PixelsPerUnit();
    // Where its bubble points, above its head: an animal whose head is under the strip is out of sight, and
    // so is one whose feet are under the bar at the bottom.
    return view.Contains(Vec2(GetNode().WorldPosition() + kGiftOffset)) &&
           view.Contains(Vec2(GetNode().WorldPosition()));
}

// ---- Every frame

void Npc::Update() {
    if (!m_Behavior) return;
    const float deltaTime = Time::Delta();
    switch (m_State) {
        case StateType::Idle:
            m_IdleTimer -= deltaTime;
            if (m_IdleTimer <= 0) {
                m_Behavior->Idle();
                m_State = StateType::Stand;
            }
            break;
        case StateType::Stand:
            // Two animals side by side would talk over each other: one waits for the other's bubble to go.
            // Nor does one talk out of sight.
            if ((MayOfferGift() || m_IsQuestTalk) && !AnotherAnimalTalks() && StandsInView()) {
                m_State = StateType::Talk;
            } else if (m_CanMove) {
                // Whole seconds from 10 to 14, as the upper bound is left out. An animal that may
                // not move stays in Stand instead and asks about its gift again each frame.
                m_IdleTimer = static_cast<float>(Service<Random>().Range(kWalkPauseMin, kWalkPauseMax));
                m_State = StateType::Go;
            }
            break;
        case StateType::Talk:
            // Asked again because a tap can lead here without passing through Stand: tapping an
            // animal whose gift may be offered opens the gift, not a talk line.
            if (MayOfferGift()) {
                ShowGiftBubble();
            } else {
                ShowTextBubble();
            }
            m_State = StateType::Talking;
            break;
        case StateType::Go:
            m_IdleTimer -= deltaTime;
            if (m_IdleTimer <= 0) ApplyWalk();
            break;
        case StateType::Walking:
            // NpcBehavior ends the walk by itself, on arrival or when its path fails; both look
            // the same from here.
            if (!m_Behavior->IsWalk()) m_State = StateType::Stand;
            break;
        case StateType::Talking:
        case StateType::Unknwon:
            break;
    }
}

void Npc::ApplyWalk() {
    const BoardObject* build = Building();
    if (!build) return;
    const Cell position = build->Position();
    const Vec2i size = build->Size();
    Random& random = Service<Random>();
    const int dx = random.Range(kWalkSpreadMin, kWalkSpreadMax);
    const int dy = random.Range(kWalkSpreadMin, kWalkSpreadMax);
    // For a building at (20, 20) of size (3, 3), the left side gives x from 12 to 21 and y from 15
    // to 24; the other side swaps the two ranges.
    const Cell target = m_LeftSide ? Cell(position.x - size.x + dx, position.y + dy)
                                   : Cell(position.x + dx, position.y - size.y + dy);
    // Switched before the walk is tried: if no path is found, the state stays Go with its timer
    // run out, and the next frame tries the other side.
    m_LeftSide = !m_LeftSide;
    if (m_Behavior->GoToPosition(target.x, target.y)) m_State = StateType::Walking;
}

void Npc::ShowGiftBubble() {
    BubbleTextManager* bubbles = BubbleTextManager::Instance().Get();
    // Without a reward to offer it talks instead, and m_IsGift is left set, so the gift remains
    // due.
    if (!bubbles || !m_Item || m_Item->rewards.empty()) {
        ShowTextBubble();
        return;
    }
    // Drawn once and captured by the callback, so that the player receives the very reward that
    // the panel shows.
    const NKind reward = Service<Random>().Pick(m_Item->rewards);
    BubbleText& bubble = bubbles->CreateBubble();
    bubble.options = BubbleText::TAPCLOSE_SELF | BubbleText::AUTOUPDATE_POSITION;
    bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
    bubble.SetContent(&MakeGiftPanel(bubble.GetNode(), reward));
    const Handle<Npc> self(*this);
    bubble.didHide = [self, reward](BubbleText&) {
        if (self) self->CollectGift(reward);
    };
    m_BubbleText = bubble;
    m_GiftShown = true;
    bubble.Show(GetNode(), kGiftOffset, 0, 0);
}

void Npc::CollectGift(const NKind& reward) {
    if (FadeAway* floating = FadeAway::Instance().Get()) {
        FloatFrom from;
        if (Camera* camera = Camera::Main())
            from.position = camera->WorldToScreen(Vec2(GetNode().WorldPosition()));
        floating->Resource(reward, false, from);
    }
    if (Player::HasInstance()) Player::Instance()->AddResources(reward, Visualize::No);
    // The period starts anew on collection, not when the bubble opens, so a gift left hanging
    // costs the player nothing.
    if (m_Item) GiftClock::Stamp(m_Item->kind);
    // Must be tested before the flag is cleared below.
    if (m_IsGift) m_State = StateType::Go;
    m_BubbleText = nullptr;
    m_GiftShown = false;
    m_IsGift = false;
}

void Npc::ShowTextBubble() {
    BubbleTextManager* bubbles = BubbleTextManager::Instance().Get();
    if (!bubbles) {
        ApplyIdle();
        return;
    }
    BubbleText& bubble = bubbles->CreateBubble();
    bubble.SetText(Lang::GetString(m_TalkKind + std::to_string(m_TalkIndex + 1)));
    SetTalkIndex(m_TalkIndex + 1);
    bubble.options = BubbleText::TAPCLOSE_SELF;
    bubble.SetArrowMode(BubbleText::ArrowMode::BOTTOM);
    const Handle<Npc> self(*this);
    // Set on willHide, unlike the gift's didHide: the handle is let go as the hiding begins, so a
    // tap from then on starts a new talk.
    bubble.willHide = [self](BubbleText&) {
        if (!self) return;
        self->m_BubbleText = nullptr;
        self->ApplyIdle();
    };
    m_BubbleText = bubble;
    bubble.Show(GetNode(), kTalkOffset, 0, kTalkSeconds);
}

}  // namespace quoffles
