/*
 * Keeps a gift box's contents, kick count and damage clip, and saves and restores them. Create
 * makes a box from a record whose kind decides its clips and kicks; OnCreate counts the step
 * clips, and ImplRestore then fills in the contents and, for a box already kicked, its task. That
 * task later calls NextStep after a kick and LastStep at the end. The damage shown is derived from
 * the assigned task's progress, so the task must be in place before NextStep is called.
 */
#include "objects/gifts/gift_box.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "board/objects/board_object_factory.h"
#include "objects/garbage/step_clips.h"
#include "objects/gifts/clothes.h"
#include "objects/gifts/gift_tasks.h"
#include "objects/tasks/task.h"
#include "sdk/lang/lang.h"
#include "ui/effects/fireworks.h"
#include "ui/sound/sound_proxy.h"

namespace quoffles {
namespace {

constexpr std::string_view kGiftFx = "GiftFx";

}  // namespace

void GiftBox::GiftBoxLevelObjectParams::Members(JsonMembers& m) {
    m("stamina", stamina);
    m("action", action);
    m("progress", progress);
    m("gift", gift);
    m("gifts", gifts);
    m("is_event", is_event);
}

GiftBox::BoxKind GiftBox::KindOf(std::string_view kind) {
    if (kind == kGiftBox) return {kGiftBox, 4};
    // The festival box borrows the ordinary box's clips and differs in taking 5 kicks.
    if (kind == kFestivalGiftBox) return {kGiftBox, 5};
    if (kind == kGiantGiftBox) return {kGiantGiftBox, 10};
    throw std::invalid_argument(fmt::format("No gift box is of the kind {}", kind));
}

GiftBox& GiftBox::Create(BoardObjectFactory& factory, LevelObjectPtr record) {
    // The kind has to be read before the record is moved into the factory on the next line.
    const BoxKind box = KindOf(std::string_view(record->kind));
    GiftBox& gift = factory.Create<GiftBox>(std::move(record), {0, 0}, std::nullopt, false, box.animations);
    gift.m_ActionsTotal = box.kicks;
    // The sparks of each kick and the burst of the last.
    gift.GetNode().AddChild(std::string(kGiftFx)).Add<FX::Fireworks>(FX::BerryBurst(), Vec3(0, 0.35f, 0));
    return gift;
}

GiftBox& GiftBox::CreateFestivalBox(BoardObjectFactory& factory, int x, int y, std::vector<NKind> contents,
                                    std::string id) {
    GiftBoxLevelObjectParams params;
    for (NKind& good : contents) params.gifts.push_back({std::move(good.kind), good.count});
    // The goods travel as saved parameters, so Gifts() of the new box stays empty until its
    // restore reads them.
    auto record = std::make_shared<LevelObject>(
        LevelObject::Create(kFestivalGiftBox, {x, y}, SerializeParams(ToJson(params)), false, std::move(id)));
    return Create(factory, std::move(record));
}

void RegisterGiftKinds(BoardObjectKinds& kinds) {
    kinds.Register("gb", [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
        return GiftBox::Create(factory, std::move(record));
    });
    kinds.Register("ct", [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
        return Clothes::Create(factory, std::move(record));
    });
}

AnimationPtr GiftBox::MainAnimation() const {
    return StepClips::Shown(*this);
}

std::vector<std::string> GiftBox::GetHighlightedClips() const {
    return StepClips::HighlightedClips();
}

void GiftBox::Action() {
    if (!AssignedTask()) {
        if (SoundProxy::HasInstance()) SoundProxy::Instance()->PlayRandomVoice("v_gift", 2);
    }
    ActiveObject::Action();
}

std::string GiftBox::GetHintTitle() const {
    return Lang::GetString(kGiftBox);
}

std::string GiftBox::GetHintDesc() const {
    return GetDefaultProgress("gift_box_status");
}

std::shared_ptr<IActiveObjectTask> GiftBox::CreateTask(const std::string& /*action*/, int done) {
    // The number of kicks comes from the box's kind; the saved stamina is written but not read
    // back.
    return std::make_shared<GiftBoxTask>(*this, m_ActionsTotal, done);
}

// ---- The damage clip

void GiftBox::OnCreate() {
    m_NumberStep = StepClips::Count(*this);
    m_Step = 0;
}

void GiftBox::ShowFireworks(bool atRoot) {
    // Found by the child name given in Create; a box without that child simply shows no fireworks.
    Node* fx = GetNode().Find(kGiftFx);
    FX::Fireworks* fireworks = fx ? fx->Get<FX::Fireworks>() : nullptr;
    if (!fireworks) return;
    if (atRoot) {
        fireworks->ShowAtRoot();
    } else {
        fireworks->Show();
    }
}

void GiftBox::NextStep() {
    const IActiveObjectTask* task = AssignedTask();
    if (!task || task->Complete()) {
        ShowFireworks(true);
        return;
    }
    const Progress progress = task->GetProgress();
    if (Restored()) ShowFireworks(false);
    const float share =
        progress.total > 0
            ? std::clamp(static_cast<float>(progress.done) / static_cast<float>(progress.total), 0.0f, 1.0f)
            : 0.0f;
    // With 4 clips and 1 of 4 kicks done, 0.25 * 3 + 1 = 1.75 is cut to 1, which UpdateStep shows
    // as "step2"; 3 of 4 kicks give 3.25, so 3 and "step4". An unfinished task keeps the share
    // below 1, so these 4 clips are never overrun.
    const int step = static_cast<int>(share * static_cast<float>(m_NumberStep - 1) + 1.0f);
    if (step != m_Step) {
        m_Step = step;
        UpdateStep();
    }
}

void GiftBox::UpdateStep() {
    // Whole cells back from the box's corner toward its middle.
    const Vec2i half = Size() / 2;
    // The halving is in whole numbers: a size of 3 by 3 gives 1 and so an offset of -0.9 on both
    // axes.
    const Vec2 offset(0.1f - static_cast<float>(half.x), 0.1f - static_cast<float>(half.y));
    StepClips::Show(*this, StepClips::Name(m_Step + 1), &offset);
}

void GiftBox::LastStep() {
    ShowFireworks(true);
}

// ---- Saving

Json GiftBox::GetLevelObjectParams() const {
    GiftBoxLevelObjectParams params;
    params.stamina = m_ActionsTotal;
    params.action = std::string(kSavedAction);
    const IActiveObjectTask* task = AssignedTask();
    // Without a task, or with a finished one, 0 is saved, and ImplRestore then makes no task.
    params.progress = task && !task->Complete() ? task->GetProgress().done : 0;
    params.gift = m_Gift;
    for (const NKind& good : m_Gifts) params.gifts.push_back({good.kind, good.count});
    params.is_event = m_IsEventBox;
    return ToJson(params);
}

void GiftBox::ImplRestore(const Json& params) {
    if (params.IsObject()) {
        const auto saved = ReadParams<GiftBoxLevelObjectParams>(params);
        // Cleared first, so that the saved goods replace what is there instead of adding to it.
        m_Gifts.clear();
        for (const auto& good : saved.gifts) m_Gifts.push_back({good.kind, good.count});
        m_Gift = saved.gift;
        m_IsEventBox = saved.is_event;
        if (saved.progress > 0) {
            AssignTask(std::dynamic_pointer_cast<IAssignableTask<ActiveObject>>(
                CreateTask(saved.action, saved.progress)));
            // NextStep reads the assigned task, so it comes after AssignTask. It picks the clip
            // itself, hence the return.
            NextStep();
            return;
        }
    }
    // Reached for a box not yet kicked and for parameters that are not an object. On a fresh box
    // m_Step is 0, so "step1" is shown.
    UpdateStep();
}

}  // namespace quoffles
