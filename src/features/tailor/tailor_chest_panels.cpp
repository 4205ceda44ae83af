/*
 * Builds three panels as element trees and then drives them through view components. Each Build
 * names its nodes, and its Then step adds the view and binds the fields by those same names, so a
 * renamed node must be renamed in both places. Clicks are routed through the dialog. The tab and
 * the info panel pull their data from the competitions service in UpdateContext, while the opening
 * panel is handed its prizes and a callback, and then reveals the prizes tap by tap.
 */
#include <algorithm>

#include <fmt/core.h>

#include "economy/views/nkind_view.h"
#include "economy/views/view_elements.h"
#include "engine/animation/motion.h"
#include "engine/base/text.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "features/tailor/tailor_dialog.h"
#include "sdk/lang/lang.h"
#include "ui/floating/fade_away.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

// The chest tab of the tailor's dialog, the list of what a chest can hold, and the chest's opening.

namespace quoffles::TailorCompetitions {
namespace {

using namespace ui;

// May return null when the service does not exist; both UpdateContext methods that use it then
// leave the panel as it was.
TailorCompetitionsService* Service() {
    return TailorCompetitionsService::Instance().Get();
}

std::string LevelText(int level) {
    return ReplaceAll(Lang::GetString("tailor_chest_level"), "__VALUE__", std::to_string(level));
}

}  // namespace

// ---- The tab

Element TailorCompetition_TailorsChest::Build(TailorCompetitionDialog& dialog) {
    // The click handlers hold the dialog by reference, so the dialog has to live at least as long
    // as these buttons.
    const Element rag = ButtonOf(Hue::Green, Text("tailor_chest_open", kCaptionText),
                                 Picture("Rag", kIconSize), Text(kCaptionText).Named("RagPrice"))
                            .Named("BuyForRag")
                            .OnClick(dialog, [&dialog] { dialog.OnBuyChestForRag(); });
    // The struck-through regular price starts hidden above the button; UpdateContext shows it only
    // while the first price applies.
    const Element gold = Column(Row(Picture("Gold", kIconSize * 0.6f),
                                    Text(kNoteText).Named("OldGoldPrice").Then(Views::AddStrike))
                                    .Named("OldGold")
                                    .Hidden(),
                                ButtonOf(Hue::Gold, Text("tailor_chest_open", kCaptionText),
                                         Picture("Gold", kIconSize), Text(kCaptionText).Named("GoldPrice"))
                                    .Named("BuyForGold")
                                    .OnClick(dialog, [&dialog] { dialog.OnBuyChestForGold(); }))
                             .Align({0.5f, 1});
    return Column(Text("tailor_chest", kHeadingText), Picture("tailor_chest", kHeroSize),
                  Row(Text(kNameText.OnOneLine()).Named("ChestLevel"),
                      Bar(Hue::Gold).Named("ChestProgress").Wide())
                      .Gap(kGap)
                      .Wide(),
                  Text("tailor_chest_note", kNoteText), Stack(rag, gold).Gap(kGap).Align({0.5f, 1}),
                  TextButton("tailor_chest_info", Hue::Blue)
                      .Named("ChestInfo")
                      .OnClick(dialog, [&dialog] { dialog.ShowChestInfoPanel(); }))
        .Gap(kGap)
        .Align({0.5f, 0})
        .Named("ChestTab")
        .Fill()
        .Then([](Node& node) {
            // The view is added to the finished node, so the names looked up here already exist
            // below it.
            auto& view = node.Add<TailorCompetition_TailorsChest>();
            view.goldPrice = Element::Part<Label>(Element::Below(node, "GoldPrice"));
            view.oldGoldPrice = Element::Part<Label>(Element::Below(node, "OldGoldPrice"));
            view.ragPrice = Element::Part<Label>(Element::Below(node, "RagPrice"));
            view.level = Element::Part<Label>(Element::Below(node, "ChestLevel"));
            view.oldGold = Element::Below(node, "OldGold");
            view.progress = Element::Part<BarView>(Element::Below(node, "ChestProgress"));
        });
}

// Refreshes the level, both prices and the bar from the service. Call it again after each opening,
// since nothing here subscribes to changes.
void TailorCompetition_TailorsChest::UpdateContext() {
    TailorCompetitionsService* service = Service();
    if (!service) return;
    const auto [rag, gold, first] = service->TailorChestPrices();
    level->SetText(LevelText(service->TailorChestLevel()));
    ragPrice->SetText(std::to_string(rag));
    // A first price above 0 means two gold prices are shown. With 50 first and 100 regular, 100
    // stands struck through and the button says 50; once the first is 0, the row hides and the
    // button says 100.
    oldGold->SetActive(first > 0);
    if (first > 0) {
        oldGoldPrice->SetText(std::to_string(gold));
        goldPrice->SetText(std::to_string(first));
    } else {
        goldPrice->SetText(std::to_string(gold));
    }
    UpdateProgressBar(service->TailorChestLevelProgress());
}

void TailorCompetition_TailorsChest::UpdateProgressBar(float value) {
    progress->SetFraction(value);
}

// ---- What a chest holds

Element TailorCompetition_ChestInfoPanel::Build(TailorCompetitionDialog& dialog) {
    // The arrows ask the dialog for the view at click time, because the view is only added in the
    // Then step, after these handlers have been made.
    return Column(Row(IconButton("glyph_arrow_left")
                          .Named("LevelDown")
                          .OnClick(dialog, [&dialog] { dialog.ChestInfo().OnChangeLevel(false); }),
                      Text(kHeadingText.OnOneLine()).Named("InfoLevel").Wide(),
                      IconButton("glyph_arrow_right")
                          .Named("LevelUp")
                          .OnClick(dialog, [&dialog] { dialog.ChestInfo().OnChangeLevel(true); }))
                      .Gap(kGap)
                      .Wide(),
                  Scroll(Grid({4, 7}).Gap(kSmallGap).Named("ChestList")).Fill(),
                  TextButton("bt_back", Hue::Blue)
                      .Named("CloseInfo")
                      .OnClick(dialog, [&dialog] { dialog.OnCloseChestInfo(); }))
        .Gap(kGap)
        .Named("ChestInfoPanel")
        .Fill()
        .Then([](Node& node) {
            auto& view = node.Add<TailorCompetition_ChestInfoPanel>();
            view.levelLabel = Element::Part<Label>(Element::Below(node, "InfoLevel"));
            view.list = Element::Below(node, "ChestList");
        });
}

// Shows one level and rebuilds the list from nothing. The level is stored as given, so the caller
// must pass a valid one; only the arrows check the range.
void TailorCompetition_ChestInfoPanel::UpdateContext(int level) {
    TailorCompetitionsService* service = Service();
    if (!service) return;
    // Read again on each call, as the upper limit for the next press of an arrow.
    m_MaxChestLevel = service->TailorChestMaxLevel();
    m_CurrentChestLevel = level;
    levelLabel->SetText(LevelText(level));
    // The old slots go first, otherwise each change of level would add its slots below the former
    // ones.
    list->DestroyChildren();
    for (const TailorCompetition_ChestElementData& entry : service->ListTailorChestRewards(level)) {
        // Slots are named after their kind, which stays unique because ListTailorChestRewards
        // leaves out repeats.
        Node& slot = Slot(kSlotSize * 0.8f)
                         .Named(entry.kind)
                         .Corner({1, 0}, Badge(entry.isNew ? "!" : "").Named("New"))
                         .AddTo(*list);
        Images::GetImage(Element::Part<Image>(slot), entry.kind);
        // The badge exists on each slot, so it is switched off for things that are not new.
        Element::Below(slot, "New").SetActive(entry.isNew);
    }
}

void TailorCompetition_ChestInfoPanel::OnChangeLevel(bool isNext) {
    const int level = m_CurrentChestLevel + (isNext ? 1 : -1);
    // A step past either end is ignored: at level 5 of 5 the right arrow asks for 6 and nothing
    // changes, and at level 1 the left one asks for 0.
    if (level >= 1 && level <= m_MaxChestLevel) UpdateContext(level);
}

// ---- The opening

Element TailorCompetition_OpenChestPanel::Build(TailorCompetitionDialog& dialog) {
    std::vector<Element> items;
    // The prize slots are made once, hidden, up to MAX_ITEMS_INDEX. Openings reuse them, so the
    // panel can never show more prizes than that.
    items.reserve(MAX_ITEMS_INDEX);
    for (int i = 0; i < MAX_ITEMS_INDEX; ++i)
        items.push_back(Views::NKindSlot().Named(fmt::format("Prize{}", i)).Hidden());
    return Column(Grid({3, 5}).Holding(std::move(items)).Gap(kSmallGap).Named("Prizes"),
                  Tappable(Layers(Picture("tailor_chest", kHeroSize * 1.2f).Named("Chest"),
                                  Picture("tailor_gift", kHeroSize * 1.2f).Named("Parcel").Hidden()))
                      .Named("ChestButton")
                      .OnClick(dialog, [&dialog] { dialog.OpenChest().onTapChest(); }),
                  Text("tailor_tap_chest", kNoteText).Named("TapLabel"),
                  Row(Text(kNameText.OnOneLine()).Named("OpenLevel"),
                      Bar(Hue::Gold).Named("OpenProgress").Wide())
                      .Gap(kGap)
                      .Named("LevelRow")
                      .Wide()
                      .Hidden(),
                  TextButton("tailor_take")
                      .Named("ClosePanel")
                      .OnClick(dialog, [&dialog] { dialog.OpenChest().OnClosePanel(); })
                      .Hidden())
        .Gap(kGap)
        .Align({0.5f, 0.5f})
        .Named("OpenChestPanel")
        .Fill()
        .Then([](Node& node) {
            auto& view = node.Add<TailorCompetition_OpenChestPanel>();
            view.chest = Element::Below(node, "Chest");
            view.parcel = Element::Below(node, "Parcel");
            view.chestButton = Element::Below(node, "ChestButton");
            view.closeButton = Element::Below(node, "ClosePanel");
            view.tapLabel = Element::Below(node, "TapLabel");
            view.levelRow = Element::Below(node, "LevelRow");
            view.levelLabel = Element::Part<Label>(Element::Below(node, "OpenLevel"));
            view.levelBar = Element::Part<BarView>(Element::Below(node, "OpenProgress"));
            // The names must follow the same "Prize0", "Prize1" pattern as in the loop above,
            // which ties items[i] to the i-th place in the grid.
            for (int i = 0; i < MAX_ITEMS_INDEX; ++i)
                view.items[i] = Element::Below(node, fmt::format("Prize{}", i)).Require<Views::NKindView>();
        });
}

// Readies the panel for a new opening and undoes whatever the last one left behind. It must run
// before the first tap, since it sets the prizes, the index and the choice between chest and
// parcel. Level and progress come from the caller, who decides whether they describe the time
// before or after the opening.
void TailorCompetition_OpenChestPanel::UpdateContext(std::vector<NKind> prizes,
                                                     std::function<void()> callback, bool isChest,
                                                     int chestLvl, float chestProgress) {
    // The last tap of the previous opening disabled this button.
    chestButton->Require<Button>().SetInteractable(true);
    levelRow->SetActive(false);
    tapLabel->SetActive(true);
    closeButton->SetActive(false);
    // Exactly one of the two pictures is active, and onTapChest animates the same one by
    // m_IsChest.
    chest->SetActive(isChest);
    parcel->SetActive(!isChest);
    // The slots still hold the previous prizes, so all are hidden until a tap fills them again.
    for (const auto& item : items) item->GetNode().SetActive(false);
    m_Prizes = std::move(prizes);
    m_Callback = std::move(callback);
    m_IsChest = isChest;
    m_CurrentIndex = 0;
    levelLabel->SetText(LevelText(chestLvl));
    levelBar->SetFraction(chestProgress);
}

// Each tap reveals the next prize. With two prizes, the first tap shows slot 0 and leaves the
// index at 1; the second shows slot 1, brings it to 2 and finishes the opening.
void TailorCompetition_OpenChestPanel::onTapChest() {
    // The finished state is marked by setting the index to MAX_ITEMS_INDEX, so late taps end here.
    if (m_CurrentIndex >= MAX_ITEMS_INDEX) return;
    Node& box = m_IsChest ? *chest : *parcel;
    // A quick second tap would otherwise leave two animations pulling at the same scale and
    // rotation.
    m_Lift.Kill();
    m_Lift = Tween::Play(
        *this, Motion::Sequence(
                   {Motion::Together({Motion::ScaleTo(box, {1.3f, 1.3f}, 0.3f),
                                      Motion::RotateTo(box, m_IsChest ? -6.0f : 6.0f, 0.3f)}),
                    Motion::Together({Motion::ScaleTo(box, {1, 1}, 0.3f), Motion::RotateTo(box, 0, 0.3f)})}));
    // The index moves on even when there is no prize for it, so that an empty list can finish too.
    const int index = m_CurrentIndex++;
    if (index < static_cast<int>(m_Prizes.size())) {
        Views::NKindView& view = *items[static_cast<std::size_t>(index)];
        view.GetNode().SetActive(true);
        view.SetNKind(m_Prizes[static_cast<std::size_t>(index)]);
        Node& node = view.GetNode();
        // The slot starts small, grows past its full size and settles at 1. The scale is set
        // outright because a reused slot still has its former one.
        node.SetScale({0.3f, 0.3f});
        Tween::Play(view, Motion::Sequence({Motion::ScaleTo(node, {1.2f, 1.2f}, 0.4f),
                                            Motion::ScaleTo(node, {1, 1}, 0.2f)}));
    }
    // A list shorter than five ends with its last thing.
    if (m_CurrentIndex >=
        std::min<int>(MAX_ITEMS_INDEX, std::max<int>(1, static_cast<int>(m_Prizes.size())))) {
        // The lower bound of 1 lets an empty list finish on its first tap. A list longer than the
        // slots finishes at the last slot, and its remaining prizes are not revealed one by one,
        // though OnClosePanel still passes them on.
        m_CurrentIndex = MAX_ITEMS_INDEX;
        chestButton->Require<Button>().SetInteractable(false);
        // Level and progress concern the chest alone, so a parcel keeps this row hidden.
        levelRow->SetActive(m_IsChest);
        tapLabel->SetActive(false);
        closeButton->SetActive(true);
    }
}

void TailorCompetition_OpenChestPanel::OnClosePanel() {
    if (const auto& fade = FadeAway::Instance()) fade->Reward(m_Prizes);
    // The callback is moved out before it runs. It therefore runs once per UpdateContext, and may
    // itself prepare a new opening without its new callback being cleared afterwards.
    if (m_Callback) std::exchange(m_Callback, {})();
}

}  // namespace quoffles::TailorCompetitions
