#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "ui/kit/element.h"

namespace quoffles {

/// What the trader's speech bubble holds: a basket of goods and a word, on the rare background for a rare
/// trade.
class TravelOfferBubble final : public Component {
public:
    static ui::Element Template();

    /// The rare background shown and the default one hidden, or the reverse.
    void SetRareBackground(bool rare);
    bool IsRare() const { return m_RareBackground && m_RareBackground->GetNode().IsActiveSelf(); }

    Handle<Image> m_DefaultBackground;
    Handle<Image> m_RareBackground;

private:
    void Wake() override;
    /// A bubble is filled while it is still hidden, before its content wakes.
    void FindParts();
};

}  // namespace quoffles
