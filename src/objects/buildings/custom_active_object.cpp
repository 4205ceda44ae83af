/*
 * An active object that leaves its look, tap and hints to a delegate it owns. Setting the delegate
 * makes it dress the object at once; without one, a tap does nothing and the hints are empty.
 */
#include "objects/buildings/custom_active_object.h"

#include <stdexcept>

#include "board/animation/animation_timeline.h"
#include "engine/scene/node.h"

namespace quoffles {

void CustomActiveObject::SetObjectDelegate(std::unique_ptr<ICustomActiveObjectDelegate> objectDelegate) {
    // Marked before the null check, so taking the delegate away refreshes the collider too.
    SetDirty(DirtyFlags::COLLIDER);
    m_ObjectDelegate = std::move(objectDelegate);
    if (!m_ObjectDelegate) return;
    Node* layer = VisualLayer();
    // The timeline may be null here, so a delegate has to cope with that.
    m_ObjectDelegate->UpdateAppearance(layer ? layer->Get<VOAnimationTimeline>() : nullptr);
}

AnimationPtr CustomActiveObject::MainAnimation() const {
    Node* layer = VisualLayer();
    const VOAnimationTimeline* timeline = layer ? layer->Get<VOAnimationTimeline>() : nullptr;
    return timeline ? timeline->GetAnimationByAlias(C_MAIN) : nullptr;
}

void CustomActiveObject::Action() {
    if (m_ObjectDelegate) m_ObjectDelegate->Action();
}

std::string CustomActiveObject::GetHintTitle() const {
    return m_ObjectDelegate ? m_ObjectDelegate->GetHintTitle() : std::string();
}

std::string CustomActiveObject::GetHintDesc() const {
    return m_ObjectDelegate ? m_ObjectDelegate->GetHintDesc() : std::string();
}

std::vector<std::string> CustomActiveObject::GetHighlightedClips() const {
    return m_ObjectDelegate ? m_ObjectDelegate->GetHighlightedClips() : std::vector<std::string>();
}

std::shared_ptr<IActiveObjectTask> CustomActiveObject::CreateTask(const std::string& /*action*/,
                                                                  int /*done*/) {
    // Work on such an object goes through Action(); asking it for a task is a programming error.
    throw std::logic_error("CreateTask is not supposed to be excecuted on custom objects");
}

void CustomBuildingPartDelegate::UpdateAppearance(VOAnimationTimeline* timeline) {
    const AnimationPtr clip = timeline ? timeline->FindAnimation(m_Animname) : nullptr;
    if (!clip) return;
    CustomActiveObject& object = *m_CustomObject;
    // The number of frames decides the layers: one gives the main picture alone, two add a shadow,
    // three or more add the ground as well.
    if (clip->frames.size() > 1) object.SetShadow(m_Animname, -1);
    if (clip->frames.size() > 2) object.SetGround(m_Animname, 1);
    // On the part's own footprint, as the clips of every object stand.
    object.AddAnimation(m_Animname, ModeFlags::ALLOWREPLACE, BoardObject::C_MAIN);
}

}  // namespace quoffles
