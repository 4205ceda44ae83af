#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace quoffles {

class HedgehogTravel;

/// The drawn map of the neighbourhood, filling its box whatever the screen's shape: the home valley in the
/// middle with the hedgehog beside it, the neighbours' valleys around, the road between them and the sea
/// at the rim. Clouds drift over it, the flags wave and the pins over the valleys bob. All that moves
/// follows the frame clock alone.
class TravelMapPicture final : public Widget {
public:
    /// Adds one over all of `parent`'s box.
    static TravelMapPicture& AddTo(Node& parent);

    HedgehogTravel& Hedgehog() const { return *m_Hedgehog; }

private:
    void Build();
    void Compose();
    void Animate() const;

    void OnEnable() override;
    void OnResized() override { Compose(); }
    void Update() override { Animate(); }

    Handle<Node> m_Land;
    std::vector<Handle<Node>> m_Clouds;
    std::vector<Handle<Node>> m_Waves;
    std::vector<Handle<Node>> m_Flags;
    std::vector<Handle<Node>> m_Pins;
    Handle<Node> m_Boat;
    Handle<HedgehogTravel> m_Hedgehog;
    float m_Scale = 1;
};

}  // namespace quoffles
