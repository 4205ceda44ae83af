/*
 * Keeps the HUD's column of quests: a list of elements, top first, of which the first five are
 * switched on, and a button that counts them all. The list decides order, visibility and slots and
 * writes each slot into LinePosition; an element's Show sets marks, text and a timer, and its
 * Update does the moving frame by frame. When the list changes, visibility is settled before
 * positions, because slots go only to elements that are switched on. Handles go empty when their
 * object is destroyed, so methods that dereference them without a check call Prune first.
 */
#include "quests/manager/quest_list.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "core/values/current_event.h"
#include "economy/views/nkind_view.h"
#include "engine/animation/motion.h"
#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "quests/book/quest_book_requests.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "quests/manager/quest_list_element_view.h"
#include "quests/manager/quest_reward_panel.h"
#include "ui/bubbles/bubble_text.h"
#include "ui/bubbles/bubble_text_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/element.h"
#include "ui/layout/keep_clear.h"
#include "ui/orientation/orientation_service.h"

namespace quoffles {

// ---- QuestListElement

void QuestListElement::AssingTask(Quests::Quest& task) {
    // The quest is kept as a bare pointer, and Show, OnClick and quest() dereference it unchecked,
    // so this has to run before any of them. Update alone does nothing while it is null.
    GetNode().SetName(task.Name());
    m_Quest = &task;
    Images::GetImage(icon, task.Icon());
    background->SetSprite(QuestListElementFace(task.IsMain()));
    // A single deed to do has no progress to show once the quest has started: it stays in.
    if (!task.Targets().empty() && task.Targets().front().Count() == 1 && task.Started())
        showPosition = hidePosition;
    arrowLearn->SetActive(false);
    eventIcon->GetNode().SetActive(task.EventId() > 0);
    if (task.EventId() > 0) {
        if (const IGameEvent* event = CurrentEvent()) Images::GetImage(eventIcon, EventIconName(*event));
    }
}

// Switches the label alone, not the plate behind it: the "new" mark hangs on the same plate and
// must be able to show while the progress is hidden.
void QuestListElement::SetProgressShown(bool shown) {
    progress->GetNode().SetActive(shown);
}

void QuestListElement::ShowTargetProgress(const Quests::QuestTarget& target) {
    // The size tag is never closed, so it shrinks all that follows. With a count of 40 the slash
    // keeps the full size and only the 40 is small; with 250 the line breaks first and "/250" is
    // small.
    const char* separator = target.Count() < 100 ? "/<size=70%>" : "\n<size=70%>/";
    progress->SetText(
        fmt::format("{0}{1}{2}", target.FormattedProgress(), separator, target.FormattedCount()));
}

// Moves nothing itself: it picks the marks and the text and sets showTimer, which Update turns
// into a slide. The cases are tried in order: not started yet, one target, no targets, several
// targets.
void QuestListElement::Show(float time, const Quests::QuestTarget* target) {
    Quests::Quest& q = *m_Quest;
    // Infinity less a frame's time is still infinity, so Update never runs the timer out and the
    // element stays at showPosition.
    if (q.IsTutorial()) time = kForever;
    if (!q.IsAutoStart() && !q.Started()) {
        imageNew->SetActive(true);
        SetProgressShown(false);
        check->GetNode().SetActive(false);
        showTimer = time;
        return;
    }
    imageNew->SetActive(false);
    // Only the case of several targets sets this again. The check of a finished single target
    // therefore stays on the icon after the element has slid back.
    hideCheck = false;
    const std::vector<Quests::QuestTarget>& targets = q.Targets();
    // A target that is complete counts as done whatever it reads: a send target's items have gone.
    const auto done = [](const Quests::QuestTarget& t) { return t.Complete() || t.Progress() == t.Count(); };
    if (targets.size() == 1) {
        const Quests::QuestTarget& t = targets.front();
        SetProgressShown(true);
        // Returns without touching showTimer: completing the only target does not bring the
        // element out, and time left from an earlier Show simply runs on.
        if (done(t)) {
            progress->SetText("100%");
            check->GetNode().SetActive(true);
            return;
        }
        check->GetNode().SetActive(false);
        if (t.Count() > 1) {
            ShowTargetProgress(t);
        } else {
            SetProgressShown(false);
        }
        showTimer = time;
        return;
    }
    if (targets.empty()) {
        progress->SetText("");
        return;
    }
    showTimer = time;
    const bool all = std::ranges::all_of(targets, done);
    // While the target that moved on is still unfinished its own count is shown; once it is done,
    // or when none is given, the percentage of the whole quest takes its place.
    if (target && !all && !done(*target)) {
        check->GetNode().SetActive(false);
        SetProgressShown(true);
        ShowTargetProgress(*target);
        return;
    }
    const float n = static_cast<float>(targets.size());
    float sum = 0;
    for (const Quests::QuestTarget& t : targets) {
        // Every target weighs the same, whatever its count. Targets at 3 of 4 and 1 of 2 give
        // 0.375 + 0.25 = 0.625, and the 62.5 is rounded to 62. A count of 0 adds nothing, which
        // avoids dividing by it.
        const float reached = done(t) ? static_cast<float>(t.Count()) : static_cast<float>(t.Progress());
        if (t.Count() != 0) sum += reached / static_cast<float>(t.Count()) / n;
    }
    // Halves go to the even neighbour.
    const int percent = static_cast<int>(std::nearbyint(sum * 100.0f));
    progress->SetText(fmt::format("{0}%", percent));
    SetProgressShown(!all);
    // With several targets the check only flashes: it comes on when a target has just been
    // finished, and hideCheck has Update switch it off once the element is back in.
    check->GetNode().SetActive(target != nullptr);
    hideCheck = true;
}

void QuestListElement::Update() {
    if (!m_Quest) return;
    Box& box = GetNode().Require<Box>();
    Vec2 position = box.AnchoredPosition();
    const float d = Time::Delta();
    // Stops exactly on the goal instead of stepping past it, so the position can be compared with
    // hidePosition by plain equality below.
    const auto toward = [](float from, float to, float step) {
        return from < to ? std::min(from + step, to) : std::max(from - step, to);
    };
    // The time includes the way out. For 0.6 seconds, the 228 units from -126 to -354 take about
    // 0.46 at 500 a second, which leaves about 0.14 standing still; the way back at 300 takes
    // 0.76.
    if (showTimer > 0) {
        showTimer -= d;
        position.x = toward(position.x, showPosition, kShowSpeed * d);
        if (static_cast<int>(position.x) == static_cast<int>(showPosition) && m_Quest->IsTutorial() &&
            !arrowLearn->IsActiveSelf() && !clicked)
            ShowLearnArrow();
    } else {
        position.x = toward(position.x, hidePosition, kHideSpeed * d);
        if (position.x == hidePosition) {
            SetProgressShown(false);
            if (hideCheck) check->GetNode().SetActive(false);
        }
    }
    // Runs whatever the timer says, so elements glide to a new slot whenever UpdatePosition
    // changes LinePosition.
    position.y = toward(position.y, LinePosition, kShowSpeed * d);
    box.SetAnchoredPosition(position);
}

void QuestListElement::OnClick() {
    // Keeps Update from putting the learn arrow up again after the tap.
    clicked = true;
    if (m_Quest->Started()) {
        DialogManager::Open(ShowQuestBookDialog{m_Quest->Name()});
        arrowLearn->SetActive(false);
    } else if (QuestEngine::HasInstance()) {
        QuestEngine::Instance()->StartQuest(m_Quest->Name());
    }
    // Comes last so that the marks are chosen from the quest's state after StartQuest has been
    // called.
    Show(3, nullptr);
}

// A bubble here is what marks an element as carrying a reward: the layout, the free slot, the
// drawing order and the length of the hiding slide all ask for it.
BubbleText* QuestListElement::GetBubbleRT() const {
    return m_BubbleText.Get();
}

void QuestListElement::SetBubbleText(BubbleText* bubble) {
    m_BubbleText = bubble;
}

// ---- QuestList

QuestList& QuestList::AddTo(Node& parent) {
    Node& node = parent.AddChild("QuestList");
    // Its origin is the right edge: under the HUD's strip upright, halfway down on its side.
    node.Add<Box>();
    QuestList& list = node.Add<QuestList>();
    Node& container = node.AddChild("Elements");
    container.Add<Box>().Stretch();
    list.m_Container = container;
    // Has to be set before the first UpdatePosition, which spaces the slots by it.
    list.elementStep = kQuestListStep;
    Node& all = BuildAllQuestsElement(container, list);
    list.m_AllQuests = all;
    list.m_AllQuestsCount = ui::Element::Below(all, "Count").Require<Label>();
    list.UpdateAllQuestsElement();
    list.UpdatePosition();
    return list;
}

void QuestList::Wake() {
    UpdateAllQuestsElement();
}

void QuestList::OnEnable() {
    if (OrientationService::HasInstance()) {
        OrientationService::Instance()->evOrientationChanged.Connect(*this, [this] { UpdatePosition(); });
    } else {
        Log::Error("no instance of OrientationService, this={0}", ToString());
    }
    // A turn of the screen while the list was disabled went unheard, so the layout is brought up
    // to date here.
    UpdatePosition();
}

void QuestList::OnDisable() {
    if (OrientationService::HasInstance())
        OrientationService::Instance()->evOrientationChanged.Disconnect(*this);
}

void QuestList::Prune() {
    std::erase_if(m_Elements, [](const Handle<QuestListElement>& element) { return !element; });
}

// Compares addresses, while Add compares names. It checks the handles itself and so needs no
// Prune.
QuestListElement* QuestList::Find(const Quests::Quest& quest) const {
    for (const Handle<QuestListElement>& element : m_Elements)
        if (element && &element->quest() == &quest) return element.Get();
    return nullptr;
}

void QuestList::Hide() {
    // Only the first of nested hides slides. Hide, Hide, Show, Show takes the counter through 1,
    // 2, 1, 0, and the column returns at the last. A Show without a Hide is ignored and cannot
    // drive the counter below 0.
    if (m_HideCounter == 0) SlideTo(CalcHidePosX());
    ++m_HideCounter;
}

void QuestList::Show() {
    if (m_HideCounter <= 0) return;
    if (--m_HideCounter == 0) SlideTo(0);
}

void QuestList::SlideTo(float x) {
    // Two tweens must not write the same x. The new one starts from where the column stands now,
    // so turning back halfway makes no jump.
    m_Slide.Kill();
    Box& box = GetNode().Require<Box>();
    const float from = box.AnchoredPosition().x;
    m_Slide =
        Tween::Play(*this, Motion::Between<float>(from, x, kSlideSeconds, Ease::OutQuad, [this](float value) {
            GetNode().Require<Box>().SetAnchoredX(std::round(value));
        }));
}

// The column's own width is enough unless a reward bubble reaches out to the left of it; then the
// slide grows by that overhang and 50 units more.
float QuestList::CalcHidePosX() const {
    const Box& box = GetNode().Require<Box>();
    const float w = box.SizeDelta().x;
    std::optional<float> smallest;
    for (const Handle<QuestListElement>& element : m_Elements) {
        BubbleText* bubble = element ? element->GetBubbleRT() : nullptr;
        if (!bubble) continue;
        const float x = bubble->GetNode().Require<Box>().WorldRect().min.x;
        smallest = smallest ? std::min(*smallest, x) : x;
    }
    if (!smallest) return w;
    // World rectangles are in the screen's pixels; the slide is in the list's own units.
    const Rect world = box.WorldRect();
    // With the column's left edge at pixel 1000, a bubble's at 700 and 0.5 pixels to a unit, extra
    // is 300 / 0.5 + 50 = 650. A column without width counts as one pixel to a unit, to avoid
    // dividing by 0.
    const float perUnit = box.Width() > 0 ? world.Size().x / box.Width() : 1.0f;
    const float extra = (world.min.x - *smallest) / perUnit + 50;
    return std::max(w, w + extra);
}

void QuestList::UpdatePosition() {
    Prune();
    if (!m_AllQuests) return;  // Not built yet.
    const auto& orientation = OrientationService::Instance();
    const bool horizontal = orientation && orientation->IsHorizontal();
    float step = elementStep;
    float base = 0;
    if (horizontal) {
        // Steps of 124 shrink to 111.6. Three elements without the button give a base of 111.6 *
        // 0.5 * 2 + 50 = 161.6 and slots at 161.6, 50 and -61.6, centred on 50.
        step = elementStep * 0.9f;
        const auto n = static_cast<float>(std::ranges::count_if(
            m_Elements, [](const Handle<QuestListElement>& e) { return e->GetNode().IsActiveSelf(); }));
        base = step * 0.5f * (n + (isAllQuestsElementVisible ? 1.0f : 0.0f) - 1) + 50;
        // On its side the column is centred, so a new element would shift a reward's bubble as well: the
        // element that carries it stays where it was, and the column grows downwards until it is taken.
        if (m_LaidOnItsSide) {
            int index = 0;
            for (const Handle<QuestListElement>& element : m_Elements) {
                if (!element->GetNode().IsActiveSelf()) continue;
                if (element->GetBubbleRT()) {
                    // Solves the slot formula below for the base. An element alone with its bubble
                    // stands at 50; when a second comes, centring would lift it to 105.8, but the
                    // base stays 50 and the newcomer gets -61.6.
                    base = element->LinePosition + step * static_cast<float>(index);
                    break;
                }
                ++index;
            }
        }
    }
    // Remembered for the next call: slots laid out upright say nothing about where a bubble should
    // stay once the screen is on its side.
    m_LaidOnItsSide = horizontal;
    int i = 0;
    for (const Handle<QuestListElement>& element : m_Elements) {
        if (!element->GetNode().IsActiveSelf()) continue;
        element->LinePosition = base - step * static_cast<float>(i++);
    }
    // The slot after five elements; the 5 has to agree with MAX_ELTS. The button is only out when
    // there are more quests than that, so the slots above it are taken.
    m_AllQuests->Require<Box>().SetAnchoredY(base - 5 * step);
    // Leaves the column's x as it is, because that belongs to the hiding slide.
    PlaceQuestList(GetNode().Require<Box>(), horizontal,
                   horizontal && orientation ? orientation->SafeArea().min.y : 0.0f);
}

// Callers run UpdatePosition afterwards, as both the set of active elements and
// isAllQuestsElementVisible enter into the slots.
void QuestList::UpdateElementsVisibility() {
    Prune();
    if (!m_AllQuests) return;
    int v = 0;
    for (const Handle<QuestListElement>& element : m_Elements) {
        const bool shown = v < MAX_ELTS;
        element->GetNode().SetActive(shown);
        if (shown) ++v;
    }
    const bool more = v < static_cast<int>(m_Elements.size());
    // An earlier slide out ends by switching the button off; left running, it could do so after
    // the button is wanted again.
    m_AllQuestsSlide.Kill();
    Box& box = m_AllQuests->Require<Box>();
    // Out of the screen it is switched off, so that nothing can tap it there.
    if (more) m_AllQuests->SetActive(true);
    const auto slide = [this](float value) { m_AllQuests->Require<Box>().SetAnchoredX(std::round(value)); };
    m_AllQuestsSlide = Tween::Play(
        *this,
        Motion::Sequence({Motion::Between<float>(box.AnchoredPosition().x, more ? kAllQuestsShownX : 0.0f,
                                                 kAllQuestsSlideSeconds, Ease::OutQuad, slide),
                          Motion::Call([this, more] {
                              if (!more) m_AllQuests->SetActive(false);
                          })}));
    // Set at once, not when the slide ends, since the layout that follows reads it.
    isAllQuestsElementVisible = more;
}

void QuestList::UpdateAllQuestsElement() {
    Prune();
    if (m_AllQuestsCount) m_AllQuestsCount->SetText(std::to_string(m_Elements.size()));
}

QuestListElement& QuestList::Add(Quests::Quest& quest, bool loaded, bool moveup) {
    Prune();
    for (auto it = m_Elements.begin(); it != m_Elements.end(); ++it) {
        if ((*it)->quest().Name() != quest.Name()) continue;
        QuestListElement& element = **it;
        // A quest that is already listed is returned as it is, unless it has just been presented.
        // Even then it changes its place only if it was beyond the five shown.
        if (moveup) {
            if (!element.GetNode().IsActiveSelf()) MoveElementUp(it);
            element.Show(2, nullptr);
        }
        return element;
    }
    QuestListElement& element = BuildQuestListElement(*m_Container);
    // Binding comes before Show, which reads the quest. The element starts slid back, and Show
    // lets Update bring it out: for 2 seconds, or without end if the quest has not started.
    element.AssingTask(quest);
    element.GetNode().Require<Box>().SetAnchoredX(element.hidePosition);
    element.Show(quest.Started() ? 2 : QuestListElement::kForever, nullptr);
    m_Elements.insert(FirstFreeSlot(), element);
    UpdateElementsVisibility();
    UpdatePosition();
    // A new element comes in at its slot rather than sliding down the column to it.
    element.GetNode().Require<Box>().SetAnchoredY(element.LinePosition);
    UpdateAllQuestsElement();
    if (loaded) element.icon->SetAlpha(1);
    // The new node shares its parent with the elements that carry bubbles, so their place at the
    // end is restored.
    RaiseRewardBubbles();
    return element;
}

void QuestList::RaiseRewardBubbles() {
    // The bubble is taller than a line of the column: it is drawn over the elements beside it, and takes
    // the taps there, or one that slides out to show its progress would cover its "Take".
    for (const Handle<QuestListElement>& element : m_Elements) {
        if (!element || !element->GetBubbleRT()) continue;
        Node& node = element->GetNode();
        if (Node* parent = node.Parent()) node.SetSiblingIndex(parent->ChildCount());
    }
}

std::list<Handle<QuestListElement>>::iterator QuestList::FirstFreeSlot() {
    // A reward's bubble keeps its place: what comes in goes below the last one, rather than pushing its
    // "Take" down the column from under the player's finger.
    auto slot = m_Elements.begin();
    // The last carrier decides. In A, B, C with a bubble on B the slot is C, and inserting there
    // puts the newcomer between B and C; without bubbles it is the top.
    for (auto it = m_Elements.begin(); it != m_Elements.end(); ++it)
        if ((*it)->GetBubbleRT()) slot = std::next(it);
    return slot;
}

void QuestList::MoveElementUp(std::list<Handle<QuestListElement>>::iterator node) {
    const auto slot = FirstFreeSlot();
    // Lifts only, never lowers: an element already at or above the slot stays. Splicing relinks
    // the entry, so iterators to it remain valid.
    if (slot != node && std::distance(m_Elements.begin(), node) > std::distance(m_Elements.begin(), slot))
        m_Elements.splice(slot, m_Elements, node);
    UpdateElementsVisibility();
    UpdatePosition();
}

void QuestList::UpdateElement(const Quests::Quest& quest, const Quests::QuestTarget* target) {
    QuestListElement* element = Find(quest);
    if (!element) return;
    const std::vector<Quests::QuestTarget>& targets = quest.Targets();
    // A complete target counts as done whatever it reads, as in the element.
    const bool firstDone =
        !targets.empty() && targets.front().Count() > 0 &&
        (targets.front().Complete() || targets.front().Progress() == targets.front().Count());
    element->Show(firstDone ? 0.6f : 1.0f, target);
}

// A quest without an element is ignored, so removing twice does no harm. Afterwards the sixth
// quest, if there is one, moves up into view.
void QuestList::Remove(const Quests::Quest& quest) {
    Prune();
    const auto found = std::ranges::find_if(
        m_Elements, [&quest](const Handle<QuestListElement>& e) { return &e->quest() == &quest; });
    if (found == m_Elements.end()) return;
    (*found)->GetNode().Destroy();
    m_Elements.erase(found);
    UpdateElementsVisibility();
    UpdatePosition();
    UpdateAllQuestsElement();
}

void QuestList::WaitForReward(Quests::Quest& quest, std::function<void(Quests::Quest&)> onRewardClick) {
    QuestListElement* element = Find(quest);
    if (!element) {
        Add(quest, true, false);
        element = Find(quest);
    }
    if (!element->GetNode().IsActiveSelf()) element->GetNode().SetActive(true);
    UpdateElementsVisibility();
    UpdatePosition();

    if (!BubbleTextManager::HasInstance()) {
        Log::Error("null {0}, this={1}", "BubbleTextManager", ToString());
        return;
    }
    Node& content = QuestRewardPanel::Build().AddTo(GetNode());
    QuestRewardPanel& panel = content.Require<QuestRewardPanel>();
    panel.nkindPanel->Add(quest.GetReward(CurrentEvent()));

    BubbleText& bubble = BubbleTextManager::Instance()->CreateBubble();
    bubble.SetArrowMode(BubbleText::ArrowMode::RIGHT);
    bubble.SetContent(&content);
    bubble.options |= BubbleText::IN_INTERFACE;
    // As a child of the element the bubble follows its slides and its changes of slot.
    bubble.GetNode().SetParent(element->GetNode());
    bubble.GetNode().Require<Box>().SetIgnoresLayout(true);
    bubble.GetNode().Add<KeepClear>();
    // Must precede RaiseRewardBubbles, which finds the carriers by their bubbles.
    element->SetBubbleText(&bubble);
    RaiseRewardBubbles();

    // The click comes later, so the bubble is held by a handle and checked; the quest is held by
    // reference and must still exist then. The bubble is hidden before the callback, which may
    // remove the element it hangs on.
    Handle<BubbleText> shown = bubble;
    panel.getRewardButton->evClicked.Connect(bubble, [shown, &quest, onRewardClick] {
        if (shown) shown->Hide(false, true);
        if (onRewardClick) onRewardClick(quest);
    });
    const Box& box = element->GetNode().Require<Box>();
    // The arrow's point lies 20 units left of the element's left edge, at half its height, and is
    // then taken from the element's space to the world's.
    const Vec2 local(box.LocalRect().min.x - 20, box.LocalRect().Center().y);
    bubble.Show(Vec3(element->GetNode().LocalToWorld().Apply(local), 0), 0, 0);
}

void QuestList::OnAllQuestsElementClick() {
    DialogManager::Open(ShowQuestsDialog{});
}

}  // namespace quoffles
