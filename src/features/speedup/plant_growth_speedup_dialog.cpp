/*
 * Offers two fertilisers for a growing object, one for half and one for full growth, to be applied
 * or obtained. BuildCard makes the two tiles and ties their buttons to OnElementSelected;
 * UpdateContext fills them from the object and runs again when the timer ends. A tap leads to
 * Apply when the fertiliser is in storage and to GetMore otherwise. The object may ripen or vanish
 * while the dialog is open, so UpdateContext and OnElementSelected ask GrowingObject afresh and
 * dismiss the dialog when it gives null.
 */
#include "features/speedup/plant_growth_speedup_dialog.h"

#include "board/objects/board_object.h"
#include "core/data/data_registry.h"
#include "core/data/items/supplies.h"
#include "core/data/production/crafts.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/shops/shop_offer.h"
#include "economy/views/timer_view.h"
#include "economy/views/view_elements.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "objects/buildings/building_requests.h"
#include "objects/crops/fertile.h"
#include "objects/crops/garden_ports.h"
#include "play/modes/mode_manager.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

int StorageCount(std::string_view kind) {
    // Without a player the count is zero, so a tile then offers buying or crafting.
    return Player::HasInstance() ? Player::Instance()->GetStorage().GetValue(kind) : 0;
}

bool HasRecipe(std::string_view kind) {
    for (const Data::CraftItem& craft : DataRegistry::Crafts().Items()) {
        if (craft.kind == kind) return true;
    }
    return false;
}

Element FertilizerTile(std::string name) {
    return Tile(Text(kNameText).Named("Name"), Picture(kPortraitSize).Named("Icon"),
                Text(kHeadingText).Named("Count"), Spacer(),
                Layers(TextButton("bt_apply").Named("Apply"), TextButton(Hue::Gold).Named("Buy"))
                    .Named("Buttons"))
        .Named(std::move(name))
        .Share()
        // As tall as its neighbour, which may show a count where this one has none.
        .Tall()
        .Then([](Node& node) {
            // The names looked up here must match those given to the parts above, since each
            // result of Find is dereferenced at once.
            auto& element = node.Add<PlantGrowthSpeedupDialogElement>();
            element.m_Name = Element::Part<Label>(*node.Find("Name"));
            element.m_Icon = Element::Part<Image>(*node.Find("Icon"));
            element.m_AvailableCountLabel = Element::Part<Label>(*node.Find("Count"));
            Node& buttons = *node.Find("Buttons");
            element.m_ButtonApply = Element::Part<Button>(*buttons.Find("Apply"));
            element.m_ButtonBuy = Element::Part<Button>(*buttons.Find("Buy"));
        });
}

}  // namespace

// ---- An element

void PlantGrowthSpeedupDialogElement::AssignData(const PlantGrowthSpeedupDialogElementData& data) {
    SetData(data);
    m_Kind = data.fertilizer ? data.fertilizer->kind : std::string();
    Images::GetImage(m_Icon, m_Kind);
    m_Name->SetText(Lang::GetString(m_Kind));
    const bool some = data.available > 0;
    // Apply and Buy lie in the same place, so exactly one is shown. Three in storage give "x3" and
    // Apply; none gives an empty count and the other button, labelled for crafting if a recipe
    // exists and for buying if not.
    m_ButtonApply->GetNode().SetActive(some);
    m_ButtonBuy->GetNode().SetActive(!some);
    if (!some)
        Element::Part<Label>(m_ButtonBuy->GetNode())
            .SetText(Lang::GetString(data.crafted ? "bt_craft" : "bt_buy"));
    m_AvailableCountLabel->SetText(some ? fmt::format("x{0}", data.available) : std::string());
}

// ---- The dialog

void PlantGrowthSpeedupDialog::Open(const ShowPlantGrowthSpeedupDialog& request) {
    // A request made while the dialog is open is ignored, and the first target stays.
    if (IsOpen()) return;
    // Set before Show, because the dialog's content is drawn from the target.
    fertilizedObject = request.target;
    Show();
}

void PlantGrowthSpeedupDialog::BuildCard(ui::Card& card) {
    card.Body(Views::Timer().Bind(m_TimerView).Named("Timer"),
              Row(FertilizerTile("HalfGrowth").Bind(m_SpeedupElement_50Pct),
                  FertilizerTile("FullGrowth").Bind(m_SpeedupElement_100Pct))
                  .Named("Fertilizers")
                  .Wide());
    // Has to follow Body, which fills the two handles dereferenced here.
    Bind(*m_SpeedupElement_50Pct);
    Bind(*m_SpeedupElement_100Pct);
}

void PlantGrowthSpeedupDialog::Bind(PlantGrowthSpeedupDialogElement& element) {
    // Both buttons share one handler, which decides by the storage count and not by which was
    // pressed. The element is captured by reference, so it must live as long as these connections.
    for (Button* button : {element.m_ButtonApply.Get(), element.m_ButtonBuy.Get()})
        button->evClicked.Connect(*this, [this, &element] { OnElementSelected(element); });
}

IFertile* PlantGrowthSpeedupDialog::GrowingObject() const {
    auto* fertile = dynamic_cast<IFertile*>(fertilizedObject.Get());
    return fertile && fertile->IsGrowing() ? fertile : nullptr;
}

PlantGrowthSpeedupDialogElementData PlantGrowthSpeedupDialog::DataOf(const std::string& kind) const {
    const Data::FertilizerItem* fertilizer = DataRegistry::Fertilizers().FindItem(kind);
    return {.fertilizer = fertilizer, .available = StorageCount(kind), .crafted = HasRecipe(kind)};
}

void PlantGrowthSpeedupDialog::UpdateContext() {
    IFertile* fertile = GrowingObject();
    if (!fertile) {
        Dismiss();
        return;
    }
    const PlantGrowthSpeedupDialogElementData half = DataOf(fertile->HalfGrowthFertilize());
    const PlantGrowthSpeedupDialogElementData full = DataOf(fertile->FullGrowthFertilize());
    for (auto [element, data] :
         {std::pair{m_SpeedupElement_50Pct.Get(), &half}, std::pair{m_SpeedupElement_100Pct.Get(), &full}}) {
        // An object that names a fertiliser the tables lack offers only the other.
        element->GetNode().SetActive(data->fertilizer != nullptr);
        if (data->fertilizer) element->AssignData(*data);
    }
    UpdateTitle(Lang::GetString(fertile->FruitKind()));
    // A negative time left is raised to zero before it reaches the timer.
    m_TimerView->StartTimer(std::max(0, fertile->GetGrowthTimeLeft()), true);
    // At the end of the time a ripe object makes UpdateContext dismiss the dialog, while one still
    // growing gets its tiles and timer filled anew. The test skips this if the dialog has closed
    // meanwhile.
    m_TimerView->SetOnEndTimeOnceAction([this] {
        if (IsOpen()) UpdateContext();
    });
}

void PlantGrowthSpeedupDialog::OnElementSelected(const PlantGrowthSpeedupDialogElement& element) {
    if (!GrowingObject() || !element.Data().fertilizer) {
        Dismiss();
        return;
    }
    // Counted again: the storage may have changed since the element was filled.
    const PlantGrowthSpeedupDialogElementData data = DataOf(element.kind());
    if (data.available > 0) {
        Apply(*data.fertilizer);
    } else {
        GetMore(data);
    }
}

void PlantGrowthSpeedupDialog::Apply(const Data::FertilizerItem& fertilizer) {
    // The mode is entered before the fertiliser is applied to the object, the same order that the
    // shop's callback in GetMore relies on.
    if (const auto modes = ModeManager::Instance()) modes->EnterFastGrowFertilizeMode(fertilizer);
    if (IFertile* fertile = GrowingObject()) {
        if (const auto& taps = Port<GardenTaps>::Get()) taps->ApplyFastGrowFertilizer(*fertile);
    }
    // The pointer is to the row found in the registry, not to a copy local to the caller, so it
    // outlasts this call.
    Close(&fertilizer);
}

void PlantGrowthSpeedupDialog::GetMore(const PlantGrowthSpeedupDialogElementData& data) {
    // `data` stays valid after this, as it belongs to OnElementSelected's frame and not to a tile.
    Dismiss();
    if (data.crafted) {
        if (const auto& help = Port<QuestHelpRoute>::Get()) help->CraftHelp(data.fertilizer->kind);
        return;
    }
    // A fertiliser bought there puts the board in the fast-growth mode, which then fertilises this object.
    DialogManager::Open(ShowShop{.onResult =
                                     [object = fertilizedObject](const ShopDialogElementData&) {
                                         // The lambda captures a copy of the handle and not the
                                         // dialog, which has been dismissed by the time the shop
                                         // answers. An object gone by then gives null here.
                                         auto* fertile = dynamic_cast<IFertile*>(object.Get());
                                         const auto modes = ModeManager::Instance();
                                         const auto& taps = Port<GardenTaps>::Get();
                                         // HandleTreasure enters this mode only for a fertiliser
                                         // that was stored or has just been bought, so the mode
                                         // tells that one is ready to use. In another mode nothing
                                         // is applied.
                                         if (fertile && modes && taps &&
                                             modes->mode() == ModeManager::Mode::FAST_GROW_FERTILIZE)
                                             taps->ApplyFastGrowFertilizer(*fertile);
                                         // True in either case, so this callback never keeps the
                                         // shop open.
                                         return true;
                                     },
                                 .tab = ShopTabs::Bonuses::FERTILIZERS,
                                 .helpKind = data.fertilizer->kind});
}

}  // namespace quoffles
