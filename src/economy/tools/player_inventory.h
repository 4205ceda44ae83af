#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "core/data/production/tools.h"
#include "core/storage/istorage.h"
#include "economy/tools/hand_tool.h"

namespace quoffles {

/// Decides which tool serves an action. The player owns one level of each type, and any number of supertools.
/// There is one HandTool for each kind, which lives as long as the inventory.
class PlayerInventory {
public:
    struct Supertool {
        std::string_view kind;
        std::string_view type;  ///< Of the tool that it replaces.
    };

    static constexpr std::array<Supertool, 3> kSupertools = {{{"ra_chainsaw", HandTool::AXE},
                                                              {"ra_jackhammer", HandTool::PICKAXE},
                                                              {"ra_cultivator", HandTool::BASKET}}};

    /// Puts right a storage whose tool items and levels disagree.
    PlayerInventory(IStorage& storage, const Data::Tools& tools);

    /// The null tool for an action that needs none.
    HandTool& GetToolForAction(std::string_view action, bool preferSupertool);
    /// The null tool for an empty type. An owned level that the table lacks is logged, and the basic tool of
    /// the type serves; without that it throws std::out_of_range.
    HandTool& GetToolByType(std::string_view type, bool preferSupertool);
    /// Throws std::out_of_range for a kind that is no tool.
    HandTool& GetToolByKind(std::string_view kind);
    HandTool& NullTool() { return m_NullTool; }

    /// The kind that holds the owned level of a type: type + "_level".
    static std::string LevelKey(std::string_view type);
    int GetToolLevel(std::string_view type) const;
    /// The tool type that serves an action, or empty.
    static std::string_view ToolTypeFor(std::string_view action);
    /// The next level of each type that has one.
    std::vector<const Data::ToolItem*> GetUpgradableTools() const;
    void UpgradeTool(const Data::ToolItem& tool);

private:
    const Data::ToolItem* FindRow(std::string_view type, int level) const;

    void Repair();

    Handle<IStorage> m_Storage;
    const Data::Tools& m_ToolsData;
    std::map<std::string, HandTool, std::less<>> m_Tools;       ///< By kind.
    std::map<std::string, std::string, std::less<>> m_Current;  ///< The kind of the owned tool, by type.
    HandTool m_NullTool;
};

}  // namespace quoffles
