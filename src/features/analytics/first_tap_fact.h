#pragma once

#include <string_view>

#include "engine/base/object.h"
#include "play/camera/camera_ports.h"

namespace quoffles {

class Node;

namespace Analytics {

/// The install's very first tap, reported once as a fact of what it hit: the hedgehog, a gift box, a ripe
/// seedbed, another object, the bare board, a speech bubble, the quest list or another part of the interface.
/// A Service, made at launch: it provides FirstTapFacts to the board camera and hears the interface's clicks.
class FirstTapFact final : public Object, public FirstTapFacts {
public:
    /// A preference of the device, set with the first tap's report.
    static constexpr std::string_view kFirstTapHandled = "kFirstTapHandled";

    FirstTapFact();

    void HandleTapOnHedgehog();
    /// `obj` is the object whose cell was tapped, or null.
    void HandleTapOnBoardObject(const BoardObject* obj);
    /// Every click of the interface. A click that reaches the board is the camera's to report.
    void HadleTapOnUI(Node& obj);

    /// The fact of a tap on the board, by the object in its cell.
    static std::string_view BoardObjectFact(const BoardObject* obj);
    /// The fact of a click of the interface, by what it reached.
    static std::string_view InterfaceFact(const Node& obj);

    // ---- FirstTapFacts
    bool FirstTapHandled() const override { return m_FirstTapHandled; }
    void HandleTapOnBoard(Node& hit, BoardObject* inCell) override;

private:
    void ReportFact(std::string_view fact);

    bool m_FirstTapHandled = false;
};

}  // namespace Analytics

}  // namespace quoffles
