#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "objects/active/board_ports.h"

namespace quoffles {

class Npc;

namespace Data {
struct NPC;
}

/// Places the valley's animals beside their buildings once the level is loaded, and hides them while an
/// interaction mode other than the normal one is on. An animal whose building is not in the valley stays
/// away. Lives in the own valley's scene.
class NpcManager final : public Singleton<NpcManager> {
public:
    /// The animals, as the kinds of their data rows.
    static constexpr std::string_view kSheep = "un_sheep";
    static constexpr std::string_view kBeaver = "un_beaver";
    static constexpr std::string_view kRabbit = "un_rabbit";
    static constexpr std::string_view kRaccoon = "un_raccoon";
    static constexpr std::string_view kTiger = "un_tiger";

    explicit NpcManager(const Data::NPC& data) : m_NPCData(data) {}

    /// The manager below `parent`, with the five animals, each with its path finder, behaviour and
    /// figure, hidden until placed.
    static NpcManager& AddTo(Node& parent, const Data::NPC& data);

    /// Shows the animal of that name, if there is one.
    void ShowNPC(std::string_view name);
    /// The animal placed under that name, or null.
    Npc* Find(std::string_view name) const;
    /// Whether one of the animals holds out its gift now.
    bool IsGiftOnShow() const;
    /// An animal other than `except` has a bubble up, a gift's or a word's.
    bool IsBubbleOnShow(const Npc* except) const;

    /// The five, any of which may be missing.
    Handle<Npc> sheep, tiger, beaver, rabbit, raccoon;

private:
    void Start() override;
    void Update() override;

    Routine PlaceOnceLoaded();
    void AssignNpcs();
    void OnChangeMode(InteractionMode mode);

    const Data::NPC& m_NPCData;
    std::map<std::string, Handle<Npc>, std::less<>> m_Map;
    std::vector<Handle<Npc>> m_ListHideNpc;
    InteractionMode m_Mode = InteractionMode::NONE;
    bool m_Assigned = false;
};

}  // namespace quoffles
