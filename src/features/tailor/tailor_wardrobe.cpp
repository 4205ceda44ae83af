/*
 * Shows the active clothes as a list of rows with buttons to wear, buy or cut a piece.
 * UpdateContext rebuilds the whole list: Entries gathers the state of each piece from the data,
 * the storage and the hedgehog, and Fill decides what its row shows. The button handlers change
 * the hedgehog or the player's storage and then call UpdateContext again, so the rows hold no
 * state of their own. Cutting first asks through a popup and goes on in its callback.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "economy/player/player.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/tailor/tailor_dialog.h"
#include "features/tailor/tailor_requests.h"
#include "objects/hedgehog/hedgehog.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

// The wardrobe tab of the tailor's dialog: every active piece of clothes, to wear, buy or cut.

namespace quoffles::TailorCompetitions {
namespace {

using namespace ui;

constexpr float kLockedAlpha = 0.6f;

// Counts as 0 when there is no player, so the list can still be built and shows each piece as not
// owned.
int Held(std::string_view kind) {
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(kind) : 0;
}

Label& LabelIn(const Node& node, std::string_view name) {
    return Element::Part<Label>(Element::Below(node, name));
}

}  // namespace

Element TailorCompetition_Wardrobe::Build(TailorCompetitionDialog&) {
    return Column(
               Row(Picture("Rag", kIconSize), Text(kNameText.OnOneLine()).Named("RagCount")).Gap(kSmallGap),
               Scroll(Column().Gap(kSmallGap).Named("WardrobeList")).Named("WardrobeScroll").Fill())
        .Gap(kGap)
        .Named("WardrobeTab")
        .Fill()
        .Then([](Node& node) {
            auto& view = node.Add<TailorCompetition_Wardrobe>();
            view.list = Element::Below(node, "WardrobeList");
            view.scroll = Element::Below(node, "WardrobeScroll");
            view.rag = LabelIn(node, "RagCount");
        });
}

std::vector<TailorCompetition_Wardrobe::ElementData> TailorCompetition_Wardrobe::Entries() {
    std::vector<ElementData> entries;
    const auto& hedgehog = Hedgehog::Instance();
    for (const Data::ClothesItem& item : DataRegistry::Clothes().Items()) {
        if (!item.isActive) continue;
        // The entry points at the registry's row and does not copy it, so it relies on those rows
        // staying in place.
        ElementData entry{.item = &item, .amount = Held(item.kind)};
        for (const Requirement& requirement : item.requirements) {
            // Only the first requirement that fails is kept, since the row has room for one text.
            // An entry without one has met them all.
            if (!Requirement::TestRequirement(requirement)) {
                entry.failedRequirement = requirement;
                break;
            }
        }
        // Compared within the piece's own type, because the hedgehog is asked for what it wears of
        // that type. Without a hedgehog nothing counts as worn.
        entry.wearing = hedgehog && hedgehog->GetClothes(item.type) == item.kind;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void TailorCompetition_Wardrobe::UpdateContext(bool) {
    if (Player::HasInstance()) rag->SetText(std::to_string(Player::Instance()->Rag().Value()));
    // The old rows go before the new ones are made, so a pointer to a row or its parts must not be
    // kept across this call.
    list->DestroyChildren();
    const std::vector<ElementData> entries = Entries();
    if (entries.empty()) {
        EmptyNote("tailor_wardrobe_empty").AddTo(*list);
        return;
    }
    for (const ElementData& entry : entries) {
        // The handlers below capture this reference, which leads to the registry's row. Capturing
        // `entry` instead would leave them with a dangling reference, as `entries` is gone when
        // this function returns.
        const Data::ClothesItem& item = *entry.item;
        Node& row = ListRow(Slot(kSlotSize * 0.8f)
                                .Named("Icon")
                                .Corner({1, 0}, Picture("glyph_check", kIconSize * 0.7f).Named("Checkmark")),
                            Column(Text(kNameText).Named("Title"), Text(kNoteText).Named("Amount"),
                                   Row(Picture("glyph_lock", kIconSize * 0.6f).Named("Lock"),
                                       Text(kNoteText).Named("Requirement").Wide())
                                       .Named("Locked")
                                       .Wide())
                                .Wide(),
                            TextButton("tailor_cut", Hue::Blue)
                                .Named("Cut")
                                .OnClick(*this, [this, &item] { OnCutButtonClicked(item); }),
                            TextButton("tailor_wear")
                                .Named("Wear")
                                .OnClick(*this, [this, &item] { OnWearButtonClicked(item); }),
                            ButtonOf(Hue::Gold, Text("tailor_buy", kCaptionText),
                                     Picture(kIconSize).Named("PriceIcon"), Text(kCaptionText).Named("Price"))
                                .Named("Buy")
                                .OnClick(*this, [this, &item] { OnBuyClothesButtonClicked(item); }))
                        .Gap(kSmallGap)
                        .Named(item.kind)
                        .AddTo(*list);
        Fill(row, entry);
    }
}

void TailorCompetition_Wardrobe::Fill(Node& row, const ElementData& entry) {
    const Data::ClothesItem& item = *entry.item;
    Image& icon = Element::Part<Image>(Element::Below(row, "Icon"));
    Images::GetImage(icon, item.kind);
    LabelIn(row, "Title").SetText(Lang::GetString(item.kind));
    Element::Below(row, "Checkmark").SetActive(entry.wearing);
    // The lock and its reason are for pieces the player does not have. A piece already held can be
    // worn even if its requirement fails now.
    const bool locked = entry.failedRequirement && entry.amount == 0;
    Element::Below(row, "Locked").SetActive(locked);
    if (locked) LabelIn(row, "Requirement").SetText(entry.failedRequirement->GetDesc());
    Node& amount = Element::Below(row, "Amount");
    Node& wear = Element::Below(row, "Wear");
    Node& buy = Element::Below(row, "Buy");
    // Holding 3 shows "x3" and Cut, holding 1 shows neither, and Wear appears in both cases unless
    // the piece is worn. Holding 0 dims the icon and offers Buy only if the item can be bought and
    // no requirement fails; an item that is not for sale and has no failed requirement shows
    // neither lock nor price.
    if (entry.amount >= 1) {
        buy.SetActive(false);
        amount.SetActive(entry.amount > 1);
        LabelIn(row, "Amount").SetText(fmt::format("x{0}", entry.amount));
        wear.SetActive(!entry.wearing);
        icon.SetAlpha(1);
    } else {
        amount.SetActive(false);
        wear.SetActive(false);
        icon.SetAlpha(kLockedAlpha);
        const bool canBuy = item.canBuy && !entry.failedRequirement;
        buy.SetActive(canBuy);
        if (canBuy) {
            Images::GetImage(Element::Part<Image>(Element::Below(buy, "PriceIcon")), item.price.nkind.kind);
            LabelIn(buy, "Price").SetText(std::to_string(item.price.Value()));
        }
    }
    // Needs at least two, so cutting is offered only while one would remain.
    Element::Below(row, "Cut").SetActive(entry.amount > 1);
}

void TailorCompetition_Wardrobe::OnWearButtonClicked(const Data::ClothesItem& item) {
    if (const auto& hedgehog = Hedgehog::Instance()) hedgehog->SetClothes(item.kind);
    UpdateContext(false);
}

void TailorCompetition_Wardrobe::OnBuyClothesButtonClicked(const Data::ClothesItem& item) {
    // A purchase that fails ends here, without a message or a redraw, since nothing in the list
    // has changed.
    if (!Player::Instance()->Purchase({item.kind, 1}, item.price, Visualize::No, Store::Yes)) return;
    if (const auto& fade = FadeAway::Instance())
        fade->Message(Lang::GetString(item.kind), FadeAway::FontColor::GREEN, FadeAway::FontSize::SMALL);
    UpdateContext(false);
}

void TailorCompetition_Wardrobe::OnCutButtonClicked(const Data::ClothesItem& item) {
    // The answer comes later, when the wardrobe may already be gone. The handle can be tested for
    // that, where a captured `this` could not.
    const Handle<TailorCompetition_Wardrobe> self = *this;
    DialogManager::Open(ShowTailorCutClothes{.kind = item.kind, .onResult = [self, &item](bool cut) {
                                                 if (!cut) return;
                                                 Player& player = *Player::Instance();
                                                 // The piece is taken before anything is paid, and
                                                 // the count may have changed since the button was
                                                 // drawn. If taking it fails, nothing is credited.
                                                 if (!player.TakeFromStorage({item.kind, 1})) return;
                                                 player.AddResources(item.sellPrice.nkind, Visualize::Yes);
                                                 // Only the redraw depends on the wardrobe still
                                                 // being there; the exchange above has been made in
                                                 // either case.
                                                 if (self) self->UpdateContext(false);
                                             }});
}

}  // namespace quoffles::TailorCompetitions
