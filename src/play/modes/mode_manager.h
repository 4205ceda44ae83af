#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/values/price.h"
#include "engine/animation/tween.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"
#include "objects/active/board_ports.h"

namespace quoffles {

class BoardMoves;
class BoardObject;
class EditModeMenu;
class ModePanel;

namespace Data {
struct FertilizerItem;
struct PlantItem;
struct ShopTreasureItem;
struct StorageItem;
}  // namespace Data

/// The own valley's interaction mode: what a tap on the board means for a while (planting a seed, using a
/// fertiliser, placing or moving objects, fishing), with the payload that the player chose and the piece of
/// HUD that goes with it. A service of the game scene; a friend's valley has none.
///
/// Modes are entered through the Enter… operations and end when their work is done, when their item runs
/// out, when the player closes them, or when a dialog opens (all but fishing).
class ModeManager final : public Singleton<ModeManager> {
public:
    /// One list with what the objects ask of the modes.
    using Mode = InteractionMode;

    /// What the current mode carries: the seed, the fertiliser, the building being placed, the kind being
    /// placed, or the gift box bought.
    using Payload = std::variant<std::monostate, const Data::PlantItem*, const Data::FertilizerItem*,
                                 BoardObject*, std::string, const Data::ShopTreasureItem*>;

    class IMode {
    public:
        virtual ~IMode() = default;
        virtual void Enter() = 0;
        virtual void Exit() = 0;
        virtual void OnStorageChange(std::string_view kind, int vold, int vnew) = 0;
        virtual void OnObjectBeginMove(BoardObject& o) = 0;
        virtual void OnObjectEndMove(BoardObject& o) = 0;
        virtual Payload ContextPayload() const = 0;
    };

    /// Below the dialogs and over the drops.
    static constexpr int kSortOrder = 60;

    /// Adds the manager with its HUD: the mode panel, the edit-mode menu and the edit button, on a canvas of
    /// their own below `root`.
    static ModeManager& AddTo(Node& root);

    /// `panel` and `menu` are the HUD pieces of the modes; `editButton` the HUD's button that opens the edit
    /// mode, which shrinks while any mode is current. Each may be empty.
    ModeManager(Handle<ModePanel> panel, Handle<EditModeMenu> menu, Handle<Node> editButton);
    ~ModeManager() override;

    Mode mode() const { return m_ModeOption; }
    Payload GetContextPayload() const;
    /// The kind of the payload's item, or empty.
    std::string PayloadKind() const;
    /// Raised with the new option whenever it changes.
    Signal<Mode> evChangeMode;

    void ExitCurrentMode();

    void EnterPlantMode(const Data::PlantItem& plant);
    void EnterAddBuildingMode(std::string kind);
    void EnterMoveObjectMode();
    void EnterPutObjectToStorage();
    void EnterPlaceStorageItemMode(const Data::StorageItem& item, std::optional<Price> price = std::nullopt);
    void EnterPlaceStorageItemMode(std::string kind, std::optional<Price> price = std::nullopt);
    void EnterPlaceGiftboxMode(const Data::ShopTreasureItem& gbox, Price price);
    void EnterFastGrowFertilizeMode(const Data::FertilizerItem& f);
    void EnterGrowGarbageFertilizerMode(const Data::FertilizerItem& f);
    void EnterFishingMode(std::string buildingKind);

    /// The HUD pieces hidden while fishing.
    void AddHiddenInFishingMode(Node& node);

    /// The edit-mode menu's buttons.
    void OnExitButton();
    void OnMoveButton();
    void OnRotateButton();
    void OnCancelMoveButton();
    void OnPutToStorageButton();

    // What the modes share.
    ModePanel* Panel() const { return m_ModePanel.Get(); }
    EditModeMenu* Menu() const { return m_EditModeMenu.Get(); }
    /// The button that opens the edit mode, which the bottom HUD takes in; or null.
    Node* EditButton() const { return m_OpenEditModeMenuButton.Get(); }
    const std::vector<Handle<Node>>& HiddenInFishingMode() const { return m_HideInFishingMode; }
    bool IsCurrent(const IMode& mode) const { return m_CurrentMode.get() == &mode; }

private:
    void Start() override;

    void EnterMode(std::shared_ptr<IMode> mode, Mode option);
    void WatchMoves();
    void SetOption(Mode option);
    void ScaleEditButton(bool shown);

    Handle<ModePanel> m_ModePanel;
    Handle<EditModeMenu> m_EditModeMenu;
    Handle<Node> m_OpenEditModeMenuButton;
    std::vector<Handle<Node>> m_HideInFishingMode;
    /// Shared, so that a mode that leaves from inside one of its own steps lives until that returns.
    std::shared_ptr<IMode> m_CurrentMode;
    Mode m_ModeOption = Mode::NONE;
    Tween m_EditButtonTween;
    Handle<BoardMoves> m_WatchedMoves;
    Connection m_MoveBegin;
    Connection m_MoveEnd;
};

/// The base of the modes: each step does nothing.
class AbstractMode : public ModeManager::IMode {
public:
    explicit AbstractMode(ModeManager& manager) : m_Manager(manager) {}

    void Enter() override {}
    void Exit() override {}
    void OnStorageChange(std::string_view /*kind*/, int /*vold*/, int /*vnew*/) override {}
    void OnObjectBeginMove(BoardObject& /*o*/) override {}
    void OnObjectEndMove(BoardObject& /*o*/) override {}
    ModeManager::Payload ContextPayload() const override { return {}; }

protected:
    /// Leaves the mode, if it is still the current one.
    void Leave();

    ModeManager& m_Manager;
};

}  // namespace quoffles
