/*
 * Fetches the clip once and connects to the PointerDispatcher, so that an audible click plays it
 * on the one source.
 */
#include "engine/input/click_sound.h"

#include "engine/assets/assets.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/runtime/service.h"

namespace quoffles {

ClickSound::ClickSound() {
    const AudioClipPtr clip = Service<Assets>().GetClip("SFX/button_click");
    Service<PointerDispatcher>().evAudibleClick.Connect(*this, [this, clip] { m_Source.PlayOneShot(clip); });
}

}  // namespace quoffles
