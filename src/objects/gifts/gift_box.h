#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/values/nkind.h"
#include "engine/data/json_members.h"
#include "objects/active/active_object.h"

namespace quoffles {

class BoardObjectFactory;
class BoardObjectKinds;

/// A wrapped box that the hedgehog kicks open: each kick shows it more battered, and the last makes it
/// vanish with fireworks and gives what it holds. An ordinary or giant box holds a clothes item, which
/// then lies where the box stood; a festival box and an event box hold goods that go straight to the
/// player.
class GiftBox final : public ActiveObject {
public:
    static constexpr std::string_view kGiftBox = "gb_gift_box";
    static constexpr std::string_view kFestivalGiftBox = "gb_festival_gift_box";
    static constexpr std::string_view kGiantGiftBox = "gb_giant_gift_box";
    static constexpr std::string_view kGroup = "gifts";
    static constexpr std::string_view kSavedAction = "cut";
    /// The gold audit's action for the goods of a box.
    static constexpr std::string_view kGoldLogAction = "gift_box";

    struct GiftBoxLevelObjectParams {
        /// One of the goods, written as an object.
        struct Good {
            std::string kind;
            int count = 0;

            void Members(JsonMembers& m) {
                m("kind", kind);
                m("count", count);
            }
        };

        int stamina = 0;
        std::string action;
        int progress = 0;
        std::string gift;
        std::vector<Good> gifts;
        bool is_event = false;

        void Members(JsonMembers& m);
    };

    /// The clips and kick count of a kind of box. Throws std::invalid_argument, naming the kind, for a kind
    /// that is none of the three boxes.
    struct BoxKind {
        std::string_view animations;
        int kicks = 0;
    };
    static BoxKind KindOf(std::string_view kind);

    /// Makes the box of the record, not yet restored nor on the board, with its gift effect. Throws, before
    /// anything is made, for an unknown kind.
    static GiftBox& Create(BoardObjectFactory& factory, LevelObjectPtr record);
    /// A festival box at the cell with those goods.
    static GiftBox& CreateFestivalBox(BoardObjectFactory& factory, int x, int y, std::vector<NKind> contents,
                                      std::string id);

    bool CanMove() const override { return false; }
    bool CanSelect() const override { return true; }
    std::string Group() const override { return std::string(kGroup); }
    AnimationPtr MainAnimation() const override;

    bool IsFestivalBox() const { return Kind() == kFestivalGiftBox; }
    bool IsEventBox() const { return m_IsEventBox; }
    const std::string& Gift() const { return m_Gift; }
    const std::vector<NKind>& Gifts() const { return m_Gifts; }
    /// The damage step shown: the clip is "step" + (step + 1).
    int Step() const { return m_Step; }
    int NumberStep() const { return m_NumberStep; }

    /// Plays the voice of a box that nobody has kicked yet, then acts as every active object does.
    void Action() override;
    bool IsSupertoolApplicable() const override { return false; }
    std::string GetHintTitle() const override;
    std::string GetHintDesc() const override;

    /// Follows the kicks with the damage clip, with fireworks as it goes.
    void NextStep();
    void UpdateStep();
    /// Fireworks, left behind as the box goes.
    void LastStep();

    Json GetLevelObjectParams() const override;

protected:
    void OnCreate() override;
    void ImplRestore(const Json& params) override;
    std::vector<std::string> GetHighlightedClips() const override;
    std::shared_ptr<IActiveObjectTask> CreateTask(const std::string& action, int done) override;

private:
    void ShowFireworks(bool atRoot);

    int m_Step = 0;
    int m_NumberStep = 0;
    bool m_IsEventBox = false;
    std::string m_Gift;
    std::vector<NKind> m_Gifts;
};

/// Gift boxes join with the prefix "gb", clothes with "ct".
void RegisterGiftKinds(BoardObjectKinds& kinds);

}  // namespace quoffles
