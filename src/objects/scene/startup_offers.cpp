/*
 * Keeps at most one offer source per stage, in a slot indexed by the stage's number.
 */
#include "objects/scene/startup_offers.h"

#include <stdexcept>

namespace quoffles {

void StartupOfferSources::Join(StartupOfferStage stage, StartupOfferSource source) {
    // Both checks come before the slot is touched, so a refused source leaves the earlier one in
    // place, and whatever Find() returns has a callable tryShowNew.
    if (source.name.empty()) throw std::invalid_argument("A start-up offer source needs a name");
    if (!source.tryShowNew)
        throw std::invalid_argument("The start-up offer source " + source.name + " shows nothing");
    m_Sources.at(static_cast<std::size_t>(stage)) = std::move(source);
}

const StartupOfferSource* StartupOfferSources::Find(StartupOfferStage stage) const {
    const auto& source = m_Sources.at(static_cast<std::size_t>(stage));
    return source ? &*source : nullptr;
}

}  // namespace quoffles
