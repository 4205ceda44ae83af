/*
 * Builds the card that stands for one guest house slot and repaints it as empty, locked or
 * occupied. Template lays out the parts for all three states at once, adds the component and binds
 * its handles by node name. The Set methods then switch those parts through ShowFace, so a card
 * can change state without being rebuilt. The 3D hedgehog is the exception: SetGuest creates it
 * when there is none. SetSelected recolours the card only while m_Guest is set, so a state has to
 * be set before a selection shows.
 */
#include "features/guest_houses/guest_card.h"

#include <fmt/core.h>

#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/hud/avatar/avatar_3d.h"
#include "objects/hedgehog/hedgehog_clothes.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"

namespace quoffles::Guests {
namespace {

using namespace ui;

constexpr ByOrientation<float> kAvatarSize{140, 170};
constexpr ByOrientation<float> kFactIcon{40, 44};
/// Every card is as large as one with a guest, whatever it holds, and keeps room for the arrow below it.
constexpr ByOrientation<float> kTileWidth{170, 200};
constexpr ByOrientation<float> kTileHeight{270, 300};
// With the first value of each pair, the card is 340 high and its tile 270, which leaves 70 for
// the gap and the arrow, so the height does not depend on whether the arrow is shown.
constexpr ByOrientation<float> kCardHeight{340, 370};
/// A free or locked slot is a faint outline of a card.
constexpr Color kFaintCardColor{1, 1, 1, 0.25f};
constexpr Color kChosenCardColor{1, 1, 1, 1};

/// A small picture with a number beside it.
Element Fact(std::string name, std::string_view sprite) {
    // The "Text" suffix gives the number a name of its own, so Template can bind "Level" to switch
    // the whole row and "LevelText" to set the number.
    return Row(Picture(sprite, kFactIcon), Text(kNoteText).Named(name + "Text"))
        .Gap(kSmallGap / 2)
        .Named(name);
}

}  // namespace

Element GuestHouseDialog_GuestCard::Template(int index) {
    // The three share one place in the tile, and ShowFace leaves one of them visible.
    Element face = Layers(Element("Avatar").Width(kAvatarSize).Height(kAvatarSize),
                          Picture("glyph_plus", kIconSize).Named("Plus"),
                          Picture("glyph_lock", kIconSize).Named("Lock"));
    Element tile = Tappable(Tile(face, Fact("Level", "exp"), Fact("Comfort", "comfort"))
                                .Padded(Padding::All(kSmallGap))
                                .Gap(kSmallGap / 2)
                                .Width(kTileWidth)
                                .Height(kTileHeight)
                                .Align(Spot::kCenter)
                                .Named("Tile"));
    return Column(tile, Picture("glyph_arrow_up", kIconSize).Named("Arrow"))
        .Gap(kSmallGap / 2)
        .Height(kCardHeight)
        .Align(Spot::kTop)
        .Named(fmt::format("Card{}", index))
        .Then([index](Node& node) {
            GuestHouseDialog_GuestCard& card = node.Add<GuestHouseDialog_GuestCard>();
            card.m_Index = index;
            Node& tileNode = Element::Below(node, "Tile");
            card.m_BackgroundImage = tileNode.Require<Backdrop>();
            card.m_AvatarImage = Element::Below(node, "Avatar");
            card.m_Level = Element::Below(node, "Level");
            card.m_LevelText = Element::Below(node, "LevelText").Require<Label>();
            card.m_Comfort = Element::Below(node, "Comfort");
            card.m_ComfortText = Element::Below(node, "ComfortText").Require<Label>();
            card.m_PlusIcon = Element::Below(node, "Plus");
            card.m_LockIcon = Element::Below(node, "Lock");
            card.m_Arrow = Element::Below(node, "Arrow");
            // The click handler keeps a handle and not a plain reference, and raises the signal
            // only while the card still exists.
            Handle<GuestHouseDialog_GuestCard> held = card;
            tileNode.Require<Button>().evClicked.Connect(card, [held] {
                if (held) held->evClicked.RaiseGuarded(*held);
            });
        });
}

void GuestHouseDialog_GuestCard::Wake() {
    if (m_Arrow) m_Arrow->SetActive(false);
}

void GuestHouseDialog_GuestCard::OnEnable() {
    if (m_Avatar3D) m_Avatar3D->GetNode().SetActive(true);
}

void GuestHouseDialog_GuestCard::OnDisable() {
    if (m_Avatar3D) m_Avatar3D->GetNode().SetActive(false);
}

void GuestHouseDialog_GuestCard::ShowFace(bool guest, bool plus, bool lock) {
    m_AvatarImage->SetActive(guest);
    m_Comfort->SetActive(guest);
    m_Level->SetActive(guest);
    m_PlusIcon->SetActive(plus);
    m_LockIcon->SetActive(lock);
}

void GuestHouseDialog_GuestCard::SetEmpty() {
    ShowFace(false, true, false);
    m_BackgroundImage->SetColor(kFaintCardColor);
    m_Guest.reset();
    // Clearing the handle along with the node makes the next SetGuest build a new hedgehog.
    if (m_Avatar3D) {
        m_Avatar3D->GetNode().Destroy();
        m_Avatar3D = {};
    }
}

void GuestHouseDialog_GuestCard::SetLocked() {
    ShowFace(false, false, true);
    m_BackgroundImage->SetColor(kFaintCardColor);
    m_Guest.reset();
}

void GuestHouseDialog_GuestCard::SetGuest(const quoffles::Guest& owner) {
    ShowFace(true, false, false);
    m_ComfortText->SetText(fmt::format("{}", owner.comfort));
    m_BackgroundImage->SetColor(m_DeselectedCardColor);
    m_Guest = owner;
    if (!m_Avatar3D) {
        Avatar3D& avatar = Avatar3D::AddTo(*m_AvatarImage);
        avatar.GetNode().Require<Box>().Stretch();
        avatar.SetCameraIncline();
        m_Avatar3D = avatar;
    }
    HedgehogClothes& clothes = m_Avatar3D->GetHedgehogClothes();
    // A hedgehog kept from an earlier call still wears the clothes of that call, so they come off
    // first. An empty name puts nothing on for that piece.
    clothes.ClearClothes();
    for (const std::string& worn : {owner.hat, owner.vest, owner.boots}) {
        if (!worn.empty()) clothes.SetClothes(worn);
    }
    m_LevelText->SetText(fmt::format("{}", owner.level));
}

void GuestHouseDialog_GuestCard::SetSelected(bool selected) {
    // Without a guest the background keeps the faint colour that SetEmpty or SetLocked gave it.
    if (m_Guest) m_BackgroundImage->SetColor(selected ? kChosenCardColor : m_DeselectedCardColor);
    if (m_Avatar3D) m_Avatar3D->SetActive(selected);
}

}  // namespace quoffles::Guests
