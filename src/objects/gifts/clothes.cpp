#include "objects/gifts/clothes.h"

#include "board/objects/board_object_factory.h"
#include "core/actions/quest_action.h"
#include "objects/gifts/gift_tasks.h"

namespace quoffles {

Clothes& Clothes::Create(BoardObjectFactory& factory, LevelObjectPtr record) {
    Clothes& clothes = factory.Create<Clothes>(std::move(record));
    clothes.SetDirty(DirtyFlags::COLLIDER);
    clothes.m_ActionType = QuestAction::AC_KICK_GIFT;
    return clothes;
}

void Clothes::OnCreate() {
    // It lies flat at the front of its cell, as the opened box stood there, and so in front of the hedgehog
    // who kicked it open from a cell beside it.
    const Vec2 offset = -Vec2(ImageSize()) / 2.0f - ImageOffset();
    AddAnimation(kLying, ModeFlags::NONE, offset, offset + 0.5f + kFrontOfCell, C_MAIN, 1);
}

std::string Clothes::GetHintDesc() const {
    return GetDefaultProgress("wear_clothes");
}

std::shared_ptr<IActiveObjectTask> Clothes::CreateTask(const std::string& /*action*/, int /*done*/) {
    return std::make_shared<PickupClothesTask>(*this);
}

}  // namespace quoffles
