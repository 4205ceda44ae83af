#pragma once

#include <optional>

#include "engine/base/geometry.h"

// What the board camera drives but does not own. Each is a Port; without a provider that piece is absent.

namespace quoffles {

class BoardObject;
class Node;

/// The info hint over the selected object.
class BoardHintPanel {
public:
    virtual BoardObject* HintObject() const = 0;
    /// Null empties it.
    virtual void SetHintObject(BoardObject* obj) = 0;
    /// The view moved or zoomed.
    virtual void UpdateHintPanelPosition() = 0;
    virtual bool IsHintShown() const = 0;
    virtual void SetHintShown(bool shown) = 0;

protected:
    ~BoardHintPanel() = default;
};

/// The arrow at the screen's edge that points toward the hedgehog.
class HedgehogArrow {
public:
    virtual void SetArrowShown(bool shown) = 0;
    /// Where the hedgehog stands, in the world; none while there is no hedgehog.
    virtual std::optional<Vec2> HedgehogPosition() const = 0;

protected:
    ~HedgehogArrow() = default;
};

/// The pointer of the help-action control mode, which offers the next thing to do.
class HelpActionPointer {
public:
    virtual bool IsHelpShown() const = 0;
    virtual void ShowHelp() = 0;
    virtual void HideHelp() = 0;
    virtual void ResetSelectObject() = 0;
    /// The next time it offers something new, it comes near the last touch, if that lay far from it.
    virtual void CanUseCorrection() = 0;
    /// Its world position.
    virtual Vec2 HelpPosition() const = 0;
    /// Acts on the animal character that it points at; false when it points at none.
    virtual bool ActOnSelectedNpc() = 0;

protected:
    ~HelpActionPointer() = default;
};

/// The install's first tap on the board, for analytics.
class FirstTapFacts {
public:
    virtual bool FirstTapHandled() const = 0;
    /// `hit` is what the tap's point hit on the board; `inCell` the object whose cell it is, or null.
    virtual void HandleTapOnBoard(Node& hit, BoardObject* inCell) = 0;

protected:
    ~FirstTapFacts() = default;
};

/// Opens the dialog of a locked area that was tapped. Routed by the expansion dialogs.
struct ShowExpansionLockedDialog {
    int area = 0;
};

}  // namespace quoffles
