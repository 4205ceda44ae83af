/*
 * Resolves an action to a tool type through a fixed table, the type to the kind that the player
 * has, and the kind to a HandTool. Storage records an owned tool twice, as a count of the tool
 * item and as a level under the type's level key, and the two must agree. The constructor
 * reconciles them before the first lookup, and UpgradeTool writes both. Above storage sit two
 * caches: m_Tools keeps the HandTool objects with their use counts, and m_Current remembers the
 * owned kind of a type until an upgrade drops it.
 */
#include "economy/tools/player_inventory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"

namespace quoffles {
namespace {

struct ToolAction {
    std::string_view action;
    std::string_view type;
};

// Own valley and friends' valleys alike.
constexpr ToolAction kToolActions[] = {
    {"ac_kick_tree", HandTool::AXE},
    {"ac_kick_bush", HandTool::AXE},
    {"ac_fr_kick_tree", HandTool::AXE},
    {"ac_fr_cut_tree", HandTool::AXE},
    {"ac_fr_kick_bush", HandTool::AXE},
    {"ac_fr_cut_bush", HandTool::AXE},
    {"ac_kick_stump", HandTool::SHOVEL},
    {"ac_kick_weed", HandTool::SHOVEL},
    {"ac_kick_grass", HandTool::SHOVEL},
    {"ac_kick_brushwood", HandTool::SHOVEL},
    {"ac_kick_event", HandTool::SHOVEL},
    {"ac_water_frtree", HandTool::SHOVEL},
    {"ac_fr_kick_stump", HandTool::SHOVEL},
    {"ac_fr_cut_stump", HandTool::SHOVEL},
    {"ac_fr_kick_weed", HandTool::SHOVEL},
    {"ac_fr_cut_weed", HandTool::SHOVEL},
    {"ac_fr_kick_grass", HandTool::SHOVEL},
    {"ac_fr_cut_grass", HandTool::SHOVEL},
    {"ac_fr_kick_brushwood", HandTool::SHOVEL},
    {"ac_fr_kick_event", HandTool::SHOVEL},
    {"ac_fr_water_frtree", HandTool::SHOVEL},
    {"ac_kick_stone", HandTool::PICKAXE},
    {"ac_kick_trolley", HandTool::PICKAXE},
    {"ac_fr_kick_stone", HandTool::PICKAXE},
    {"ac_fr_cut_stone", HandTool::PICKAXE},
    {"ac_harvest_plant", HandTool::BASKET},
    {"ac_harvest_frtree", HandTool::BASKET},
    {"ac_harvest_flbed", HandTool::BASKET},
    {"ac_fr_harvest_plant", HandTool::BASKET},
    {"ac_fr_finish_harvest_plant", HandTool::BASKET},
    {"ac_fr_harvest_frtree", HandTool::BASKET},
    {"ac_fr_finish_harvest_frtree", HandTool::BASKET},
    {"ac_fr_harvest_flbed", HandTool::BASKET},
    {"ac_build", HandTool::HAMMER},
    {"ac_send_trolley", HandTool::HAMMER},
    {"ac_craft_hammer", HandTool::HAMMER},
    {"ac_catch_fish", HandTool::FISHING_ROD},
    {"ac_craft_cook", HandTool::PAN},
};

const PlayerInventory::Supertool* FindSupertool(std::string_view kind) {
    const auto found =
        std::ranges::find(PlayerInventory::kSupertools, kind, &PlayerInventory::Supertool::kind);
    return found != PlayerInventory::kSupertools.end() ? &*found : nullptr;
}

}  // namespace

PlayerInventory::PlayerInventory(IStorage& storage, const Data::Tools& tools)
    : m_Storage(storage), m_ToolsData(tools) {
    Repair();
}

// The returned view points at a constant of the program, so it stays valid however long the caller
// keeps it.
std::string_view PlayerInventory::ToolTypeFor(std::string_view action) {
    const auto found = std::ranges::find(kToolActions, action, &ToolAction::action);
    return found != std::end(kToolActions) ? found->type : std::string_view();
}

std::string PlayerInventory::LevelKey(std::string_view type) {
    return std::string(type).append("_level");
}

HandTool& PlayerInventory::GetToolForAction(std::string_view action, bool preferSupertool) {
    const std::string_view type = ToolTypeFor(action);
    return type.empty() ? m_NullTool : GetToolByType(type, preferSupertool);
}

HandTool& PlayerInventory::GetToolByType(std::string_view type, bool preferSupertool) {
    if (type.empty()) return m_NullTool;
    // A supertool is looked up in storage on each call and is not entered in m_Current. Once the
    // last one is spent, the next call falls through to the owned tool.
    if (preferSupertool) {
        for (const Supertool& supertool : kSupertools) {
            if (supertool.type == type && m_Storage->HasValue(supertool.kind, 1))
                return GetToolByKind(supertool.kind);
        }
    }
    // A level written to storage past UpgradeTool goes unnoticed once the type is cached here.
    if (const auto current = m_Current.find(type); current != m_Current.end())
        return GetToolByKind(current->second);

    const int level = GetToolLevel(type);
    const Data::ToolItem* row = FindRow(type, level);
    if (!row) {
        // A save from another version, or a damaged one: the basic tool is what the player surely has.
        Log::Error("bad {0}='{1}'", LevelKey(type), level);
        // The bad level stays in storage, but the basic kind is cached below, so the error is not
        // logged again on each use.
        row = FindRow(type, 0);
    }
    if (!row) throw std::out_of_range(fmt::format("There is no tool of the type {}", type));
    HandTool& tool = GetToolByKind(row->kind);
    m_Current.insert_or_assign(std::string(type), row->kind);
    return tool;
}

HandTool& PlayerInventory::GetToolByKind(std::string_view kind) {
    if (const auto cached = m_Tools.find(kind); cached != m_Tools.end()) return cached->second;
    HandTool tool;
    if (FindSupertool(kind)) {
        tool = HandTool(std::string(kind), std::string(kind), true, 0);
    } else if (const Data::ToolItem* row = m_ToolsData.FindItem(kind)) {
        // An upgraded tool keeps the icon of its type's level 0 row. Without such a row, or at
        // level 0 itself, the kind doubles as the icon name.
        const Data::ToolItem* basic = row->level > 0 ? FindRow(row->type, 0) : nullptr;
        tool = HandTool(row->kind, basic ? basic->kind : row->kind, false, row->period);
    } else {
        throw std::out_of_range(fmt::format("{} is no tool", kind));
    }
    // Callers hold on to the returned reference, and a std::map does not move its elements when
    // others are added. A second object for the same kind would start its count toward the free
    // step anew.
    return m_Tools.emplace(std::string(kind), std::move(tool)).first->second;
}

int PlayerInventory::GetToolLevel(std::string_view type) const {
    return m_Storage->GetValue(LevelKey(type));
}

std::vector<const Data::ToolItem*> PlayerInventory::GetUpgradableTools() const {
    std::vector<const Data::ToolItem*> tools;
    for (const std::string_view type : Data::Tools::kTypes) {
        // At the top level there is no row for level + 1, so the type is left out.
        if (const Data::ToolItem* next = FindRow(type, GetToolLevel(type) + 1)) tools.push_back(next);
    }
    return tools;
}

void PlayerInventory::UpgradeTool(const Data::ToolItem& tool) {
    if (const Data::ToolItem* first =
            m_ToolsData.FindFirst([&](const Data::ToolItem& row) { return row.type == tool.type; })) {
        // Zeroing comes before the grant: if the new tool is itself the first row of its type, its
        // count must end at 1.
        m_Storage->SetValue(first->kind, 0);
    }
    m_Storage->SetValue(tool.kind, 1);
    m_Storage->SetValue(LevelKey(tool.type), tool.level);
    // Without this, GetToolByType would go on serving the tool of the old level.
    m_Current.erase(tool.type);
}

const Data::ToolItem* PlayerInventory::FindRow(std::string_view type, int level) const {
    return m_ToolsData.FindFirst(
        [&](const Data::ToolItem& row) { return row.type == type && row.level == level; });
}

void PlayerInventory::Repair() {
    for (const Data::ToolItem& row : m_ToolsData.Items()) {
        // The first pass raises the level to the highest item held. With level 0 stored and the
        // items of levels 1 and 2 in hand, it ends at 2. A level above the items held is not
        // lowered.
        if (m_Storage->GetValue(row.kind) > 0 && GetToolLevel(row.type) < row.level) {
            m_Storage->SetValue(LevelKey(row.type), row.level);
        }
    }
    for (const Data::ToolItem& row : m_ToolsData.Items()) {
        // This needs the final levels, hence a second pass: in the example above, the level 1 item
        // is cleared and the level 2 item stays. In a single pass, level 1 would still have
        // matched when its row came up.
        if (m_Storage->GetValue(row.kind) > 0 && GetToolLevel(row.type) != row.level) {
            m_Storage->SetValue(row.kind, 0);
        }
    }
}

}  // namespace quoffles
