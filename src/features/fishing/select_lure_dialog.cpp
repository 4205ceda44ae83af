/*
 * Shows the lures that suit one fishing spot in a scrolling gallery and returns the chosen one as
 * the dialog's result. Open keeps the spot, GetLures filters the lure data by the spot's building,
 * and UpdateContext fills the gallery and picks the lure to open on. The gallery's selection event
 * and the opening choice both go through OnLureSelect, which sets the current lure and its texts,
 * and the button closes the dialog with it. The elements change size with their distance from the
 * gallery's centre.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/data/data_registry.h"
#include "core/data/items/fishing.h"
#include "core/data/items/supplies.h"
#include "core/values/current_event.h"
#include "economy/player/player.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/visual.h"
#include "features/fishing/fishing_dialogs.h"
#include "features/fishing/fishing_spots.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles::Fishing {
namespace {

using namespace ui;

constexpr float kLureSize = 170;
/// The colours of the lures' names, by their place in the gallery.
constexpr std::array<Color, 4> kLureNameColors{Color::Hex(0x4a2f1b), Color::Hex(0x2f6fa0),
                                               Color::Hex(0x4fa82d), Color::Hex(0xd6382c)};

int Held(std::string_view kind) {
    const auto& player = Player::Instance();
    return player ? player->GetStorage().GetValue(kind) : 0;
}

}  // namespace

// ---- A lure

void LureElement::Wake() {
    FindParts();
}

void LureElement::FindParts() {
    // Runs from both Wake and AssignData, so the parts are there whichever comes first; once the
    // icon is found, later calls do nothing.
    if (m_ItemIcon) return;
    m_ItemIcon = GetNode().Find("Picture")->Get<Image>();
    m_ItemCountText = Element::Part<Label>(*GetNode().Find("Count"));
    m_Selection = GetNode().Find("Selection");
}

void LureElement::AssignData(const Data::LureItem* const& lure) {
    FindParts();
    SetData(lure);
    m_CurrentScale = 1;
    // Scales multiply this size, not the current one, so repeated scrolling doesn't compound them.
    m_InitialSize = GetNode().Require<Box>().Size();
    Images::GetImage(m_ItemIcon, lure->kind);
    m_ItemCountText->SetText(fmt::format("x{0}", Held(lure->kind)));
    ImplSetSelected(Selected());
}

void LureElement::ImplSetSelected(bool selected) {
    GalleryElement::ImplSetSelected(selected);
    if (m_Selection) m_Selection->SetActive(selected);
}

void LureElement::ImplSetDistanceFromCenter(float distance) {
    const float width = m_InitialSize.x;
    if (width <= 0) return;
    const float d = std::abs(distance);
    const float limit = 2 * width;
    float scale = 1;
    if (d <= limit) {
        // Runs in a straight line from maxScale at the centre to 1 at two widths away. For a width
        // of 170 the limit is 340, so a lure 170 off the centre gets the midpoint of maxScale and
        // 1.
        scale = maxScale + std::clamp(d / limit, 0.0f, 1.0f) * (1 - maxScale);
    } else if (m_CurrentScale == 1) {
        // Already at plain size, so elements far from the centre skip the resize; one that has
        // just left the range goes on to be set back to 1.
        return;
    }
    m_CurrentScale = scale;
    GetNode().Require<Box>().SetSize(m_InitialSize * scale);
}

// ---- The dialog

void SelectLureDialog::Open(const ShowSelectLureDialog& request) {
    if (IsOpen() || !request.spot) return;
    m_Spot = request.spot;
    m_OnDismissed = request.onDismissed;
    Show(request.onResult);
}

void SelectLureDialog::BuildCard(ui::Card& card) {
    const ElementTemplate lure{Slot(kLureSize)
                                   .Named("Lure")
                                   .Holding({Picture("glyph_check", kIconSize).Named("Selection")})
                                   .Then([](Node& node) {
                                       // The slot's own count, at its lower right, tells how many are held.
                                       node.Find("Selection")
                                           ->Require<Box>()
                                           .SetIgnoresLayout(true)
                                           .SetAnchors(Spot::kTopRight, Spot::kTopRight)
                                           .SetPivot(Spot::kTopRight);
                                       node.Add<TapArea>();
                                       node.Add<LureElement>();
                                   }),
                               {kLureSize, kLureSize},
                               "Lure"};
    card.Title("fishing_lures")
        .Body(Element("Gallery",
                      [this, lure](Node& node) {
                          m_Gallery = node.Add<GalleryScrollController<const Data::LureItem*>>(kHorizontal,
                                                                                               lure, kGap);
                          m_Gallery->evItemSelected.Connect(
                              *this, [this](const Data::LureItem* item) { OnLureSelect(item); });
                      })
                  .Height(kLureSize * 1.55f + kGap)
                  .Wide(),
              EmptyNote("fishing_no_lures").Bind(m_EmptyNote).Hidden(),
              Text(kHeadingText).Named("LureName").Bind(m_LureTitleText).Wide(),
              Text(kBodyText).Named("LureDescription").Bind(m_LureDescriptionText).Wide(), Spacer(),
              TextButton("bt_use").Named("UseLure").Bind(m_UseLureButton).OnClick(*this, [this] {
                  OnUseLureButtonClick();
              }));
}

// A lure passes if it is available under the event and the building lists its kind. The result
// follows the order of the lure data, not of the building's list, and holds addresses, not copies.
// Without a spot or a known building it is empty.
std::vector<const Data::LureItem*> SelectLureDialog::GetLures(const IGameEvent* gameEvent) const {
    std::vector<const Data::LureItem*> lures;
    const auto* buildings = DataRegistry::Find<Data::FishingBuildings>();
    const Data::FishingBuildingItem* building =
        buildings && m_Spot ? buildings->FindItem(m_Spot->BuildingKind()) : nullptr;
    if (!building) return lures;
    for (const Data::LureItem& item : DataRegistry::Lures().Items()) {
        if (!item.IsItemAvailable(gameEvent, false)) continue;
        if (std::ranges::count(building->lures, item.kind) == 0) continue;
        lures.push_back(&item);
    }
    return lures;
}

// Tries the requested kind, then the last selected one if still held, then the first lure held. A
// rule that applies but finds no match gives 0 and doesn't fall through to the next. With nothing
// requested or remembered and counts of 0, 0 and 3, the index is 2. The caller must rule out an
// empty list first, since 0 is returned even then.
int SelectLureDialog::OpeningIndex() const {
    const auto indexOf = [this](const auto& match) {
        const auto found = std::ranges::find_if(m_Lures, match);
        return found == m_Lures.end() ? -1 : static_cast<int>(found - m_Lures.begin());
    };
    if (!openKind.empty())
        return std::max(indexOf([this](const Data::LureItem* l) { return l->kind == openKind; }), 0);
    if (!m_LastSelectedLureKind.empty() && Held(m_LastSelectedLureKind) > 0)
        return std::max(
            indexOf([this](const Data::LureItem* l) { return l->kind == m_LastSelectedLureKind; }), 0);
    return std::max(indexOf([](const Data::LureItem* l) { return Held(l->kind) > 0; }), 0);
}

void SelectLureDialog::UpdateContext() {
    m_Lures = GetLures(CurrentEvent());
    m_CurrentLure = nullptr;
    m_Gallery->UpdateItems(m_Lures);
    m_EmptyNote->SetActive(m_Lures.empty());
    m_LureTitleText->SetText("");
    m_LureDescriptionText->SetText("");
    m_UseLureButton->SetCaption(Lang::GetString("bt_use"));
    m_UseLureButton->SetInteractable(!m_Lures.empty());
    if (m_Lures.empty()) return;
    const int index = OpeningIndex();
    // A requested kind counts for one opening; left in place, it would outrank the last selected
    // lure next time.
    openKind.clear();
    m_Gallery->ScrollToItem(index);
    OnLureSelect(m_Lures[static_cast<std::size_t>(index)]);
}

void SelectLureDialog::OnLureSelect(const Data::LureItem* lure) {
    if (!lure) return;
    m_CurrentLure = lure;
    m_LastSelectedLureKind = lure->kind;
    m_LureTitleText->SetText(Lang::GetString(lure->kind));
    m_LureDescriptionText->SetText(Lang::GetString(lure->kind + "_desc"));
    const auto found = std::ranges::find(m_Lures, lure);
    const auto index = static_cast<std::size_t>(found - m_Lures.begin());
    TextLook look = m_LureTitleText->Look();
    // The colour goes by place in the list: index 2 takes the third, and every index from 4 up
    // takes the first.
    look.fill = index < kLureNameColors.size() ? kLureNameColors[index] : kLureNameColors[0];
    m_LureTitleText->SetLook(look);
}

void SelectLureDialog::OnUseLureButtonClick() {
    if (m_CurrentLure) Close(m_CurrentLure);
}

void SelectLureDialog::DialogDidClose(bool dismissed) {
    ResultDialog::DialogDidClose(dismissed);
    // Moved out and cleared before the call, so a callback that opens this dialog again doesn't
    // have its new spot and handler wiped afterwards. After a choice it is dropped uncalled.
    const std::function<void()> onDismissed = std::move(m_OnDismissed);
    m_OnDismissed = {};
    m_Spot = {};
    if (dismissed && onDismissed) onDismissed();
}

}  // namespace quoffles::Fishing
