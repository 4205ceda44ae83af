#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "engine/runtime/time.h"

namespace quoffles {

struct Tween::State {
    Object::Pulse owner;
    Motion motion;
    Motion::Step step;
    Promise<> finished;
    double elapsed = 0;
    bool paused = false;
    bool stepping = false;

    bool IsAlive() const { return *owner && finished.GetTask().IsRunning(); }
    void Kill() const { finished.GetTask().Cancel(); }

    void GoTo(double seconds) {
        elapsed = seconds;
        // Completed from inside its own motion: the running step is left to end, and the next one jumps.
        if (std::exchange(stepping, true)) return;
        const bool atEnd = Time::HasReached(elapsed, motion.Duration());
        try {
            if (!step) step = motion.Begin([this] { return IsAlive(); });
            step(atEnd ? motion.Duration() : elapsed);
        } catch (...) {
            Kill();
            Log::Uncaught(std::current_exception());
        }
        stepping = false;
        if (atEnd) finished.Resolve();
    }
};

class Tween::Player : public Object {
public:
    Player() { Engine::Current().On(Phase::Animation).Connect(*this, &Player::Advance); }
    ~Player() override {
        for (const auto& tween : m_Tweens) tween->Kill();
    }

    void Add(std::shared_ptr<State> tween) { m_Tweens.push_back(std::move(tween)); }

    void KillAll(const Object& owner) const {
        const Pulse pulse = owner.GetPulse();
        for (const auto& tween : m_Tweens) {
            if (tween->owner == pulse) tween->Kill();
        }
    }

private:
    void Advance() {
        // By index: a motion may play further tweens, which begin in the next frame.
        for (std::size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
            State& tween = *m_Tweens[i];
            if (tween.IsAlive() && !tween.paused) tween.GoTo(tween.elapsed + Time::Delta());
            if (!*tween.owner) tween.Kill();
        }
        DropEnded();
    }

    void DropEnded() {
        const auto ended = [](const auto& tween) { return tween->finished.GetTask().IsDone(); };
        if (std::ranges::none_of(m_Tweens, ended)) return;
        // What a motion captured may play or kill tweens as it is freed, so free it with the list whole.
        const auto keep = m_Tweens;
        std::erase_if(m_Tweens, ended);
    }

    std::vector<std::shared_ptr<State>> m_Tweens;
};

Tween Tween::Play(const Object& owner, Motion motion) {
    Tween tween;
    tween.m_State = std::make_shared<State>(owner.GetPulse(), std::move(motion));
    Service<Player>().Add(tween.m_State);
    return tween;
}

void Tween::KillAll(const Object& owner) {
    if (const Player* player = FindService<Player>()) player->KillAll(owner);
}

bool Tween::IsAlive() const {
    return m_State && m_State->IsAlive();
}

void Tween::SetPaused(bool paused) const {
    if (m_State) m_State->paused = paused;
}

void Tween::Kill() const {
    if (m_State) m_State->Kill();
}

void Tween::Complete() const {
    if (!IsAlive()) return;
    const auto state = m_State;  // A call in the motion may assign to this Tween.
    if (std::isinf(state->motion.Duration())) return state->Kill();
    state->paused = false;
    state->GoTo(state->motion.Duration());
}

StartedTask<> Tween::Finished() const {
    if (m_State) return m_State->finished.GetTask();
    const Promise<> nothing;
    nothing.Resolve();
    return nothing.GetTask();
}

}  // namespace quoffles
