#pragma once

#include <string>

namespace quoffles {

/// A tool as the hedgehog works with it. It counts its uses toward a free step for as long as the game runs.
class HandTool {
public:
    static constexpr char AXE[] = "axe";
    static constexpr char HAMMER[] = "hammer";
    static constexpr char SHOVEL[] = "shovel";
    static constexpr char PICKAXE[] = "pickaxe";
    static constexpr char BASKET[] = "basket";
    static constexpr char FISHING_ROD[] = "fishing_rod";
    static constexpr char PAN[] = "pan";

    /// Bare paws: no kind, no icon and no free steps.
    HandTool() = default;
    HandTool(std::string kind, std::string icon, bool supertool, int period)
        : m_Kind(std::move(kind)), m_IconName(std::move(icon)), m_IsSupertool(supertool), m_Period(period) {}

    bool IsNullTool() const { return m_Kind.empty(); }
    const std::string& Kind() const { return m_Kind; }
    const std::string& IconName() const { return m_IconName; }
    /// It finishes a whole job in one go, and is used up by it.
    bool IsSupertool() const { return m_IsSupertool; }
    /// Every this many uses give a free step; 0 for never.
    int Period() const { return m_Period; }

    /// Whether the next use comes with a free step.
    bool DoubleNextAction() const { return CountsUses() && m_UsageCount + 1 == m_Period; }
    void IncrementUsageCount() {
        if (CountsUses()) m_UsageCount = (m_UsageCount + 1) % m_Period;
    }

private:
    bool CountsUses() const { return !m_IsSupertool && m_Period > 0; }

    std::string m_Kind;
    std::string m_IconName;
    bool m_IsSupertool = false;
    int m_Period = 0;
    int m_UsageCount = 0;
};

}  // namespace quoffles
