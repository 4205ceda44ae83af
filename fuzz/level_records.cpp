// The records of a level: one placed object, a list of them, the level's part of a save (the manifest's
// marks with the changed records), the manifest alone, the picture of a level's ground in text, and the
// state that each kind of object keeps in a record's "param".
//
// The first byte picks the reader; the rest is the text.

#include <functional>

#include "board/level/default_level_manager.h"
#include "board/level/manifest.h"
#include "core/level/level_map.h"
#include "core/level/level_object.h"
#include "engine/data/json_form.h"
#include "engine/data/json_members.h"
#include "features/fishing/fishing_building.h"
#include "features/fishing/fishing_spots.h"
#include "fuzz/support/fuzz_support.h"
#include "objects/buildings/building.h"
#include "objects/crops/flowerbed.h"
#include "objects/crops/fruit_tree.h"
#include "objects/crops/seedbed.h"
#include "objects/forge/forge.h"
#include "objects/garbage/garbage.h"
#include "objects/gifts/gift_box.h"
#include "objects/mine/mine.h"

namespace quoffles {
namespace {

/// A record that was read is written and read back as it was.
void CheckRoundTrip(const LevelObject& record) {
    if (FromJsonText<LevelObject>(ToJsonText(record)) != record)
        fuzz::Fail("A record changed on the way round");
    // The object's own state is JSON, which its object reads once it stands.
    if (record.param) fuzz::Refusing([&] { Json::Parse(*record.param); });
}

/// The ids that name files stay inside the folder of the records.
void CheckPath(std::string_view id) {
    if (!IsUsableLevelObjectId(id)) return;
    const std::string path = LevelObjectPath(id);
    const std::string_view name = std::string_view(path).substr(path.rfind("objects/") + 8);
    if (name.find_first_of(std::string_view("/\\\0", 3)) != name.npos)
        fuzz::Fail("An id leads out of its folder");
}

/// An object's state, read as the object reads it when it is restored, and saved back unchanged.
template <class Params>
void Param(std::string_view text) {
    const Params params = BoardObject::ReadParams<Params>(Json::Parse(text));
    const std::string saved = ToJsonText(params);
    if (ToJsonText(BoardObject::ReadParams<Params>(Json::Parse(saved))) != saved) {
        fuzz::Fail("An object's state reads back otherwise");
    }
}

const std::function<void(std::string_view)> kReaders[] = {
    [](std::string_view text) { CheckRoundTrip(FromJsonText<LevelObject>(text)); },
    [](std::string_view text) {
        for (const LevelObject& record : FromJsonText<LevelData>(text).objects) CheckRoundTrip(record);
    },
    [](std::string_view text) {
        const auto data = FromJsonText<DefaultLevelManager::SerializationData>(text);
        for (const std::string& id : data.modified) CheckPath(id);
        for (const std::string& id : data.removed) CheckPath(id);
        for (const LevelObject& record : data.objects) {
            CheckPath(record.id);
            CheckRoundTrip(record);
        }
    },
    [](std::string_view text) {
        const Manifest manifest = FromJsonText<Manifest>(text);
        for (const std::string& id : manifest.Modified()) CheckPath(id);
    },
    [](std::string_view text) { ReadLevelMap(text); },
    Param<Building::BuildingLevelObjectParams>,
    Param<GiftBox::GiftBoxLevelObjectParams>,
    Param<Forge::ForgeLevelObjectParams>,
    Param<Garbage::GarbageLevelObjectParams>,
    Param<Mine::MineLevelObjectParams>,
    Param<Flowerbed::FlowerbedLevelObjectParams>,
    Param<Seedbed::SeedbedLevelObjectParams>,
    Param<FruitTree::FruitTreeLevelObjectParams>,
    Param<Fishing::FishingBuilding::FishingBuildingLevelObjectParams>,
    Param<Fishing::FishSpot::Params>,
    Param<Fishing::CrabSpot::Params>,
};

}  // namespace
}  // namespace quoffles

QUOFFLES_FUZZ_WITH_ENGINE()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quoffles::fuzz::ReadByFirstByte(quoffles::fuzz::Text(data, size), quoffles::kReaders);
    return 0;
}
