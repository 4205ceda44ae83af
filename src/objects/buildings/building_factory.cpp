/*
 * Makes buildings from level records, makes the parts they show, and ties building kinds to the
 * dialogs and tasks they open. RegisterBuildingKinds hooks Create into the board's kinds under
 * "bl" and fills the shared BuildingKinds service. Create then consults that service for the class
 * and, through SetActionInfo, for the default action; as the action is asked for once, at
 * creation, registrations must come before the buildings they concern. The handlers run long after
 * they were made, so those that need their building hold it by Handle and test it on every run.
 * Choices in the craft dialogs come back as tasks assigned to the building.
 */
#include "objects/buildings/building_factory.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "core/data/data_registry.h"
#include "engine/base/log.h"
#include "engine/runtime/service.h"
#include "engine/scene/node.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_ports.h"
#include "objects/buildings/building_requests.h"
#include "objects/buildings/building_tasks.h"
#include "objects/buildings/custom_active_object.h"
#include "objects/buildings/part_picture.h"
#include "objects/tasks/lures_task.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"

namespace quoffles {
namespace {

/// The action types of finished buildings, by kind. A kind that is not listed keeps none.
struct ActionType {
    std::string_view kind;
    std::string_view type;
};

// The guest houses are listed with an empty type, which SetActionInfo assigns like any other,
// whereas a kind without a row leaves the field untouched. The size is written out, so it must be
// raised with each new row or the array won't compile.
constexpr std::array<ActionType, 34> kActionTypes{{
    {"bl_greenhouse", "select_greenhouse"},
    {"bl_shop", "select_shop"},
    {"bl_workshop", "select_workshop"},
    {"bl_house", "select_house"},
    {"bl_mailbox", "select_mailbox"},
    {"bl_forge", "ac_craft_hammer"},
    {"bl_science_machine", "ac_craft_hammer"},
    {"bl_yellow_guest_house", ""},
    {"bl_violet_guest_house", ""},
    {"bl_green_guest_house", ""},
    {"bl_oven", "ac_craft_cook"},
    {"bl_summer_kitchen", "ac_craft_cook"},
    {"bl_soup_pot", "ac_craft_cook"},
    {"bl_jam_maker", "ac_craft_cook"},
    {"bl_rich_kitchen", "ac_craft_cook"},
    {"bl_mill", "ac_craft_cook"},
    {"bl_sushibar", "ac_craft_cook"},
    {"bl_coffeehouse", "ac_craft_cook"},
    {"bl_juice_press", "ac_craft_cook"},
    {"bl_dryer", "ac_craft_cook"},
    {"bl_furniture_workshop", "ac_craft_hammer"},
    {"bl_paint_tank", "ac_craft_hammer"},
    {"bl_candy_machine", "ac_craft_hammer"},
    {"bl_bench", "ac_craft_hammer"},
    {"bl_ancient_kitchen", "ac_craft_hammer"},
    {"bl_smeltery", "ac_craft_hammer"},
    {"bl_shoes_workshop", "ac_craft_hammer"},
    {"bl_flower_shop", "ac_craft_hammer"},
    {"bl_toy_factory", "ac_craft_hammer"},
    {"bl_jeweler", "ac_craft_hammer"},
    {"bl_ancient_oven", "ac_craft_hammer"},
    {"bl_fishing_tackle", "ac_craft_hammer"},
    {"bl_crab_traps", "ac_craft_hammer"},
    {"bl_farthest_cordon", "ac_craft_hammer"},
}};

/// The kinds whose finished look opens the craft dialog.
constexpr std::array<std::string_view, 21> kCraftKinds{
    "bl_oven",           "bl_summer_kitchen", "bl_soup_pot",           "bl_jam_maker",
    "bl_rich_kitchen",   "bl_mill",           "bl_sushibar",           "bl_coffeehouse",
    "bl_juice_press",    "bl_dryer",          "bl_furniture_workshop", "bl_paint_tank",
    "bl_candy_machine",  "bl_bench",          "bl_ancient_kitchen",    "bl_smeltery",
    "bl_shoes_workshop", "bl_flower_shop",    "bl_toy_factory",        "bl_jeweler",
    "bl_ancient_oven"};

/// The parts that are small objects of their own, which the player can tap.
struct CustomPart {
    // `building` and `part` together select the row, `part` being compared with the descriptor's
    // kind. `kind` goes into the new object's level record, and `hintTitle` is a key for
    // Lang::GetString.
    std::string_view building;
    std::string_view part;
    std::string_view kind;
    std::string_view hintTitle;
};

constexpr std::array<CustomPart, 3> kCustomParts{{
    {"bl_fishing_tackle", "chair", "bl_fishing_chair", "bl_fishing_tackle_chair"},
    {"bl_farthest_cordon", "chair", "bl_farthest_cordon_chair", "bl_farthest_cordon_chair"},
    {"bl_house", "chest", "bl_house_chest", "bl_house_chest"},
}};

// Only the first requirement counts: a Soon further down the list has no effect, and an empty list
// gives false.
bool FirstRequirementIsSoon(const Data::BuildingItem& item) {
    return item.requirements.Count() > 0 && item.requirements[0].type == Requirement::Type::Soon;
}

/// What a fishing chair says when tapped: fishing starts elsewhere, and the help shows where.
void ShowFishingStartHelp(Building& building) {
    // The message and the help are independent of each other; whichever is not there at the moment
    // is skipped.
    if (FadeAway* fade = FadeAway::Instance().Get())
        fade->Message(Lang::GetString("fishing_start_help"), FadeAway::FontColor::RED,
                      FadeAway::FontSize::MEDIUM);
    if (BuildingHelp* help = Port<BuildingHelp>::Get().Get()) help->FishingHelp(building.Kind());
}

// Makes a tappable part under the building's node and gives it its action. The building must have
// a board by now, since the factory needs one; otherwise this throws.
BoardObject& MakeCustomPart(Building& building, const BuildingPartDescriptor& descriptor,
                            const CustomPart& part) {
    Board* board = building.GetBoard();
    if (!board)
        throw std::logic_error(fmt::format("{} makes its parts before it has a board", building.ToString()));
    // The record is the part's own, made from the part's kind with the building's position and
    // param.
    auto record = std::make_shared<LevelObject>(
        LevelObject::Create(part.kind, building.Position(), building.Record().param, false));
    // Below the building, whose node it moves with.
    const ImportLevelData* art = FindService<ImportLevelData>();
    BoardObjectFactory factory(*board, building.GetNode(), building.GetValleyMode(), art);
    CustomActiveObject& object =
        factory.Create<CustomActiveObject>(std::move(record), descriptor.offset, descriptor.size,
                                           descriptor.realUseOffset, building.Kind().ToString());
    std::function<void()> action;
    // A registered part action takes precedence over the built-in ones below. It is copied into
    // the closure, so a later registration doesn't change parts that already exist.
    const auto* registered = Service<BuildingKinds>().FindPartAction(part.building, part.part);
    if (registered) {
        action = [building = Handle<Building>(building), act = *registered] {
            if (building) act(*building);
        };
    } else if (part.part == "chair") {
        // The handle is tested at the tap, as the building may be gone by then.
        action = [building = Handle<Building>(building)] {
            if (building) ShowFishingStartHelp(*building);
        };
    } else {
        // Reached by each row of kCustomParts whose part is not "chair". A new sort of part
        // without a registered action would open the storage too.
        action = [] { DialogManager::Open(ShowStorage{}); };
    }
    object.SetObjectDelegate(std::make_unique<CustomBuildingPartDelegate>(
        object, descriptor.kind, Lang::GetString(part.hintTitle), std::move(action), building.CanSelect()));
    // The part is on no board of its own, so the building tells of its selection, and its info panel shows.
    object.evObjectSelected.Connect(building, [owner = Handle<Building>(building)](ActiveObject& selected) {
        if (owner) owner->evObjectSelected.Raise(selected);
    });
    return object;
}

}  // namespace

// ---- The registry

void BuildingKinds::RegisterClass(std::string kind, ClassMaker maker, bool evenWhenSoon) {
    // Registering a kind again replaces the earlier entry; the other Register methods do the same
    // for their keys. `evenWhenSoon` lets the class apply even when the first requirement is Soon,
    // as Create decides.
    m_Classes[std::move(kind)] = {std::move(maker), evenWhenSoon};
}

void BuildingKinds::RegisterGroupClass(BuildingGroup group, ClassMaker maker) {
    // A group class can't ask for `evenWhenSoon`, so buildings whose first requirement is Soon
    // stay plain when they are matched by group alone.
    m_GroupClasses[group] = {std::move(maker), false};
}

void BuildingKinds::RegisterDefaultAction(std::string kind, ActionMaker maker) {
    // The maker is run once for each building of the kind and returns the action to keep; a part
    // action, by contrast, is itself what runs at each tap.
    m_Actions[std::move(kind)] = std::move(maker);
}

void BuildingKinds::RegisterPartAction(std::string buildingKind, std::string part, PartAction action) {
    m_PartActions[{std::move(buildingKind), std::move(part)}] = std::move(action);
}

// Null means that nothing is registered, and so it does in the other Find methods. The pointer
// leads to the registry's own entry, so copy what must outlast a new registration.
const BuildingKinds::Class* BuildingKinds::FindClass(std::string_view kind) const {
    const auto found = m_Classes.find(kind);
    return found == m_Classes.end() ? nullptr : &found->second;
}

const BuildingKinds::Class* BuildingKinds::FindGroupClass(BuildingGroup group) const {
    const auto found = m_GroupClasses.find(group);
    return found == m_GroupClasses.end() ? nullptr : &found->second;
}

const BuildingKinds::ActionMaker* BuildingKinds::FindDefaultAction(std::string_view kind) const {
    const auto found = m_Actions.find(kind);
    return found == m_Actions.end() ? nullptr : &found->second;
}

const BuildingKinds::PartAction* BuildingKinds::FindPartAction(std::string_view buildingKind,
                                                               std::string_view part) const {
    // The key is a pair of owned strings, so both views have to be copied for the lookup.
    const auto found = m_PartActions.find(std::pair<std::string, std::string>(buildingKind, part));
    return found == m_PartActions.end() ? nullptr : &found->second;
}

// ---- Making buildings

Building& BuildingFactory::Create(BoardObjectFactory& factory, LevelObjectPtr record, Cell offset,
                                  std::optional<Vec2i> size, bool realUseOffset) {
    const Data::BuildingItem* item = DataRegistry::GetBuildingItem(record->kind);
    // Thrown before any object is made, so an unknown kind leaves nothing half built.
    if (!item) throw std::runtime_error(fmt::format("Building not exists: {}", record->kind.ToString()));
    const BuildingKinds& kinds = Service<BuildingKinds>();
    // A class registered for the kind wins over one registered for its group.
    const BuildingKinds::Class* special = kinds.FindClass(record->kind);
    if (!special) special = kinds.FindGroupClass(Building::GroupFromString(item->group));
    // A kind whose first requirement is Soon gets the plain Building even if it has a class of its
    // own, unless that class was registered with `evenWhenSoon`. With no class found, it is plain
    // in any case.
    const bool plain = !special || (FirstRequirementIsSoon(*item) && !special->evenWhenSoon);
    // The record is moved away here, so everything read from it has to be read above.
    Building& building = plain ? factory.Create<Building>(std::move(record), offset, size, realUseOffset)
                               : special->make(factory, std::move(record), offset, size, realUseOffset);
    // These fields are filled in after the object has been made, so constructors and class makers
    // must not count on them.
    building.m_Info = item;
    building.m_BuildingGroup = Building::GroupFromString(item->group);
    SetActionInfo(building);
    return building;
}

void BuildingFactory::SetActionInfo(Building& building) {
    const std::string_view kind = building.Kind();
    // The search runs to the end of the table, so with two rows for one kind the later would win.
    for (const ActionType& entry : kActionTypes) {
        if (entry.kind == kind) building.m_DefaultActionType = std::string(entry.type);
    }
    // Without a registered maker the default action stays as the building's construction left it.
    if (const BuildingKinds::ActionMaker* maker = Service<BuildingKinds>().FindDefaultAction(kind))
        building.m_DefaultAction = (*maker)(building);
}

// Gives an object, a picture or neither, but not both. AddBuildingPart relies on this and passes
// over an empty result, so a part without a clip simply isn't shown.
BuildingFactory::Part BuildingFactory::CreatePart(Building& building,
                                                  const BuildingPartDescriptor& descriptor) {
    // Custom parts are matched first and need no timeline, so they are made even where the
    // building has no clips.
    for (const CustomPart& custom : kCustomParts) {
        if (custom.building == building.Kind() && custom.part == descriptor.kind)
            return {.object = &MakeCustomPart(building, descriptor, custom)};
    }
    const VOAnimationTimeline* timeline = building.Timeline();
    if (!timeline) return {};
    // Until it is finished, a part shows its ruins where it has them, as the building does.
    AnimationPtr clip;
    // The clip is chosen once, from the state at this moment. After a change of state the parts
    // have to be made again, as Building::SyncBuildingParts does, to show the other one.
    if (building.GetState() != Building::State::FINISHED)
        clip = timeline->FindAnimation(descriptor.kind + std::string(BuildingPartsDictionary::kRuinsSuffix));
    if (!clip) clip = timeline->FindAnimation(descriptor.kind);
    if (!clip) return {};
    PartPicture* picture =
        PartPicture::Show(building, std::move(clip), 0, descriptor.offset, descriptor.size);
    return {.picture = picture ? &picture->GetNode() : nullptr};
}

// ---- Handlers

std::function<void()> BuildingFactory::ShowWorkshopHandler(std::string helpKind) {
    return [helpKind = std::move(helpKind)] {
        // An empty choice is ignored, yet the callback still returns true, as it does after a real
        // one.
        DialogManager::Open(ShowWorkshop{helpKind, [](const std::string& kind) {
                                             if (!kind.empty()) OnWorkshopChoice(kind);
                                             return true;
                                         }});
    };
}

// Acts on the kind picked in the workshop dialog: a building that stands on the loaded board is
// repaired or upgraded, and otherwise the player goes on to place a new one.
void BuildingFactory::OnWorkshopChoice(std::string_view kind) {
    LoadedBoard* loaded = Port<LoadedBoard>::Get().Get();
    Board* board = loaded ? loaded->GetLoadedBoard() : nullptr;
    Building* building = board ? board->GetBoardObjectOf<Building>(kind) : nullptr;
    // Also taken when no board is loaded, as both cases leave `building` null.
    if (!building) {
        if (BuildingModes* modes = Port<BuildingModes>::Get().Get()) modes->EnterAddBuildingMode(kind);
        return;
    }
    // A building already in progress is left alone. There is no default, so a compiler that checks
    // switches over enums can point out a new state here.
    switch (building->GetState()) {
        case Building::State::RUINS:
        case Building::State::SCAFFOLDED:
            building->Repair();
            break;
        case Building::State::FINISHED:
            building->Upgrade();
            break;
        case Building::State::BUILDING:
            break;
    }
}

// The building is tested twice, when the handler runs and again when the order comes back, because
// it may disappear while the dialog is open. An order without an item assigns nothing.
std::function<void()> BuildingFactory::ShowCraftHandler(Building& building) {
    return [building = Handle<Building>(building)] {
        if (!building) return;
        DialogManager::Open(ShowCraft{building->Kind().ToString(), [building](const CraftOrder& order) {
                                          if (order.item && building)
                                              OrderCraft(*building, *order.item, order.count);
                                          return true;
                                      }});
    };
}

std::function<void()> BuildingFactory::ShowCreateLuresOrCrabTrapsHandler(Building& building) {
    return [building = Handle<Building>(building)] {
        if (!building) return;
        DialogManager::Open(
            ShowCraft{building->Kind().ToString(), [building](const CraftOrder& order) {
                          if (order.item && building) {
                              // Unlike OrderCraft, this assigns the task without calling
                              // ImplAction afterwards.
                              building->AssignTask(
                                  std::make_shared<CreateLuresOrCrabTrapsTask>(*order.item, order.count));
                          }
                          return true;
                      }});
    };
}

void BuildingFactory::OrderCraft(Building& building, const Data::CraftItem& item, int count) {
    // The task must be assigned first, as ImplAction works on what the building has been given.
    building.AssignTask(std::make_shared<CraftTask>(building, item, count, 0));
    // Which schedules its first step.
    building.ImplAction();
}

void RegisterBuildingKinds(BoardObjectKinds& kinds) {
    // Offset, size and realUseOffset are left at their defaults on this path, so the building
    // stands by its record alone.
    kinds.Register("bl", [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
        return BuildingFactory::Create(factory, std::move(record));
    });
    BuildingKinds& buildings = Service<BuildingKinds>();
    // Each maker receives the building later, when Create reaches SetActionInfo. The lists here
    // share no kind; if one appeared in two, the later registration would win.
    for (const std::string_view kind : kCraftKinds)
        buildings.RegisterDefaultAction(std::string(kind), &BuildingFactory::ShowCraftHandler);
    for (const std::string_view kind : {"bl_fishing_tackle", "bl_crab_traps", "bl_farthest_cordon"})
        buildings.RegisterDefaultAction(std::string(kind),
                                        &BuildingFactory::ShowCreateLuresOrCrabTrapsHandler);
    // For dialogs that need nothing from the building. The request is captured by value at both
    // levels, so every tap opens a fresh copy of what was given here.
    const auto opens = [&buildings]<class Request>(std::string kind, Request request) {
        buildings.RegisterDefaultAction(std::move(kind), [request](Building&) -> std::function<void()> {
            return [request] { DialogManager::Open(request); };
        });
    };
    opens("bl_greenhouse", ShowGreenhouse{});
    opens("bl_shop", ShowShop{});
    opens("bl_house", ShowAchievements{});
    opens("bl_mailbox", ShowMailbox{});
    opens("bl_science_machine", ShowResearches{});
    opens("bl_bee_garden", ShowBeeGarden{});
    opens("bl_hat_maker", ShowTailorCompetition{});
    opens("bl_fair_pavillion", ShowTigerShop{});
    opens("bl_tiger", ShowTigerHouse{});
    // Here the request carries the kind, so the three guest houses share one type of dialog
    // request and still differ; the festivals below do likewise.
    for (const std::string_view kind :
         {"bl_yellow_guest_house", "bl_violet_guest_house", "bl_green_guest_house"})
        opens(std::string(kind), ShowGuestHouse{std::string(kind)});
    for (const std::string_view kind : {"bl_cooking_festival", "bl_crafting_festival"})
        opens(std::string(kind), ShowFestival{std::string(kind)});
    // Goes through ShowWorkshopHandler instead of `opens`, because its request must carry the
    // callback that acts on the choice.
    buildings.RegisterDefaultAction("bl_workshop",
                                    [](Building&) { return BuildingFactory::ShowWorkshopHandler({}); });
}

}  // namespace quoffles
