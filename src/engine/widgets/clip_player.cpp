#include "engine/widgets/clip_player.h"

#include "engine/animation/animator.h"

namespace quoffles {

void ClipPlayer::Play(const MovieClip& clip) {
    Stop();
    SetFrame(clip.frame);
    m_Scene = Content().AddChild("Clip", [&](Node& scene) {
        AnimationClip motion = clip.build(scene);
        // Else the scene would be seen unposed when this frame's animators have already run.
        motion.Show(0);
        scene.Add<Animator>().AddState("play", std::move(motion));
    });
}

void ClipPlayer::Stop() {
    if (m_Scene) m_Scene->DestroyNow();
}

}  // namespace quoffles
