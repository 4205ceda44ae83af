/*
 * Shows what the backpack holds as a scrolling list under two fill bars, one for capacity and one
 * for energy. BuildCard creates the widgets and binds the member handles, and UpdateContext then
 * reads the Backpack and pushes captions, fractions and entries into them, so the card must be
 * built first. The list makes its entries from BackpackDialogElement's template, and AssignData
 * fills each from one BackpackDialogData.
 */
#include "features/backpack/backpack_dialog.h"

#include <fmt/format.h>

#include "core/values/kinds.h"
#include "economy/storage/backpack.h"
#include "engine/assets/assets.h"
#include "engine/runtime/service.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

/// As many entries abreast as the width holds, three upright and five on its side, sharing it up to their
/// preferred width.
constexpr Vec2 kEntrySize{340, 370};
constexpr float kNarrowestEntry = 290;
constexpr float kEntryPicture = 150;

// A maximum of 0, which UpdateContext passes when there is no backpack, gives an empty bar instead
// of a division by zero. The result is not clamped: 12 of 10 gives 1.2.
float Fraction(int count, int maximum) {
    return maximum > 0 ? static_cast<float>(count) / static_cast<float>(maximum) : 0;
}

}  // namespace

// The size tag is left open, so it shrinks everything after the count: 7 and 20 give
// "7<size=55%>/20".
std::string FillCaption(int count, int maximum) {
    return fmt::format("{0}<size=55%>/{1}", count, maximum);
}

// ---- An entry

ui::Element BackpackDialogElement::Template() {
    using namespace ui;
    // FindParts looks these parts up by name, so a name changed here must be changed there too.
    return Column(Picture(kEntryPicture).Named("Icon"), Text(kNameText.OnOneLine()).Named("Title").Wide(),
                  Verbatim("", kHeadingText).Named("Quantity"))
        .Gap(kSmallGap)
        .Padded({kSmallGap, kSmallGap, kSmallGap, kSmallGap})
        .Fill()
        .Then([](Node& node) {
            // The background goes on before the component, because FindParts requires an Image on
            // this same node and Wake calls it.
            AddBackground(node, itemBackgroundSprite);
            node.Add<BackpackDialogElement>();
        });
}

void BackpackDialogElement::Wake() {
    FindParts();
}

// Called from both Wake and AssignData, so data may be assigned before Wake has run. A background
// that is already set marks the search as done.
void BackpackDialogElement::FindParts() {
    if (background) return;
    Node& node = GetNode();
    background = node.Require<Image>();
    icon = ui::Element::Part<Image>(ui::Element::Below(node, "Icon"));
    title = ui::Element::Part<Label>(ui::Element::Below(node, "Title"));
    quantity = ui::Element::Part<Label>(ui::Element::Below(node, "Quantity"));
}

void BackpackDialogElement::AssignData(const BackpackDialogData& data) {
    FindParts();
    SetData(data);
    // The node takes the item's kind as its name, so an entry can be told apart by kind in the
    // scene tree.
    GetNode().SetName(data.nkind.kind);
    title->SetText(Lang::GetString(data.nkind.kind));
    quantity->SetText(fmt::format("x{0}", data.nkind.count));
    Images::GetImage(icon, data.nkind.kind);
    // The offer is tested first, so energy that came from an offer would get the offer's
    // background.
    const std::string_view sprite = data.fromOffer                      ? offerBackgroundSprite
                                    : data.nkind.kind == Kinds::kEnergy ? energyBackgroundSprite
                                                                        : itemBackgroundSprite;
    background->SetSprite(Service<Assets>().GetSprite(sprite));
}

// ---- The dialog

void BackpackDialog::Open(const ShowBackpackDialog& /*request*/) {
    // A request that comes while the dialog is open is ignored.
    if (IsOpen()) return;
    Show();
}

void BackpackDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    // The view is taken by reference so that Bind fills the dialog's own member, which
    // UpdateContext later writes to.
    const auto bar = [](std::string_view name, std::string_view picture, std::string_view caption, Hue hue,
                        Handle<BarView>& view) {
        return Row(Picture(picture),
                   Column(Text(caption, kNameText.Left()), Bar(hue).Named(std::string(name)).Bind(view))
                       .Gap(kSmallGap / 2)
                       .Wide())
            .Gap(kSmallGap)
            .Wide();
    };
    const Element list =
        Element("List", [this](Node& node) {
            node.Add<ScrollView>(kVertical).AddContent();
            // m_List is set only when this element is built; Items and UpdateContext rely on it.
            m_List = node.Add<List>(ElementTemplate{BackpackDialogElement::Template(), kEntrySize, "Entry"});
            m_List->SetSpacing({kGap, kGap});
            m_List->FitToViewport(kNarrowestEntry);
            m_List->SetLeading(kSmallGap);
        }).Fill();
    // The list and the note are layered over the same area. The note starts hidden, and
    // UpdateContext then shows one or the other.
    card.Title("backpack_title")
        .Body(Stack(bar("Capacity", "backpack", "backpack_capacity", Hue::Green, m_CapacityBar),
                    bar("EnergyBar", "energy", "backpack_energy", Hue::Blue, m_EnergyBar))
                  .Gap(kGap)
                  .Wide(),
              Layers(list, EmptyNote("backpack_empty").Named("EmptyBackpack").Bind(m_EmptyBackpack).Hidden())
                  .Fill());
}

const std::vector<BackpackDialogData>& BackpackDialog::Items() const {
    return m_List->Items();
}

bool BackpackDialog::ShowsEmptyNote() const {
    return m_EmptyBackpack->IsActiveSelf();
}

void BackpackDialog::UpdateContext() {
    // Without a backpack all four numbers stay 0, so both bars read 0 of 0 and the note is shown.
    const auto& bag = Backpack::Instance();
    const int items = bag ? bag->ItemsCount().Value() : 0;
    const int capacity = bag ? bag->MaxCapacity().Value() : 0;
    const int energy = bag ? bag->Energy().Value() : 0;
    const int maxEnergy = bag ? bag->MaxEnergy().Value() : 0;
    m_CapacityBar->SetCaption(FillCaption(items, capacity));
    m_CapacityBar->SetFraction(Fraction(items, capacity));
    m_EnergyBar->SetCaption(FillCaption(energy, maxEnergy));
    m_EnergyBar->SetFraction(Fraction(energy, maxEnergy));

    std::vector<BackpackDialogData> entries;
    // A backpack that calls itself empty adds no entries, not even for energy. Otherwise energy
    // comes first as a single entry, then the items, then the offer's goods: 5 energy, two items
    // and one good make four entries.
    if (bag && !bag->IsEmpty()) {
        if (energy > 0) entries.emplace_back(Kinds::kEnergy, energy, false);
        for (NKind& item : bag->GetItems()) entries.emplace_back(std::move(item), false);
        for (NKind& good : bag->GetOfferItems()) entries.emplace_back(std::move(good), true);
    }
    // Taken before the entries are moved into the list, since a moved-from vector can no longer be
    // relied on to tell.
    const bool empty = entries.empty();
    m_List->GetNode().SetActive(!empty);
    m_EmptyBackpack->SetActive(empty);
    m_List->UpdateItems(std::move(entries), true);
}

}  // namespace quoffles
