#pragma once

#include <optional>
#include <string_view>

#include "board/animation/frame_animation.h"

namespace quoffles {

/// What the art says about each kind of board object: its clips and its footprint. A Service.
class ImportLevelData {
public:
    struct KindArt {
        AnimationSetPtr animations;
        std::optional<Vec2i> size;  ///< In cells. Sets that never stand alone, such as crops, have none.
    };
    using Kinds = std::map<std::string, KindArt, std::less<>>;

    /// Reads the baked libraries. Throws AssetError when one is damaged.
    ImportLevelData();
    explicit ImportLevelData(Kinds kinds) : m_Kinds(std::move(kinds)) {}

    /// Null for a kind without art.
    AnimationSetPtr GetAnimations(std::string_view kind) const {
        const auto found = m_Kinds.find(kind);
        return found == m_Kinds.end() ? nullptr : found->second.animations;
    }

    std::optional<Vec2i> GetSize(std::string_view kind) const {
        const auto found = m_Kinds.find(kind);
        return found == m_Kinds.end() ? std::nullopt : found->second.size;
    }

    const Kinds& All() const { return m_Kinds; }

private:
    Kinds m_Kinds;
};

}  // namespace quoffles
