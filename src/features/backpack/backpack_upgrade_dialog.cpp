/*
 * Builds the two upgrade cards of the backpack, fills them from its current levels, and takes
 * payment for the one chosen. CardOf turns the live Backpack into plain card data, AssignData
 * turns that data into labels and price entries, and a press on a card's button closes the dialog
 * with the matching BackpackType. HandleDialogResult then reads the level and the price afresh
 * from the backpack instead of from the card, takes the price, and only after that raises the
 * level.
 */
#include "features/backpack/backpack_upgrade_dialog.h"

#include <fmt/format.h>

#include "core/actions/action_bus.h"
#include "core/actions/quest_action.h"
#include "core/values/kinds.h"
#include "economy/admin/admin_resource_list.h"
#include "economy/player/player.h"
#include "economy/player/player_ports.h"
#include "economy/storage/backpack.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

constexpr float kCardPicture = 140;
/// What the gold audit is told that gold paid for.
constexpr char kGoldLogAction[] = "backpack_upgrade";

/// One amount of a price beside what the player has of it.
ui::Element PriceElementTemplate() {
    using namespace ui;
    return Row(Picture(kIconSize).Named("Icon"), Verbatim("", kNameText).Named("Amount")).Gap(kSmallGap / 2);
}

// At the top level nextLevelValue and upgradePrice keep their defaults, 0 and an empty Cost, so
// whoever reads the data must look at isMaxLevel first.
BackpackUpgradeDialogElementData CardOf(const Backpack& bag, BackpackType type) {
    BackpackUpgradeDialogElementData data{.type = type};
    if (type == BackpackType::Items) {
        data.isMaxLevel = !bag.CanUpgradeCapacityLevel();
        data.currLevelValue = bag.MaxCapacityForLevel(bag.CapacityLevel());
        // Level + 1 and its cost are asked for only while an upgrade is possible, so no value is
        // looked up past the top level.
        if (!data.isMaxLevel) {
            data.nextLevelValue = bag.MaxCapacityForLevel(bag.CapacityLevel() + 1);
            data.upgradePrice = bag.UpgradeCapacityCost();
        }
    } else {
        data.isMaxLevel = !bag.CanUpgradeEnergyLevel();
        data.currLevelValue = bag.MaxEnergyForLevel(bag.EnergyLevel());
        if (!data.isMaxLevel) {
            data.nextLevelValue = bag.MaxEnergyForLevel(bag.EnergyLevel() + 1);
            data.upgradePrice = bag.UpgradeEnergyCost();
        }
    }
    return data;
}

}  // namespace

// ---- A card

ui::Element BackpackUpgradeDialogElement::Template(std::string name, std::string_view picture,
                                                   std::string capacityLabelLocalizationKey) {
    using namespace ui;
    // FindParts looks the parts up by the names given here, so a name has to change in both
    // places. The "Prices" row starts empty, and AssignData fills it.
    return Tile(Picture(picture, kCardPicture),
                Row(Verbatim("", kPrizeText).Named("Current"), Picture("glyph_arrow_right").Named("Arrow"),
                    Verbatim("", kPrizeText).Named("Future"))
                    .Gap(kSmallGap),
                Text(kNameText).Named("CapacityLabel").Wide(), Text(kNameText).Named("MaxLevel").Wide(),
                Row().Named("Prices").Gap(kGap), Spacer(), TextButton("bt_upgrade").Named("Upgrade").Wide())
        .Gap(kSmallGap)
        .Named(std::move(name))
        .Corner(Spot::kTopRight, AdminAddResourceList::Button(true))
        .Share()
        .Tall()
        .Then([key = std::move(capacityLabelLocalizationKey)](Node& node) {
            // The closure owns the key, so it does not depend on this function's parameter still
            // being there when the node is made.
            node.Add<BackpackUpgradeDialogElement>(key);
        });
}

void BackpackUpgradeDialogElement::Wake() {
    FindParts();
}

void BackpackUpgradeDialogElement::FindParts() {
    // The button is the last handle to be set below, so having it means that the others are set
    // too. A new part has to be looked up before it, or a second call could skip a part that is
    // still missing.
    if (m_UpgradeButton) return;
    Node& node = GetNode();
    currentCapacity = ui::Element::Part<Label>(ui::Element::Below(node, "Current"));
    arrowCapacity = ui::Element::Below(node, "Arrow");
    futureCapacity = ui::Element::Part<Label>(ui::Element::Below(node, "Future"));
    capacityLabel = ui::Element::Part<Label>(ui::Element::Below(node, "CapacityLabel"));
    maxLevelLabel = ui::Element::Part<Label>(ui::Element::Below(node, "MaxLevel"));
    priceElemenstContainer = ui::Element::Below(node, "Prices");
    m_UpgradeButton = ui::Element::Part<ui::ButtonView>(ui::Element::Below(node, "Upgrade"));
}

// Looks the parts up first, because BuildCard asks for the button right after making the card,
// possibly before Wake.
ui::ButtonView& BackpackUpgradeDialogElement::upgradeButton() {
    FindParts();
    return *m_UpgradeButton;
}

void BackpackUpgradeDialogElement::AssignData(const BackpackUpgradeDialogElementData& value) {
    FindParts();
    m_Data = value;
    // The card is filled again on each refresh; without this the new price entries would be added
    // after the old ones.
    priceElemenstContainer->DestroyChildren();
    const bool top = value.isMaxLevel;
    // Each part is switched both ways from the same flag, so a card that reaches the top level on
    // a later refresh changes over fully.
    currentCapacity->GetNode().SetActive(!top);
    arrowCapacity->SetActive(!top);
    m_UpgradeButton->GetNode().SetActive(!top);
    capacityLabel->GetNode().SetActive(!top);
    maxLevelLabel->GetNode().SetActive(top);
    priceElemenstContainer->SetActive(!top);
    if (top) {
        // futureCapacity is the one number left visible at the top, so it takes the current value;
        // nextLevelValue is still 0 there.
        futureCapacity->SetText(fmt::format("{0}", value.currLevelValue));
        maxLevelLabel->SetText(Lang::GetString("backpack_upgrade_max"));
        return;
    }
    currentCapacity->SetText(fmt::format("{0}", value.currLevelValue));
    futureCapacity->SetText(fmt::format("{0}", value.nextLevelValue));
    m_UpgradeButton->SetCaption(Lang::GetString("bt_upgrade"));
    // The label tells the gain and not the new total: going from 20 to 25 puts "+5" in place of
    // "__COUNT__".
    capacityLabel->SetText(
        Lang::GetReplaceString(capacityLabelLocalizationKey, "__COUNT__",
                               fmt::format("+{0}", value.nextLevelValue - value.currLevelValue)));
    const auto& player = Player::Instance();
    for (const NKind& needed : value.upgradePrice) {
        // Without a player every amount owned counts as 0, and the card still shows its full
        // price.
        const int have = player ? player->GetStorage().GetValue(needed.kind) : 0;
        Node& element = PriceElementTemplate().Named(needed.kind).AddTo(*priceElemenstContainer);
        Images::GetImage(ui::Element::Part<Image>(ui::Element::Below(element, "Icon")), needed.kind);
        Label& amount = ui::Element::Part<Label>(ui::Element::Below(element, "Amount"));
        amount.SetText(fmt::format("<size=120%>{0}<size=100%>/{1}", have, needed.count));
        // Having exactly the needed amount is enough: 50 of 50 is green, 49 of 50 gets the ink
        // look.
        amount.SetLook(have < needed.count ? ui::kInkLook : ui::kGreenLook);
    }
}

// ---- The dialog

void BackpackUpgradeDialog::Open(const ShowBackpackUpgradeDialog& /*request*/) {
    // A request made while the dialog is up is dropped, and the showing goes on as it was.
    if (IsOpen()) return;
    // The handler receives the BackpackType that a button hands to Close, and its return value
    // tells whether the dialog may close.
    Show(DialogResultHandler::Create<BackpackType>(&BackpackUpgradeDialogResultHandler::HandleDialogResult,
                                                   {}));
}

void BackpackUpgradeDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    card.Title("backpack_upgrade_title")
        .Body(Row(BackpackUpgradeDialogElement::Template("ItemsCard", "backpack", "backpack_upgrade_items")
                      .Bind(m_ItemsElement),
                  BackpackUpgradeDialogElement::Template("EnergyCard", "energy", "backpack_upgrade_energy")
                      .Bind(m_EnergyElement))
                  .Gap(kGap)
                  .Wide());
    // Body has bound both elements by now, so their buttons can be connected here, once per built
    // card.
    m_ItemsElement->upgradeButton().evClicked.Connect(*this, [this] { OnUpgradeItemsBackpackButtonClick(); });
    m_EnergyElement->upgradeButton().evClicked.Connect(*this,
                                                       [this] { OnUpgradeEnergyBackpackButtonClick(); });
}

void BackpackUpgradeDialog::UpdateContext() {
    const auto& bag = Backpack::Instance();
    // Without a backpack the cards keep whatever they showed last.
    if (!bag) return;
    m_ItemsElement->AssignData(CardOf(*bag, BackpackType::Items));
    m_EnergyElement->AssignData(CardOf(*bag, BackpackType::Energy));
}

std::vector<NKind> BackpackUpgradeDialog::AdminGetResourceList(const Node* target) {
    const auto& element = AdminTargetElement<BackpackUpgradeDialogElement>(target, kAdminPrefix,
                                                                           "BackpackUpgradeDialogElement");
    const Cost& price = element.data().upgradePrice;
    // CardOf leaves the price empty at the top level, so the list for such a card is empty too.
    return {price.begin(), price.end()};
}

// ---- Paying

bool BackpackUpgradeDialogResultHandler::HandleDialogResult(const BackpackType& type) {
    const auto& bag = Backpack::Instance();
    const auto& player = Player::Instance();
    // With no backpack or no player there is nothing to pay or raise, and true lets the dialog
    // close.
    if (!bag || !player) return true;
    const bool energy = type == BackpackType::Energy;
    // Asked before the payment, so that nothing is taken for a level that does not exist.
    if (energy ? !bag->CanUpgradeEnergyLevel() : !bag->CanUpgradeCapacityLevel()) {
        Log::Error("The backpack's {} is at its top level already", energy ? "energy" : "capacity");
        return true;
    }
    // Read while the backpack is still at its old level; the same copy serves the payment and the
    // audit, so the two agree.
    const Cost price = energy ? bag->UpgradeEnergyCost() : bag->UpgradeCapacityCost();
    if (!player->TryTake(price)) {
        if (const Handle<MessageDialog> message = DialogManager::CreateMessageDialog(
                Lang::GetString("no_price_title"), Lang::GetString("no_backpack_price"))) {
            message->AddOKButton();
            message->Show();
        }
        return false;
    }
    // The level being bought: from level 2 it is 3. It has to be worked out before the upgrade
    // below, after which the + 1 would be one too many.
    const int level = (energy ? bag->EnergyLevel() : bag->CapacityLevel()) + 1;
    if (const auto& audit = Port<GoldAudit>::Get()) {
        for (const NKind& paid : price) {
            // A price can mix several kinds, but only its gold is logged, as a negative amount:
            // paying 50 gold is logged as -50.
            if (paid.kind == Kinds::kGold)
                audit->Log(-paid.count, kGoldLogAction,
                           energy ? Backpack::ENERGY_LEVEL : Backpack::CAPACITY_LEVEL, level);
        }
    }
    // The level rises before the quest action is reported, so that whatever the report sets off
    // reads the new level.
    if (energy) {
        bag->UpgradeEnergyLevel();
        ActionBus::Report(QuestAction::AC_UPGRADE_BACKPACK_ENERGY);
    } else {
        bag->UpgradeCapacityLevel();
        ActionBus::Report(QuestAction::AC_UPGRADE_BACKPACK_CAP);
    }
    if (const auto& fade = FadeAway::Instance())
        fade->Message(Lang::GetString("backpack_level_up"), FadeAway::FontColor::GREEN,
                      FadeAway::FontSize::LARGE);
    return true;
}

}  // namespace quoffles
