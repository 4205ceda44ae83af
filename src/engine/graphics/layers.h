#pragma once

#include <cstdint>
#include <initializer_list>

namespace quoffles {

/// One of 32 classes of things, by which cameras and hit queries choose. The game names its own:
/// `constexpr Layer kTallObjects{8};`
enum class Layer : std::uint8_t { Default = 0 };

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : m_Bits(Bit(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) m_Bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Has(Layer layer) const { return (m_Bits & Bit(layer)) != 0; }

    constexpr LayerMask operator~() const {
        LayerMask others;
        others.m_Bits = ~m_Bits;
        return others;
    }

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << (static_cast<unsigned>(layer) % 32); }

    std::uint32_t m_Bits = 0;
};

}  // namespace quoffles
