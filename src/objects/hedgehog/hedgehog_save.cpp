#include "board/grid/isometric.h"
#include "core/storage/save_path.h"
#include "engine/base/log.h"
#include "engine/data/json_form.h"
#include "objects/hedgehog/hedgehog.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "save/game_state/save_flags.h"
#include "save/texts/file_crypt.h"

// "hedgehog.sv": where he stands and what he wears.

namespace quoffles {
namespace {

std::string Path() {
    return Utils::ToSavePath(SF_HEDGEHOG);
}

/// The saved record, if there is a readable one.
std::optional<Hedgehog::SerializationData> Read() {
    try {
        if (!FileCrypt::Exists(Path())) return std::nullopt;
        const std::string text = FileCrypt::ReadAllText(Path());
        if (text.empty()) return std::nullopt;
        const Json json = Json::Parse(text);
        if (!json.IsObject()) return std::nullopt;
        return FromJson<Hedgehog::SerializationData>(json);
    } catch (const std::exception& error) {
        // An unreadable record leaves him where the scene put him, and bare.
        Log::Warning("The hedgehog's save is unreadable: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

Hedgehog::SerializationData Hedgehog::GetSerializationData() const {
    using enum Data::ClothesType;
    return {.position = WorldPosition(),
            .tilePosition = m_CurrentPosition,
            .vest = GetClothes(Vest),
            .hat = GetClothes(Hat),
            .boots = GetClothes(Boots)};
}

void Hedgehog::Save(const SerializationData& data) {
    // A friend's valley keeps nothing of the hedgehog who visits it.
    if (HasInstance() && Instance()->m_ValleyMode == ValleyMode::FRIEND) return;
    FileCrypt::WriteAllText(Path(), ToJsonText(data));
}

bool Hedgehog::LoadPosition(Cell& cell) {
    cell = {};
    const std::optional<SerializationData> data = Read();
    if (!data) return false;
    cell = data->tilePosition;
    return true;
}

void Hedgehog::Load() {
    if (m_Clothes) m_Clothes->ClearClothes();
    const std::optional<SerializationData> data = Read();
    if (!data) return;
    // He wears his clothes everywhere, but the place is one in his own valley: in a friend's, the level
    // puts him beside the house.
    if (m_ValleyMode == ValleyMode::SELF) {
        if (data->tilePosition == Cell()) {
            // Records of old kept only the world position.
            PlaceAt(data->position);
        } else {
            SetPosition(data->tilePosition);
        }
    }
    for (const std::optional<std::string>& worn : {data->vest, data->hat, data->boots}) {
        if (worn && !worn->empty()) SetClothes(*worn);
    }
}

void Hedgehog::Clear() {
    FileCrypt::DeleteIfExists(Path());
    GetNode().SetWorldPosition(m_DefaultSpawnPosition);
    m_CurrentPosition = Isometric::ScreenToPos(Vec2(m_DefaultSpawnPosition));
    Load();
}

}  // namespace quoffles
