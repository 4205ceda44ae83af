/*
 * Times clips by Time's real clock in place of playing them, so that a channel is over once its
 * clip's length has passed unpaused.
 */
#include <limits>

#include "engine/audio/audio_backend.h"
#include "engine/runtime/time.h"

namespace quoffles {
namespace {

class SilentChannel final : public AudioBackend::Channel {
public:
    explicit SilentChannel(double seconds) : m_Length(seconds) {}

    void SetGain(float) override {}
    void SetPaused(bool paused) override {
        // The time so far is added up under the old state before that changes, so repeating a call
        // does no harm. A 3 s clip paused after 2 s has 1 s left, however long the pause.
        m_Played = Played();
        m_Since = Time::RealNow();
        m_Paused = paused;
    }
    bool IsOver() const override { return Time::HasReached(Played(), m_Length); }

private:
    double Played() const { return m_Played + (m_Paused ? 0 : Time::RealNow() - m_Since); }

    double m_Length;
    double m_Played = 0;  ///< Up to m_Since.
    double m_Since = Time::RealNow();
    bool m_Paused = false;
};

class SilentBackend final : public AudioBackend {
    std::unique_ptr<Channel> Start(const AudioClipPtr& clip, Repeat repeat, float) override {
        constexpr double kEndless = std::numeric_limits<double>::infinity();
        return std::make_unique<SilentChannel>(repeat == Repeat::Forever ? kEndless : clip->seconds);
    }
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudio() {
    return std::make_unique<SilentBackend>();
}

}  // namespace quoffles
