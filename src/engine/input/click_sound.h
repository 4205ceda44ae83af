#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/object.h"

namespace quoffles {

/// The one source of the sound that a click on the interface makes. A Service that the host starts.
class ClickSound : public Object {
public:
    /// Throws when the sound is not among the assets.
    ClickSound();

private:
    AudioSource m_Source{AudioGroup::Effects};
};

}  // namespace quoffles
