#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "features/travel/guest_visits.h"
#include "ui/kit/element.h"

namespace quoffles {

class Avatar3D;
class Label;
class Visual;

namespace Guests {

/// One slot of a guest house on the dialog's row of cards: a plus while it is free, a lock while the house's
/// level does not reach it, or the guest's hedgehog, dressed as theirs, with their comfort and level. A tap
/// on it says so to the dialog.
class GuestHouseDialog_GuestCard final : public Component {
public:
    /// The background of a card that holds a guest and is not chosen.
    static constexpr Color m_DeselectedCardColor{0.63f, 0.63f, 0.63f, 1};

    /// The card of slot `index`, which the dialog binds by its name "Card<index>".
    static ui::Element Template(int index);

    void SetEmpty();
    void SetLocked();
    void SetGuest(const quoffles::Guest& owner);
    /// Only a card with a guest looks chosen: white, with its hedgehog waving and then looking about.
    void SetSelected(bool selected);

    /// The guest shown; none on an empty or a locked card.
    const std::optional<quoffles::Guest>& Guest() const { return m_Guest; }
    int Index() const { return m_Index; }

    Signal<GuestHouseDialog_GuestCard&> evClicked;

    // The parts that the template binds.
    Handle<Visual> m_BackgroundImage;
    Handle<Node> m_AvatarImage;
    Handle<Node> m_Comfort;
    Handle<Node> m_Level;
    Handle<Label> m_ComfortText;
    Handle<Label> m_LevelText;
    Handle<Node> m_PlusIcon;
    Handle<Node> m_LockIcon;
    /// The arrow under the chosen card, which points at the contents below; the dialog shows it.
    Handle<Node> m_Arrow;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowFace(bool guest, bool plus, bool lock);

    Handle<Avatar3D> m_Avatar3D;
    std::optional<quoffles::Guest> m_Guest;
    int m_Index = 0;
};

}  // namespace Guests
}  // namespace quoffles
