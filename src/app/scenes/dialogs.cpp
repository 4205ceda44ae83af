/*
 * Builds the scene that holds the dialogs and the layers drawn over them. Routes tie a request
 * type to the dialog class that serves it, so a feature opens a dialog by sending a request to
 * DialogManager and needs no knowledge of the class. Show requests open a dialog, while preset
 * requests hand it a value ahead of time. Hints, fireworks and the admin panel are added to the
 * root after the dialogs, and that order puts them on top.
 */
#include "app/scenes/scene_builders.h"
#include "core/data/data_registry.h"
#include "core/data/production/researches.h"
#include "engine/runtime/service.h"
#include "features/admin/admin_panel.h"
#include "features/backpack/backpack_dialog.h"
#include "features/backpack/backpack_upgrade_dialog.h"
#include "features/bank/bank_dialog.h"
#include "features/bank/purchase_result_dialog.h"
#include "features/bee_garden/bee_dialog.h"
#include "features/event_station/event_migration_dialog.h"
#include "features/event_station/event_station_dialog.h"
#include "features/expansion/expansion_dialogs.h"
#include "features/festivals/festival_dialog.h"
#include "features/fishing/fishing_dialogs.h"
#include "features/guest_houses/guest_house_dialog.h"
#include "features/kcal/kcal_dialog.h"
#include "features/kcal/kcal_exchange_dialog.h"
#include "features/levelup/level_up_dialog.h"
#include "features/mailbox/mailbox_dialog.h"
#include "features/newcomer_bonuses/newbies_bonuses_dialog.h"
#include "features/news/news_offer_dialog.h"
#include "features/production/craft_dialog.h"
#include "features/production/forge_dialog.h"
#include "features/production/gold_shop_popup.h"
#include "features/production/greenhouse_dialog.h"
#include "features/production/researches_dialog.h"
#include "features/production/workshop_dialog.h"
#include "features/puzzles/puzzle_dialog.h"
#include "features/remote_save/previous_valley_dialog.h"
#include "features/sale_groups/sale_group_dialogs.h"
#include "features/settings/settings_dialog.h"
#include "features/shop/energy_shop_dialog.h"
#include "features/shop/out_of_resources_dialog.h"
#include "features/shop/shop_dialog.h"
#include "features/speedup/plant_growth_speedup_dialog.h"
#include "features/speedup/speedup_dialog.h"
#include "features/storage/storage_dialog.h"
#include "features/storage/storage_item_sell_dialog.h"
#include "features/system_dialog/system_dialog.h"
#include "features/tailor/tailor_dialog.h"
#include "features/tailor/tailor_popups.h"
#include "features/tiger_house/tiger_house_dialog.h"
#include "features/tiger_house/tiger_shop_dialog.h"
#include "features/trader/travel_offer_dialog.h"
#include "objects/forge/forge_requests.h"
#include "quests/achievements/achievements_dialog.h"
#include "quests/book/quest_book_dialog.h"
#include "quests/book/quests_dialog.h"
#include "quests/help/help_requests.h"
#include "quests/story/story_dialog.h"
#include "quests/story/tutorial_video_dialog.h"
#include "sdk/admin/admin_methods.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/screen_lock_dialog.h"
#include "ui/effects/fireworks.h"
#include "ui/hints/item_hints.h"
#include "ui/layout/my_font_style.h"

namespace quoffles {

// Each feature's routes belong here, and a sample of each request in tests/play/route_samples.cpp.
void BuildDialogsScene(Node& root) {
    // The letterings by role, which views switch between by the state of what they show.
    root.AddChild("MyFontStyle").Add<MyFontStyle>();
    // Added before the hints, fireworks and admin panel, since later children of the root lie over
    // earlier ones. Moving this call below them would put dialogs on top of those layers.
    DialogManager& dialogs = DialogManager::AddTo(root);
    // The first type is the request and the second the dialog that answers it. GameScene opens
    // this lock by passing ShowScreenLockDialog to DialogManager::Open, and later fetches it by
    // its class to dismiss it.
    dialogs.Route<ShowScreenLockDialog, ScreenLockDialog>();
    dialogs.Route<ShowExpansionLockedDialog, ExpansionLockedDialog>();
    dialogs.Route<ShowExpansionUnlockedDialog, ExpansionUnlockedDialog>();
    dialogs.Route<ShowStorage, StorageDialog>();
    dialogs.Route<ShowStorageItemSellDialog, StorageItemSellDialog>();
    dialogs.Route<ShowGoldShopPopup, GoldShopPopupDialog>();
    dialogs.Route<ShowOutOfResources, OutOfResourcesDialog>();
    // This request and the next two all lead to the same ShopDialog class, so a change to that
    // dialog affects the general, coin and plant shops alike. The energy shop has a class of its
    // own.
    dialogs.Route<ShowShop, ShopDialog>();
    dialogs.Route<ShowCoinShop, ShopDialog>();
    dialogs.Route<ShowPlantShop, ShopDialog>();
    dialogs.Route<ShowEnergyShop, EnergyShopDialog>();
    dialogs.Route<ShowForgeDialog, ForgeDialog>();
    dialogs.Route<ShowCraft, CraftDialog>();
    // Ties the preset to the dialog with no function given here, unlike the presets further down
    // that name the setter to call.
    dialogs.RoutePreset<PresetCraft, CraftDialog>();
    dialogs.Route<ShowWorkshop, WorkshopDialog>();
    dialogs.Route<ShowGreenhouse, GreenhouseDialog>();
    // This dialog is registered with a pointer to the researches table. The pointer refers to the
    // registry's own object, not to a copy, so that table must stay in place for as long as the
    // dialog may use it.
    dialogs.Register<ResearchesDialog>(&DataRegistry::Get<Data::Researches>());
    dialogs.Route<ShowResearches, ResearchesDialog>();
    dialogs.Route<ShowSpeedupDialog, SpeedupDialog>();
    dialogs.Route<ShowPlantGrowthSpeedupDialog, PlantGrowthSpeedupDialog>();
    dialogs.Route<ShowLevelUp, LevelUpDialog>();
    dialogs.Route<ShowNewsOfferDialog, NewsOfferDialog>();
    // The sale groups have two separate dialogs, one for infinite energy and one for item packs,
    // each with its own request.
    dialogs.Route<ShowInfiniteEnergyPurchaseDialog, InfiniteEnergyPurchaseDialog>();
    dialogs.Route<ShowItemsPackPurchaseDialog, ItemsPackPurchaseDialog>();
    dialogs.Route<ShowPuzzleDialog, PuzzleDialog>();
    dialogs.Route<ShowQuestStoryDialog, StoryDialog>();
    dialogs.Route<ShowTutorialVideo, TutorialVideoDialog>();
    // What quest help prepares before it points at the building that opens the dialog.
    dialogs.Route<PresetWorkshop, WorkshopDialog>(
        [](WorkshopDialog& dialog, const PresetWorkshop& preset) { dialog.SetHelpKind(preset.helpKind); });
    // These functions capture nothing: the dialog and the preset both arrive as arguments when the
    // request is handled, so a route holds no state from the time the scene was built.
    dialogs.Route<PresetGreenhouse, GreenhouseDialog>(
        [](GreenhouseDialog& dialog, const PresetGreenhouse& preset) {
            dialog.SetHelpKind(preset.helpKind);
        });
    dialogs.Route<PresetForge, ForgeDialog>(
        [](ForgeDialog& dialog, const PresetForge& preset) { dialog.SetHelpKind(preset.helpKind); });
    // Carries the kind to open, where the workshop, greenhouse and forge presets carry a help
    // kind. The two go through different setters and are not interchangeable.
    dialogs.Route<PresetResearches, ResearchesDialog>(
        [](ResearchesDialog& dialog, const PresetResearches& preset) {
            dialog.SetOpenKind(preset.openKind);
        });
    // Prepares the request for help with one kind. Opening the mailbox is a separate request,
    // ShowMailbox, routed further down.
    dialogs.Route<PresetMailboxAsk, MailboxDialog>(
        [](MailboxDialog& dialog, const PresetMailboxAsk& preset) { dialog.SetAskHelp(preset.kind); });
    // Reaches the same ShopDialog as the three shop requests above, and sets two values: the tab
    // to open and the kind that help is about. A preset that set only one would leave the other as
    // the dialog last had it.
    dialogs.Route<PresetPlantShop, ShopDialog>([](ShopDialog& dialog, const PresetPlantShop& preset) {
        dialog.SetOpenTab(preset.tab);
        dialog.SetHelpKind(preset.helpKind);
    });
    dialogs.Route<ShowQuestBookDialog, QuestBookDialog>();
    dialogs.Route<ShowQuestsDialog, QuestsDialog>();
    dialogs.Route<ShowAchievements, AchievementsDialog>();
    dialogs.Route<ShowBank, BankDialog>();
    dialogs.Route<ShowNewbiesBonusesDialog, NewbiesBonusesDialog>();
    dialogs.Route<ShowMailbox, MailboxDialog>();
    dialogs.Route<ShowBeeGarden, BeeInterface::BeeDialog>();
    dialogs.RoutePreset<PresetBeeGarden, BeeInterface::BeeDialog>();
    // Both purchase result requests share one dialog class, which therefore has to cope with a
    // single result as well as with the queue variant.
    dialogs.Route<ShowPurchaseResultDialog, PurchaseResultDialog>();
    dialogs.Route<ShowPurchaseResultWithQueue, PurchaseResultDialog>();
    dialogs.Route<ShowSettings, SettingsDialog>();
    dialogs.Route<ShowPreviousValleyDialog, PreviousValleyDialog>();
    dialogs.Route<ShowKCalDialog, KCalDialog>();
    dialogs.Route<ShowKCalExchangeDialog, KCalExchangeDialog>();
    dialogs.Route<ShowBackpackDialog, BackpackDialog>();
    dialogs.Route<ShowBackpackUpgradeDialog, BackpackUpgradeDialog>();
    dialogs.Route<ShowTravelOfferDialog, TravelOfferDialog>();
    dialogs.Route<ShowEventStation, EventStation::EventStationDialog>();
    // Passes the whole preset to the dialog instead of picking out a field, so a field added to
    // PresetEventStation reaches the dialog with no change here.
    dialogs.Route<PresetEventStation, EventStation::EventStationDialog>(
        [](EventStation::EventStationDialog& dialog, const PresetEventStation& preset) {
            dialog.Preset(preset);
        });
    dialogs.Route<ShowEventMigration, EventStation::EventMigrationDialog>();
    dialogs.Route<ShowFestival, Festivals::FestivalDialog>();
    dialogs.Route<ShowTailorCompetition, TailorCompetitions::TailorCompetitionDialog>();
    dialogs.Route<ShowTailorPrize, TailorCompetitions::TailorCompetition_ShowPrizePopup>();
    dialogs.Route<ShowTailorYarnExchange, TailorCompetitions::TailorCompetition_ExchangeYarnPopup>();
    dialogs.Route<ShowTailorCutClothes, TailorCompetitions::TailorCompetition_CutClothesPopup>();
    // The fishing requests live in the feature's own namespace, but PresetLures below does not, so
    // it is named without the prefix.
    dialogs.Route<Fishing::ShowSelectLureDialog, Fishing::SelectLureDialog>();
    dialogs.RoutePreset<PresetLures, Fishing::SelectLureDialog>();
    dialogs.Route<Fishing::ShowSelectCrabDialog, Fishing::SelectCrabDialog>();
    dialogs.Route<Fishing::ShowFishingSucceedDialog, Fishing::FishingSucceedDialog>();
    dialogs.Route<Fishing::ShowFishingFailedDialog, Fishing::FishingFailedDialog>();
    dialogs.Route<ShowGuestHouse, Guests::GuestHouseDialog>();
    dialogs.RoutePreset<PresetGuestHouse, Guests::GuestHouseDialog>();
    dialogs.Route<ShowTigerHouse, TigerHouseDialog>();
    dialogs.Route<ShowTigerShop, TigerShopDialog>();
    dialogs.Route<ShowSystemDialog, SystemDialog>();
    // Sits beside the dialog manager under the same root, so it lives and ends with this scene and
    // not with any one dialog.
    root.AddChild("AreaUnlocks").Add<AreaUnlockAnnouncer>();
    // The tooltips of items, over every dialog.
    HintManager::AddTo(root);
    // Over the dialogs, which a level gained or a purchase celebrates.
    FireworksCanvas::AddTo(root);
    // The admin's overlay, over all the rest while admin features are on.
    AdminPanel::AddTo(root, Service<AdminMethodHolders>());
}

}  // namespace quoffles
