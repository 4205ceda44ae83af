/*
 * Runs one interaction mode at a time and ties it to the HUD, the player's stock and the board.
 * Each entering operation builds a mode object and gives it to EnterMode with its option;
 * EnterMode ends the mode before it, runs Enter and then announces the option. Storage, coin and
 * move signals are forwarded to the current mode, while button clicks come back as requests to
 * enter or leave. A mode may leave from inside its own Enter, so m_CurrentMode is set before Enter
 * runs, and it is emptied before Exit does.
 */
#include "play/modes/mode_manager.h"

#include "board/objects/board_object.h"
#include "core/data/items/shop_entries.h"
#include "core/data/items/supplies.h"
#include "core/values/kinds.h"
#include "economy/player/player.h"
#include "engine/animation/motion.h"
#include "engine/base/port.h"
#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "play/camera/board_taps.h"
#include "play/modes/edit_mode_menu.h"
#include "play/modes/mode_panel.h"
#include "play/modes/mode_ports.h"
#include "play/modes/modes.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {

ModeManager::ModeManager(Handle<ModePanel> panel, Handle<EditModeMenu> menu, Handle<Node> editButton)
    : m_ModePanel(std::move(panel)),
      m_EditModeMenu(std::move(menu)),
      m_OpenEditModeMenuButton(std::move(editButton)) {}

ModeManager::~ModeManager() = default;

ModeManager& ModeManager::AddTo(Node& root) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "ModesHud", kSortOrder);
    ModePanel& panel = ModePanel::AddTo(canvas);
    EditModeMenu& menu = EditModeMenu::AddTo(canvas);
    Handle<Button> edit;
    Node& button = IconButton("glyph_edit", Hue::Gold).Named("EditMode").Bind(edit).AddTo(canvas);
    button.Require<Box>().SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetAnchoredPosition({kGap, kGap});
    ModeManager& modes = canvas.Add<ModeManager>(panel, menu, button);
    edit->evClicked.Connect(modes, &ModeManager::EnterMoveObjectMode);
    // Closing the panel leaves the mode directly, whereas the menu's exit button goes through
    // OnExitButton, which first puts down what is carried.
    panel.CloseButton().evClicked.Connect(modes, &ModeManager::ExitCurrentMode);
    menu.ExitButton().evClicked.Connect(modes, &ModeManager::OnExitButton);
    menu.MoveButton().evClicked.Connect(modes, &ModeManager::OnMoveButton);
    menu.RotateButton().evClicked.Connect(modes, &ModeManager::OnRotateButton);
    menu.CancelMoveButton().evClicked.Connect(modes, &ModeManager::OnCancelMoveButton);
    menu.PutToStorageButton().evClicked.Connect(modes, &ModeManager::OnPutToStorageButton);
    return modes;
}

void ModeManager::Start() {
    if (Player::HasInstance()) {
        Player& player = *Player::Instance();
        player.GetStorage().evValueChanged.Connect(*this, [this](std::string_view kind, int vold, int vnew) {
            // The local copy keeps the mode alive during the call. ModePlant can leave from inside
            // it when the last seed is used, and the manager then drops its own pointer.
            if (const std::shared_ptr<IMode> mode = m_CurrentMode) mode->OnStorageChange(kind, vold, vnew);
        });
        // Coins are reported as a storage change of their own kind, so a mode follows both through
        // one method.
        player.Coins().evValueChanged.Connect(*this, [this](int vold, int vnew) {
            if (const std::shared_ptr<IMode> mode = m_CurrentMode)
                mode->OnStorageChange(Kinds::kCoins, vold, vnew);
        });
    }
    WatchMoves();
}

// Called at the start and at each entry to a mode, so a tap dispatch that appears late is picked
// up by the next mode at the latest. If the same one is still there, nothing is connected again
// and no move is reported twice.
void ModeManager::WatchMoves() {
    const auto& moves = Port<BoardMoves>::Get();
    if (!moves || moves.Get() == m_WatchedMoves.Get()) return;
    // The tap dispatch may come after this manager, or be replaced.
    m_WatchedMoves = moves;
    // The connections to an earlier dispatch go first, or its moves would still reach the mode.
    m_MoveBegin.Disconnect();
    m_MoveEnd.Disconnect();
    m_MoveBegin = moves->evMoveBegin.Connect(*this, [this](BoardObject& o) {
        if (const std::shared_ptr<IMode> mode = m_CurrentMode) mode->OnObjectBeginMove(o);
    });
    m_MoveEnd = moves->evMoveEnd.Connect(*this, [this](BoardObject& o) {
        if (const std::shared_ptr<IMode> mode = m_CurrentMode) mode->OnObjectEndMove(o);
    });
}

ModeManager::Payload ModeManager::GetContextPayload() const {
    return m_CurrentMode ? m_CurrentMode->ContextPayload() : Payload{};
}

std::string ModeManager::PayloadKind() const {
    // One overload for each alternative of Payload; a new alternative needs its own here. No mode,
    // or a mode that carries nothing, arrives as monostate and gives an empty string.
    struct Kind {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const Data::PlantItem* item) const { return item ? item->kind : ""; }
        std::string operator()(const Data::FertilizerItem* item) const { return item ? item->kind : ""; }
        std::string operator()(const Data::ShopTreasureItem* item) const { return item ? item->kind : ""; }
        std::string operator()(BoardObject* obj) const { return obj ? obj->Kind().ToString() : ""; }
        std::string operator()(const std::string& kind) const { return kind; }
    };
    return std::visit(Kind{}, GetContextPayload());
}

// ---- Entering and leaving

void ModeManager::EnterMode(std::shared_ptr<IMode> mode, Mode option) {
    // The old mode is fully left before the new one begins, so its Exit cannot undo what the new
    // Enter sets up. Listeners hear both steps: going from moving to planting raises NONE and then
    // PLANT.
    if (m_CurrentMode) ExitCurrentMode();
    WatchMoves();
    // Set before Enter, because Leave acts only on the current mode and would do nothing if called
    // from there. The parameter holds a second reference, so the object outlives such a leaving.
    m_CurrentMode = mode;
    try {
        mode->Enter();
    } catch (...) {
        // A mode that fails to begin is not left half entered.
        if (m_CurrentMode == mode) ExitCurrentMode();
        throw;
    }
    // The option has not been set at this point, so a mode that gave up raises no evChangeMode of
    // its own.
    if (m_CurrentMode != mode) {
        // It gave up at once: this matches the show of the button by that leaving.
        if (const auto& hud = Port<ModeHud>::Get()) hud->SetCancelActionsButtonShown(false);
        return;
    }
    // Announced only once Enter has succeeded, so listeners find the mode already set up.
    SetOption(option);
    ScaleEditButton(false);
    if (const auto& hud = Port<ModeHud>::Get()) hud->SetCancelActionsButtonShown(false);
}

void ModeManager::ExitCurrentMode() {
    if (!m_CurrentMode) return;
    // It stays alive while its Exit runs, even when it is leaving from inside one of its own steps.
    const std::shared_ptr<IMode> leaving = std::move(m_CurrentMode);
    // m_CurrentMode is empty by now. A second ExitCurrentMode from inside Exit returns at once,
    // and signals raised meanwhile are not passed to the leaving mode.
    leaving->Exit();
    if (m_ModeOption != Mode::NONE) SetOption(Mode::NONE);
    ScaleEditButton(true);
    if (const auto& hud = Port<ModeHud>::Get()) hud->SetCancelActionsButtonShown(true);
}

void ModeManager::SetOption(Mode option) {
    if (option == m_ModeOption) return;
    // Stored before the signal, so a listener that asks mode() gets the new value.
    m_ModeOption = option;
    evChangeMode.Raise(option);
}

void ModeManager::ScaleEditButton(bool shown) {
    Node* button = m_OpenEditModeMenuButton.Get();
    if (!button) return;
    // Replacing one mode with another asks for growing and then shrinking at once. The first tween
    // has to stop, or both would drive the same scale.
    m_EditButtonTween.Kill();
    m_EditButtonTween = Tween::Play(*this, shown ? Motion::ScaleTo(*button, {1, 1}, 0.5f, Ease::OutBack)
                                                 : Motion::ScaleTo(*button, {0, 0}, 0.5f, Ease::InBack));
}

void ModeManager::AddHiddenInFishingMode(Node& node) {
    m_HideInFishingMode.emplace_back(node);
}

void ModeManager::EnterPlantMode(const Data::PlantItem& plant) {
    EnterMode(std::make_shared<ModePlant>(*this, plant), Mode::PLANT);
}

void ModeManager::EnterAddBuildingMode(std::string kind) {
    EnterMode(std::make_shared<ModeAddBuilding>(*this, std::move(kind)), Mode::ADD_BUILDING);
}

void ModeManager::EnterMoveObjectMode() {
    EnterMode(std::make_shared<ModeMoveObject>(*this), Mode::MOVE_OBJECT);
}

void ModeManager::EnterPutObjectToStorage() {
    EnterMode(std::make_shared<ModePutToStorage>(*this), Mode::PUT_OBJECT_TO_STORAGE);
}

void ModeManager::EnterPlaceStorageItemMode(const Data::StorageItem& item, std::optional<Price> price) {
    EnterMode(std::make_shared<ModePlaceStorageItem>(*this, item.kind, &item, std::move(price)),
              Mode::PLACE_STORAGE_ITEM);
}

void ModeManager::EnterPlaceStorageItemMode(std::string kind, std::optional<Price> price) {
    // Here only a kind is known, so the mode gets no item record.
    EnterMode(std::make_shared<ModePlaceStorageItem>(*this, std::move(kind), nullptr, std::move(price)),
              Mode::PLACE_STORAGE_ITEM);
}

void ModeManager::EnterPlaceGiftboxMode(const Data::ShopTreasureItem& gbox, Price price) {
    // Shares its option with the storage items, so mode() alone does not tell a gift box from
    // them.
    EnterMode(std::make_shared<ModePlaceGiftbox>(*this, gbox, std::move(price)), Mode::PLACE_STORAGE_ITEM);
}

void ModeManager::EnterFastGrowFertilizeMode(const Data::FertilizerItem& f) {
    EnterMode(std::make_shared<ModeFertilize>(*this, f, false), Mode::FAST_GROW_FERTILIZE);
}

void ModeManager::EnterGrowGarbageFertilizerMode(const Data::FertilizerItem& f) {
    // The same class as the fast-grow mode; the last argument and the option set the two apart.
    EnterMode(std::make_shared<ModeFertilize>(*this, f, true), Mode::GROW_GARBAGE_FERTILIZE);
}

void ModeManager::EnterFishingMode(std::string buildingKind) {
    EnterMode(std::make_shared<ModeFishing>(*this, std::move(buildingKind)), Mode::FISHING);
}

// ---- The edit-mode menu

void ModeManager::OnExitButton() {
    // Done puts what is carried down where it stands, as a tap on it would; only where the spot is taken
    // does it go back, or to storage when it is new.
    if (const auto& moves = Port<BoardMoves>::Get(); moves && !moves->EndMove(false)) moves->EndMove(true);
    // Comes after the object is down, because the move mode's Exit cancels a move that is still
    // open.
    ExitCurrentMode();
}

void ModeManager::OnMoveButton() {
    // Pressing Move while a building is being added does nothing, since entering the move mode
    // would end the adding. From the storage mode it switches over.
    if (m_ModeOption != Mode::MOVE_OBJECT && m_ModeOption != Mode::ADD_BUILDING) EnterMoveObjectMode();
}

void ModeManager::OnRotateButton() {
    if (const auto& moves = Port<BoardMoves>::Get()) moves->RotateObject();
}

void ModeManager::OnCancelMoveButton() {
    if (const auto& moves = Port<BoardMoves>::Get()) moves->EndMove(true);
    // Back to the idle look: Move enlarged, Rotate and Cancel hidden. The move mode itself goes
    // on, so the player can pick another object.
    if (EditModeMenu* menu = Menu()) menu->SetMoveMode(false, false);
    // Adding a building has nothing left to do once its move is cancelled, so that mode ends too.
    if (m_ModeOption == Mode::ADD_BUILDING) ExitCurrentMode();
}

void ModeManager::OnPutToStorageButton() {
    // A repeated press would otherwise leave the mode and enter it again, with the bar sliding out
    // and in.
    if (m_ModeOption == Mode::PUT_OBJECT_TO_STORAGE) return;
    EnterPutObjectToStorage();
    if (EditModeMenu* menu = Menu()) menu->SetPutToStorageMode();
}

// ---- The modes' base

void AbstractMode::Leave() {
    // A mode that has already been replaced must not end the one that followed it. After this call
    // the manager no longer holds the mode, so it lives only as long as the caller's own
    // reference.
    if (m_Manager.IsCurrent(*this)) m_Manager.ExitCurrentMode();
}

}  // namespace quoffles
