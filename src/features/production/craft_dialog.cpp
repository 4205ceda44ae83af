/*
 * Turns a building's request into a crafting order. Opening fixes the building and settles which
 * recipe is remembered for it; UpdateContext lists the recipes and scrolls to that one, and the
 * gallery's selection signal leads to OnCraftSelect. The current recipe, its failed requirements
 * and the count are the state from which the buttons, both panels and the help arrow are drawn, so
 * m_Failed must be current before SetCount or the update methods run. The create button checks
 * stock and energy again, then closes with a CraftOrder; nothing is spent here.
 */
#include "features/production/craft_dialog.h"

#include <algorithm>

#include "core/data/data_registry.h"
#include "core/data/events/game_events.h"
#include "core/data/production/crafts.h"
#include "core/values/kinds.h"
#include "economy/admin/admin_resource_list.h"
#include "economy/help/quest_help_route.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "quests/engine/quest.h"
#include "quests/engine/quest_engine.h"
#include "sdk/lang/lang.h"
#include "ui/effects/shake.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using namespace ui;

/// Of a recipe in the gallery, before it grows toward the middle.
constexpr float kRecipeSize = 170;
constexpr float kShakeStrength = 0.2f;
/// What the energy slot shows while the energy is infinite.
constexpr int kInfiniteEnergyShown = 999;

// May be null, so each caller tests the pointer before using it.
Player* ThePlayer() {
    return Player::Instance().Get();
}

}  // namespace

// ---- A recipe in the gallery

void CraftElement::Wake() {
    FindParts();
}

void CraftElement::FindParts() {
    // The picture's handle doubles as the "already found" mark, so Wake and AssignData can both
    // call this in either order.
    if (m_ItemIcon) return;
    m_ItemIcon = GetNode().Find("Picture")->Get<Image>();
    m_LockIcon = GetNode().Find("Lock");
    m_EventIcon = GetNode().Find("Event")->Get<Image>();
}

// Fills the element for one recipe. The item must not be null, as its kind and requirements are
// read at once.
void CraftElement::AssignData(const Data::CraftItem* const& item) {
    FindParts();
    SetData(item);
    // The size at this moment counts as scale 1; ImplSetDistanceFromCenter multiplies from it.
    m_InitialSize = GetNode().Require<Box>().Size();
    m_CurrentScale = 1;
    Images::GetImage(m_ItemIcon, item->kind);
    m_Locked = !Requirement::TestRequirements(item->requirements, m_Failed);
    m_LockIcon->SetActive(m_Locked);
    const IGameEvent* event = CurrentEvent();
    // Both parts are needed: the mark's picture is named after the running event's building level,
    // so without an event there is nothing to draw.
    const bool eventMark = item->IsEventItem() && event;
    m_EventIcon->GetNode().SetActive(eventMark);
    if (eventMark) Images::GetImage(m_EventIcon, fmt::format("event{0}", event->Item().buildingLevel));
    // Brings the lock's transparency in line with the present selection, since new data alone does
    // not change the selection.
    ImplSetSelected(Selected());
}

void CraftElement::ImplSetSelected(bool selected) {
    GalleryElement::ImplSetSelected(selected);
    // Only the centred recipe shows its lock plainly.
    if (Image* lock = m_LockIcon ? m_LockIcon->FindInChildren<Image>(Search::All) : nullptr)
        lock->SetColor(Color(1, 1, 1, selected ? 1.0f : 0.0f));
}

// Shrinks the element in a straight line from maxScale at the centre to 1 at two widths away. With
// a width of 170, a distance of 0 gives 1.55, 170 gives 1.275 and 340 gives 1. Farther out the
// size is set back to 1 once, and later calls return early.
void CraftElement::ImplSetDistanceFromCenter(float distance) {
    const float width = m_InitialSize.x;
    // The width is a divisor below, so nothing is scaled until there is a real size.
    if (width <= 0) return;
    const float d = std::abs(distance);
    float scale = 1;
    if (d <= 2 * width)
        scale = maxScale + std::clamp(d / (2 * width), 0.0f, 1.0f) * (1 - maxScale);
    else if (m_CurrentScale == 1)
        return;
    m_CurrentScale = scale;
    // Scaled from the initial size and not from the current one, or the factor would compound with
    // every scroll step.
    GetNode().Require<Box>().SetSize(m_InitialSize * scale);
}

// ---- The dialog

void CraftDialog::Open(const ShowCraft& request) {
    // A request that comes while the dialog is open is dropped whole, so the building cannot
    // change under the list on show.
    if (IsOpen()) return;
    // Set before the quest lookup and before Show, because the recipe list and the remembered
    // choice are both looked up by m_BuildingKind.
    set_building_kind(request.buildingKind);
    // Help has chosen already; otherwise what an open quest asks this building for comes first.
    if (m_HelpRecipe.first != m_BuildingKind) OpenOnQuestRecipe();
    Show(request.onResult);
}

// Walks the active quests and their targets in order and stops at the first one that a listed
// recipe can serve. It only writes the remembered choice; UpdateContext later scrolls to it. With
// no match the earlier choice stays.
void CraftDialog::OpenOnQuestRecipe() {
    const auto& engine = QuestEngine::Instance();
    if (!engine) return;
    const std::vector<const Data::CraftItem*> recipes = GetRecipes(CurrentEvent());
    for (const std::string& name : engine->ActiveQuests()) {
        const Quests::Quest* quest = engine->GetQuest(name);
        if (!quest || !quest->Started()) continue;
        for (const Quests::QuestTarget& target : quest->Targets()) {
            // A target without kinds is skipped before Kind() is asked for one.
            if (target.Complete() || target.Kinds().empty()) continue;
            const std::string kind = target.Kind().ToString();
            // Searched among the recipes available now, so a quest cannot preset one that the
            // gallery would not list.
            const auto listed = std::ranges::find(recipes, kind, &Data::CraftItem::kind);
            if (listed == recipes.end()) continue;
            // Enough crafts for what is still missing, each making the recipe's whole batch.
            const int batch = std::max((*listed)->result, 1);
            // At least 1, so that the count below never comes out as zero.
            const int missing = std::max(target.Count() - target.Progress(), 1);
            // Rounds up to whole batches. For a target of 10 with 3 done and a batch of 3, 7 are
            // missing and (7 + 2) / 3 gives 3 crafts, which make 9. A `once` recipe is made a
            // single time whatever is missing.
            const int count = (*listed)->once ? 1 : std::min((missing + batch - 1) / batch, kMaxCount);
            SetOpenKind(m_BuildingKind, kind, count);
            return;
        }
    }
}

void CraftDialog::set_building_kind(std::string kind) {
    m_BuildingKind = std::move(kind);
    m_Key.SetValue(m_BuildingKind);
}

void CraftDialog::SetOpenKind(const std::string& build, const std::string& kind, int count) {
    m_OpenKinds[build] = {kind, count};
}

// Null when nothing is kept for this building. The pointer leads into the map, whose entries stay
// in place, so it holds while SetOpenKind writes and ends when UpdateContext erases the entry.
const CraftDialog::OpenKind* CraftDialog::Remembered() const {
    const auto found = m_OpenKinds.find(m_BuildingKind);
    return found == m_OpenKinds.end() ? nullptr : &found->second;
}

int CraftDialog::maxCount() const {
    return m_CurrentItem && m_CurrentItem->once ? 1 : kMaxCount;
}

// The pointers lead into the registry's own table and are not owned by the caller.
std::vector<const Data::CraftItem*> CraftDialog::GetRecipes(const IGameEvent* gameEvent) const {
    std::vector<const Data::CraftItem*> recipes;
    Player* player = ThePlayer();
    for (const Data::CraftItem& item : DataRegistry::Get<Data::Crafts>().Items()) {
        if (item.building != m_BuildingKind) continue;
        // Without a player there is no storage to ask, so `once` recipes stay listed.
        if (item.once && player && item.HasBeenCrafted(player->GetStorage())) continue;
        if (!item.IsItemAvailable(gameEvent)) continue;
        recipes.push_back(&item);
    }
    return recipes;
}

// Lays out the card and binds the handles that the other methods use without a null check, so none
// of those may run before it. The ingredients panel and the requirements panel are layers in one
// place, and the update methods show at most one of them.
void CraftDialog::BuildCard(ui::Card& card) {
    const ElementTemplate recipe{
        Slot(kRecipeSize)
            .Named("Recipe")
            .Holding({Picture("glyph_lock", kIconSize).Named("Lock"), Picture(kIconSize).Named("Event")})
            .Then([](Node& node) {
                // The lock and the event's mark sit over the picture's corners.
                for (const auto& [name, spot] :
                     {std::pair{"Lock", Spot::kBottomRight}, {"Event", Spot::kTopLeft}}) {
                    // Taken out of the layout, so that the two marks are pinned to their corners
                    // and do not take room beside the picture.
                    node.Find(name)
                        ->Require<Box>()
                        .SetIgnoresLayout(true)
                        .SetAnchors(spot, spot)
                        .SetPivot(spot);
                }
                node.Add<TapArea>();
                node.Add<CraftElement>();
            }),
        {kRecipeSize, kRecipeSize},
        "Recipe"};
    const auto onShort = [this](Views::NKindAvailabilityView& view) {
        OnIngridientHelpRequired(view.GetKind());
    };
    card.Body(
        Element("Gallery",
                [this, recipe](Node& node) {
                    m_Gallery =
                        node.Add<GalleryScrollController<const Data::CraftItem*>>(kHorizontal, recipe, kGap);
                    // The way a choice reaches the dialog: scrolling moves the gallery, and this
                    // signal then sets the current recipe.
                    m_Gallery->evItemSelected.Connect(
                        *this, [this](const Data::CraftItem* item) { OnCraftSelect(item); });
                })
            .Height(kRecipeSize * CraftElement::maxScale + kGap)
            .Wide(),
        Text(kHeadingText).Named("RecipeName").Bind(m_CraftTitleText),
        Layers(Well(Row().Named("Ingredients").Gap(kSmallGap).Then([this, onShort](Node& node) {
                   m_Ingridients = node.Add<CostPanel>(onShort);
               }))
                   .Named("IngredientsPanel")
                   .Corner(Spot::kTopRight, AdminAddResourceList::Button())
                   .Bind(m_IngridientsPanel)
                   .Wide(),
               Well(Column().Named("Lines").Bind(m_RequirementLines).Wide(),
                    TextButton("bt_how_to_make", Hue::Blue)
                        .Named("RequirementHelp")
                        .OnClick(*this, [this] { OnRequirementHelpButton(); }))
                   .Named("RequirementsPanel")
                   .Bind(m_RequirementsPanel)
                   .Hidden()
                   .Wide(),
               EmptyNote("craft_nothing").Bind(m_EmptyNote).Hidden())
            .Wide(),
        Row(IconButton("glyph_minus")
                .Named("Less")
                .Bind(m_DecButton)
                .OnClick(*this, [this] { OnDecButtonClick(); }),
            ButtonOf(Hue::Green, Text("bt_craft", kCaptionText), Verbatim("", kCaptionText).Named("Count"))
                .Named("Create")
                .Bind(m_CreateButton)
                .OnClick(*this, [this] { OnCreateButtonClick(); }),
            IconButton("glyph_plus")
                .Named("More")
                .Bind(m_IncButton)
                .OnClick(*this, [this] { OnIncButtonClick(); })),
        ui::LearnArrow().Bind(m_LearnArrow));
    // The label sits inside the button, so it can be looked up only once the body has been built.
    m_CountLabel = Element::Part<Label>(*m_CreateButton->GetNode().Find("Count"));
    // The dialog's own slots, made now: the energy and four ingredients.
    std::vector<NKind> slots(kSlots, NKind(Kinds::kEnergy, 0));
    m_Ingridients->Show(slots);
    m_Ingridients->Show({});
}

void CraftDialog::UpdateContext() {
    UpdateTitle(Lang::IsKey(m_BuildingKind) ? Lang::GetString(m_BuildingKind) : m_BuildingKind);
    // A new list: what was selected before may not be in it.
    m_CurrentItem = nullptr;
    // Cleared together with the current recipe, because the old failures belong to a recipe that
    // is no longer selected.
    m_Failed.clear();
    const std::vector<const Data::CraftItem*> recipes = GetRecipes(CurrentEvent());
    m_Gallery->UpdateItems(recipes);
    m_EmptyNote->SetActive(recipes.empty());
    m_CraftTitleText->SetText("");
    const OpenKind* remembered = Remembered();
    const bool listed = remembered && std::ranges::any_of(recipes, [&](const Data::CraftItem* item) {
                            return item->kind == remembered->kind;
                        });
    if (listed) {
        m_Gallery->ScrollToItem([&](const Data::CraftItem* item) { return item->kind == remembered->kind; });
    } else {
        // A remembered recipe that is not listed any more counts as none.
        if (remembered) m_OpenKinds.erase(m_BuildingKind);
        // Moving to the first recipe makes sense only when there is one; an empty list shows the
        // note instead.
        if (!recipes.empty()) m_Gallery->ScrollToBeginning();
        m_Count = 1;
    }
    // With no recipe selected, these calls disable the three buttons and hide both panels, so
    // nothing of the last building stays on show.
    SyncButtonsState();
    UpdateRequirements();
    UpdateIngredients();
}

// Makes the recipe current, or clears the choice when the item is null. Requirements are tested
// before SetCount, since the buttons and ingredients depend on the result.
void CraftDialog::OnCraftSelect(const Data::CraftItem* item) {
    m_CurrentItem = item;
    const OpenKind* remembered = Remembered();
    // The remembered count holds only for its own recipe. If 4 of one recipe were remembered,
    // selecting it gives 4 and selecting another gives 1. It is read before the next line
    // overwrites the entry.
    m_Count = item && remembered && remembered->kind == item->kind ? remembered->count : 1;
    if (item) SetOpenKind(m_BuildingKind, item->kind, m_Count);
    m_CraftTitleText->SetText(item ? Lang::GetString(item->kind) : "");
    m_Failed.clear();
    if (item) Requirement::TestRequirements(item->requirements, m_Failed);
    // Also brings a preset count into range: 5 asked of a `once` recipe becomes 1, and that is
    // what is remembered.
    SetCount(m_Count);
    UpdateRequirements();
}

void CraftDialog::SetCount(int n) {
    // Kept from 1 to maxCount(): 0 becomes 1, and 120 becomes 99 for an ordinary recipe.
    m_Count = n < 1 ? 1 : std::min(n, maxCount());
    SyncButtonsState();
    UpdateIngredients();
    if (m_CurrentItem) SetOpenKind(m_BuildingKind, m_CurrentItem->kind, m_Count);
}

void CraftDialog::SyncButtonsState() {
    const bool create = m_CurrentItem && m_Failed.empty();
    m_CreateButton->SetInteractable(create);
    m_IncButton->SetInteractable(create && m_Count < maxCount());
    m_DecButton->SetInteractable(create && m_Count > 1);
    // Shows the items made, not the number of crafts: a recipe with a result of 3 and a count of 4
    // reads x12.
    m_CountLabel->SetText(fmt::format("x{0}", m_CurrentItem ? m_CurrentItem->result * m_Count : 1));
}

int CraftDialog::EnergyAvailable() const {
    Player* player = ThePlayer();
    if (player && player->IsEnergyInfiniteActive()) return kInfiniteEnergyShown;
    return AvailableAmount(Kinds::kEnergy);
}

// Shows what the whole order costs beside what the player has. When no recipe is selected or a
// requirement fails it hides the ingredients and returns, leaving the other panel to
// UpdateRequirements.
void CraftDialog::UpdateIngredients() {
    m_LearnArrow->Hide();
    if (!m_CurrentItem || !m_Failed.empty()) {
        m_IngridientsPanel->SetActive(m_CurrentItem != nullptr && m_Failed.empty());
        return;
    }
    m_RequirementsPanel->SetActive(false);
    m_IngridientsPanel->SetActive(true);
    std::vector<NKind> shown;
    std::vector<int> available;
    // A recipe without steps gets no energy entry. Both lists grow together, since each amount is
    // matched to its need by position.
    if (m_CurrentItem->steps > 0) {
        shown.emplace_back(Kinds::kEnergy, m_CurrentItem->steps * m_Count);
        available.push_back(EnergyAvailable());
    }
    // The first slot is the energy's, shown or not, so four ingredients at most.
    const std::size_t ingredients = std::min<std::size_t>(m_CurrentItem->ingridients.size(), kSlots - 1);
    for (std::size_t i = 0; i < ingredients; ++i) {
        const NKind& ingredient = m_CurrentItem->ingridients[i];
        shown.emplace_back(ingredient.kind, ingredient.count * m_Count);
        available.push_back(AvailableAmount(ingredient.kind));
    }
    m_Ingridients->Show(shown, available);
    PointAtNextStep();
}

// Points only while the selected recipe is the one help chose for this building and its
// requirements are met. It reads the slots as last shown, so UpdateIngredients calls it after
// Show.
void CraftDialog::PointAtNextStep() {
    m_LearnArrow->Hide();
    const auto& [building, recipe] = m_HelpRecipe;
    if (building != m_BuildingKind || !m_CurrentItem || m_CurrentItem->kind != recipe || !m_Failed.empty())
        return;
    if (Node* shortStep = m_Ingridients->FirstShortStep()) {
        PointAtStep(*m_LearnArrow, *shortStep, true);
    } else {
        PointAtStep(*m_LearnArrow, m_CreateButton->GetNode(), false);
    }
}

void CraftDialog::DialogDidClose(bool dismissed) {
    // Help's choice lasts for one opening. One made for another building is kept until that
    // building's dialog closes.
    if (m_HelpRecipe.first == m_BuildingKind) m_HelpRecipe = {};
    m_LearnArrow->Hide();
    ProductionResultDialog<CraftOrder>::DialogDidClose(dismissed);
}

void CraftDialog::UpdateRequirements() {
    const bool failed = m_CurrentItem && !m_Failed.empty();
    m_RequirementsPanel->SetActive(failed);
    if (!failed) return;
    m_IngridientsPanel->SetActive(false);
    // Lines are reused and never removed. If three exist and one requirement fails now, the first
    // is filled again and the other two stay hidden.
    for (Node* line : m_RequirementLines->Children()) line->SetActive(false);
    std::size_t index = 0;
    for (const Requirement& requirement : m_Failed) {
        Node* line = index < m_RequirementLines->ChildCount() ? &m_RequirementLines->Child(index) : nullptr;
        if (!line) line = &LockedNote().Named(fmt::format("Line{0}", index)).AddTo(*m_RequirementLines);
        line->SetActive(true);
        Element::Part<Label>(*line).SetText(requirement.GetDesc());
        ++index;
    }
}

void CraftDialog::OnCreateButtonClick() {
    if (!m_CurrentItem || !m_Failed.empty()) return;
    Player* player = ThePlayer();
    if (!player) return;
    bool missing = false;
    for (const NKind& ingredient : m_CurrentItem->ingridients) {
        // Asks the storage itself and not the slots, whose amounts date from the last refresh. The
        // loop goes on after a shortage, so that every short ingredient on show shakes.
        if (player->GetStorage().GetValue(ingredient.kind) >= ingredient.count * m_Count) continue;
        missing = true;
        for (Views::NKindAvailabilityView* slot : m_Ingridients->Shown()) {
            if (slot->GetKind() == ingredient.kind) Shake::Send(slot->GetNode(), kShakeStrength, true);
        }
    }
    // Short energy keeps the dialog open even when the ingredients suffice. Infinite energy passes
    // whatever the stored value is.
    if (player->Energy().Value() < m_CurrentItem->steps * m_Count && !player->IsEnergyInfiniteActive()) {
        if (Views::NKindAvailabilityView* energy = m_Ingridients->Find(Kinds::kEnergy))
            Shake::Send(energy->GetNode(), kShakeStrength, true);
        return;
    }
    if (!missing) Close(CraftOrder{.item = m_CurrentItem, .count = m_Count});
}

void CraftDialog::OnRequirementHelpButton() {
    // Several requirements may have failed; help is opened for the first of them.
    if (m_CurrentItem && !m_Failed.empty()) OnRequirementHelp(m_Failed.front());
}

std::vector<NKind> CraftDialog::AdminGetResourceList(const Node* /*target*/) {
    std::vector<NKind> resources;
    if (!m_CurrentItem) return resources;
    // A recipe with no steps costs no energy, so it adds no empty entry.
    if (m_CurrentItem->steps * m_Count > 0)
        resources.emplace_back(Kinds::kEnergy, m_CurrentItem->steps * m_Count);
    for (const NKind& ingredient : m_CurrentItem->ingridients)
        resources.emplace_back(ingredient.kind, ingredient.count * m_Count);
    return resources;
}

void CraftDialog::AdminForceUpdateInterface() {
    // Saved first, because selecting the recipe again sets the count anew from the remembered
    // choice.
    const int count = m_Count;
    if (!m_CurrentItem) return;
    OnCraftSelect(m_CurrentItem);
    SetCount(count);
}

}  // namespace quoffles
