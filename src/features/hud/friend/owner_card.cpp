/*
 * Assembles a valley owner's portrait from a disc and a 3D avatar stretched over the same square;
 * AddTo must hand the avatar to the card before SetGuest or SetSelected can use it.
 */
#include "features/hud/friend/owner_card.h"

#include "board/level/level.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "features/hud/avatar/avatar_3d.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "ui/kit/art.h"

namespace quoffles {

OwnerCard& OwnerCard::AddTo(Node& parent) {
    Node& node = parent.AddChild("OwnerCard");
    node.Add<Box>().SetSize({kSize, kSize});
    Image& disc = AddWidget<Image>(node, "Disc", ui::KitSprite("disc"), ImageMode::Sliced);
    disc.SetTapTarget(false);
    disc.GetBox().Stretch();
    Avatar3D& avatar = Avatar3D::AddTo(node);
    avatar.GetNode().Require<Box>().Stretch();
    OwnerCard& card = node.Add<OwnerCard>();
    card.m_Avatar = avatar;
    return card;
}

void OwnerCard::SetGuest(const LevelOwner& owner) {
    HedgehogClothes& clothes = m_Avatar->GetHedgehogClothes();
    // Undressed first, since an empty vest, hat or boots name is skipped below and would otherwise
    // leave the previous guest's piece on.
    clothes.ClearClothes();
    for (const std::string& worn : {owner.Vest(), owner.Hat(), owner.Boots()}) {
        if (!worn.empty()) clothes.SetClothes(worn);
    }
    m_HasGuest = true;
}

void OwnerCard::SetSelected(bool selected) {
    m_Avatar->SetActive(selected);
}

}  // namespace quoffles
