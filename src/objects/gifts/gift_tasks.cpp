/*
 * Carries out the kicks on a gift box and the picking up of clothes. A kick moves the box's damage
 * clip on, reports to the action bus and creates a drop; the last one also hands over the
 * contents, either goods to the player or a clothes item put on the board. That item later gets a
 * task of its own, which stores it, dresses the hedgehog and removes it.
 */
#include "objects/gifts/gift_tasks.h"

#include <stdexcept>

#include "board/animation/import_level_data.h"
#include "board/grid/board.h"
#include "board/objects/board_object_factory.h"
#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "economy/drops/drop_manager.h"
#include "economy/player/player.h"
#include "engine/runtime/service.h"
#include "objects/gifts/clothes.h"
#include "objects/gifts/gift_box.h"
#include "objects/hedgehog/hedgehog.h"

namespace quoffles {
namespace {

PlayerDrop DropFor(std::string_view action, std::string_view kind) {
    return DropManager::HasInstance() ? DropManager::Instance()->GetDropItem(action, kind) : PlayerDrop{};
}

void Clear(BoardObject& object) {
    if (Board* board = object.GetBoard()) board->RemoveBoardObject(object);
    object.GetNode().Destroy();
}

}  // namespace

// ---- Gift boxes

GiftBoxTask::GiftBoxTask(GiftBox& box, int steps, int done) : OwnValleyAOT(steps, done), m_GiftBox(box) {}

bool GiftBoxTask::ImplExecute() {
    if (!m_GiftBox) return false;
    GiftBox& box = *m_GiftBox;
    box.SetModified();
    const bool festival = box.IsFestivalBox();
    const bool last = LastIteration();
    if (last) {
        box.LastStep();
        // The box leaves the board before its clothes are added at the same position. Its node is
        // kept until the end, because DropClothes still asks the box for its board, parent and
        // position, and CreateDrop is called on it as well.
        if (Board* board = box.GetBoard()) board->RemoveBoardObject(box);
        if (festival || box.IsEventBox()) {
            DropGifts(box.Gifts());
        } else {
            DropClothes(box.Gift());
        }
    } else {
        box.NextStep();
    }

    const std::string_view kick = festival ? QuestAction::AC_KICK_FESTIVAL_GIFT : QuestAction::AC_KICK_GIFT;
    if (box.IsEventBox()) {
        // Sent at each kick and with a count of 1 whatever the good's own count: 2 goods and 4
        // kicks make 8 reports.
        for (const NKind& good : box.Gifts())
            ActionBus::Report(QuestAction::AC_OPEN_EVENT_GIFT, good.kind, 1);
    } else {
        ActionBus::Report(kick, box.Gift(), 1);
    }
    box.CreateDrop(DropFor(kick, std::string_view(box.Kind())));
    // Gone at the end of the frame, so that the drops above could still start from it.
    if (last) box.GetNode().Destroy();
    return true;
}

void GiftBoxTask::DropGifts(std::span<const NKind> goods) {
    if (goods.empty() || !Player::HasInstance()) return;
    Player::Instance()->AddResources(
        goods, Visualize::Yes, Player::GoldLoggerContext{.Action = std::string(GiftBox::kGoldLogAction)});
}

// Uses the box without testing the handle, so a caller must have done that, as ImplExecute does.
void GiftBoxTask::DropClothes(std::string_view kind) {
    GiftBox& box = *m_GiftBox;
    Board* board = box.GetBoard();
    Node* parent = box.GetNode().Parent();
    if (kind.empty() || !board || !parent) return;
    BoardObjectFactory factory(*board, *parent, box.GetValleyMode(), FindService<ImportLevelData>());
    Clothes& clothes =
        Clothes::Create(factory, std::make_shared<LevelObject>(LevelObject::Create(kind, box.Position())));
    // Create leaves the item neither restored nor on the board, so both are done here, in this
    // order.
    clothes.Restore();
    board->AddBoardObject(clothes);
}

// ---- Clothes

PickupClothesTask::PickupClothesTask(Clothes& clothes) : OwnValleyAOT(1, 0), m_Clothes(clothes) {}

bool PickupClothesTask::ImplExecute() {
    // Checked before anything is given, so a task with more steps cannot hand out the item twice.
    if (!LastIteration()) throw std::logic_error("Clothes is excpected to be picked up in one step");
    if (!m_Clothes) return false;
    Clothes& clothes = *m_Clothes;
    const std::string kind = clothes.Kind().ToString();
    if (Player::HasInstance()) Player::Instance()->AddResources(NKind{kind, 1}, Visualize::No);
    if (Hedgehog::HasInstance()) Hedgehog::Instance()->SetClothes(kind);
    clothes.CreateDrop(DropFor(QuestAction::AC_CUT_GIFT, kind));
    Clear(clothes);
    return true;
}

}  // namespace quoffles
