#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/values/requirement.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "objects/scene/scene_start_ports.h"
#include "quests/achievements/achievement.h"

namespace quoffles {

struct Deed;

/// The achievements of the own valley: the catalogue, how far the player has got with each, and the number
/// of prizes waiting in each category. It hears the deeds of the action bus and watches the player's storage
/// for rare items and clothes; the first matching deed achieves an achievement, whose prize the player takes
/// in the achievements dialog. Its state is saved in "achievements.sv", through the save participants, with
/// the game's next save.
///
/// The scene gives it the catalogue.
class AchievementManager final : public Singleton<AchievementManager>, public AchievementFacts {
public:
    /// A name of the save text and the state it stands for.
    static constexpr char kAchieved[] = "achieved";
    static constexpr char kFinished[] = "finished";

    /// Achievement name → "achieved" or "finished"; the open ones are left out. Also the member
    /// "achievements" of the whole-valley record.
    using SerializationData = std::map<std::string, std::string>;

    explicit AchievementManager(const Data::Achievements& catalogue) : m_Catalogue(&catalogue) {}

    /// In the catalogue's order. The elements stay where they are until the next load.
    const std::vector<Achievement>& achievements() const { return m_Achievements; }
    /// Category → the number of its achievements whose prize waits. A category without any may be missing.
    const std::map<std::string, int, std::less<>>& openedAchievementCounts() const { return m_OpenedCounts; }
    /// Of all categories: the badge of the bottom bar.
    int openAchievementsCount() const;
    /// Null for a name that the catalogue lacks.
    const Achievement* Find(std::string_view name) const;

    /// The achievement of that kind is achieved when its action is `action` and it is still open.
    void Apply(std::string_view action, std::string_view kind);
    bool IsAchieved(std::string_view name) const override;
    /// Pays the prize of an achievement whose prize waits, and finishes it. Nothing for any other.
    void GetReward(const Achievement& achievement);
    /// Whether the player can work toward it now; otherwise `failed` holds what stands in the way, a
    /// requirement of type Soon for what the game does not have yet.
    static bool TestAchievementRequirements(const Achievement& achievement, std::vector<Requirement>& failed);

    SerializationData GetSerializationData() const;
    static void Save(const SerializationData& data);
    void Save() const { Save(GetSerializationData()); }
    /// Deletes the save and loads again, so that every achievement is as the catalogue has it.
    void Clear();

    Signal<const Achievement&> evAchievementOpened;
    Signal<const Achievement&> evAchievementFinished;

private:
    void OnAwake() override;
    void Start() override;

    void Load();
    void ReadSave();
    Achievement* FindByName(std::string_view name);
    Routine WatchStorage();
    void OnStorageChanged(std::string_view kind, int newCount);

    const Data::Achievements* m_Catalogue;
    std::vector<Achievement> m_Achievements;
    std::unordered_map<std::string_view, std::size_t> m_Kind2Index;
    std::unordered_map<std::string_view, std::size_t> m_Name2Index;
    std::map<std::string, int, std::less<>> m_OpenedCounts;
};

}  // namespace quoffles
