#include "tests/driver/game_waits.h"

#include "engine/runtime/service.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/button.h"
#include "features/kcal/kcal_exchange_dialog.h"
#include "features/mailbox/mailbox_dialog.h"
#include "features/production/gold_shop_popup.h"
#include "features/shop/shop_dialog.h"
#include "features/shop/shop_element.h"
#include "features/storage/storage_item_sell_dialog.h"
#include "quests/manager/quest_manager.h"
#include "quests/story/story_requests.h"
#include "tests/driver/driver.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/element.h"
#include "ui/kit/learn_arrow.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {

void WaitForTheValleyUncovered(Driver& driver) {
    driver.WaitUntil([] {
        return Service<Scenes>().IsLoaded(SceneDirector::SCENE_GAME) &&
               !SceneDirector::Instance()->Ground().IsActive();
    });
}

void CloseArrivalStories(Driver& driver) {
    // The hedgehog's arrival switches the quests' presentation on; its start queues what comes first.
    driver.WaitUntil([] { return QuestManager::HasInstance() && QuestManager::Instance()->IsEnabled(); });
    driver.RunFrames(2);
    const auto telling = [] {
        const QuestManager& manager = *QuestManager::Instance();
        return DialogManager::IsDialogOpen<ShowQuestStoryDialog>() || !manager.StoryList().empty() ||
               !manager.Queue().IsEmpty();
    };
    for (int guard = 0; guard < 10 && telling(); ++guard) {
        driver.WaitUntil([&] { return DialogManager::IsDialogOpen<ShowQuestStoryDialog>() || !telling(); },
                         10);
        if (!DialogManager::IsDialogOpen<ShowQuestStoryDialog>()) break;
        driver.Back();
        driver.WaitUntil([] { return !DialogManager::IsDialogOpen<ShowQuestStoryDialog>(); }, 5);
        driver.RunFrames(2);
    }
}

Node* HelpPointedInDialog(std::string* message) {
    Node* target = nullptr;
    const Handle<BaseDialog> top = DialogManager::Instance()->TopDialog();
    if (!top) return nullptr;
    // The shop's arrow rides on the card that it points at: what buys it is the card's price.
    if (const auto* shop = dynamic_cast<const ShopDialog*>(top.Get()); shop && shop->PointedCard())
        return ui::Element::FindBelow(shop->PointedCard()->GetNode(), "PriceView");
    for (ui::LearnArrowView* arrow : top->GetNode().FindAllInChildren<ui::LearnArrowView>()) {
        if (arrow->IsShown() && arrow->Target()) target = arrow->Target();
    }
    // An arrow beside a card's picture means the card: what acts on it is its main button.
    if (target && !target->Get<Button>()) {
        for (Node* card = target->Parent(); card; card = card->Parent()) {
            if (Node* main = ui::Element::FindBelow(*card, "Main")) return main;
            // A dish among the provisions is turned into kcal by its own button.
            if (Node* toKcal = ui::Element::FindBelow(*card, "ToKcal")) return toKcal;
        }
    }
    if (target) return target;
    // The mailbox that help led to lists the gifts that came: each is taken with its button.
    if (dynamic_cast<const MailboxDialog*>(top.Get())) {
        for (Button* button : top->GetNode().FindAllInChildren<Button>()) {
            if (button->GetNode().Name() == "Accept" && button->IsUsable()) return &button->GetNode();
        }
        return nullptr;
    }
    // Sent to sell something, the player sells it: the dialog's own button does.
    if (dynamic_cast<const StorageItemSellDialog*>(top.Get()))
        return ui::Element::FindBelow(top->GetNode(), "Sell");
    // Offered to buy what is short with gold, the player asks where to find it instead.
    if (dynamic_cast<const GoldShopPopupDialog*>(top.Get()))
        return ui::Element::FindBelow(top->GetNode(), "Find");
    // A message of help: the button that shows where, else the one that leads on.
    if (const auto* shown = dynamic_cast<const MessageDialog*>(top.Get())) {
        if (message) *message = shown->Message();
        if (Node* show = ui::Element::FindBelow(top->GetNode(), "Button2")) return show;
        return ui::Element::FindBelow(top->GetNode(), "Button1");
    }
    return nullptr;
}

}  // namespace quoffles
