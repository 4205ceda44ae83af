/*
 * Lists the buildings the player can build, repair or upgrade, and closes with the kind of the
 * chosen one. UpdateElements joins the table of buildings with what stands on the loaded board,
 * turns each row into card data or skips it, and hands the result to the list, whose elements test
 * requirements and costs as they are filled. A press of the button goes from the element to
 * OnWorkshopDialogElementSelected, which closes the dialog with the answer. The help kind outlasts
 * refills, so the arrow and the scroll position are worked out again after each one.
 */
#include "features/production/workshop_dialog.h"

#include <algorithm>

#include "board/grid/board.h"
#include "board/path/walk_ports.h"
#include "core/data/board/buildings.h"
#include "core/data/data_registry.h"
#include "core/values/current_event.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "engine/base/port.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "objects/buildings/building.h"
#include "objects/buildings/building_ports.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

constexpr char kEventStation[] = "bl_event_station";
constexpr char kBeeGarden[] = "bl_bee_garden";

// One such requirement among several is enough; BuildigItemComparer uses this to put the row
// behind the others.
bool IsSoon(const Data::BuildingItem& row) {
    return std::ranges::any_of(row.requirements,
                               [](const Requirement& r) { return r.type == Requirement::Type::Soon; });
}

// Null when there is no board to ask. UpdateElements then treats the buildings as not standing.
Board* LoadedValley() {
    LoadedBoard* loaded = Port<LoadedBoard>::Get().Get();
    return loaded ? loaded->GetLoadedBoard() : nullptr;
}

// A copy, so that UpdateElements can add a requirement for one card without changing the table's
// row.
std::vector<Requirement> Listed(const Requirements& requirements) {
    return {requirements.begin(), requirements.end()};
}

}  // namespace

// ---- A card

void WorkshopDialogElement::Wake() {
    FindParts();
}

void WorkshopDialogElement::FindParts() {
    // The button handle doubles as the mark that the parts are found, which keeps a second call
    // from connecting the click again.
    if (m_View.button) return;
    m_View = OfferCardView::Of(GetNode());
    m_View.button->evClicked.Connect(*this, [this] { OnBuyButtonClick(); });
}

std::string WorkshopDialogElement::CardName(const WorkshopDialogElementData& data) {
    // Level 0 keeps the plain kind; level 2 of "bl_bee_garden" gives "bl_bee_garden3", the name of
    // what the upgrade leads to. The texts are looked up by this name.
    return data.upgradeLevel > 0 ? data.kind + std::to_string(data.upgradeLevel + 1) : data.kind;
}

void WorkshopDialogElement::AssignData(const WorkshopDialogElementData& data) {
    FindParts();
    SetData(data);
    const std::string name = CardName(data);
    GetNode().SetName(name);
    // A level without a picture of its own shows the picture of the plain kind.
    Images::GetImage(m_View.icon, Images::IsImagePresent(name) ? name : data.kind);
    m_View.name->SetText(Lang::GetString(name));
    m_View.description->SetText(Lang::GetString(name + "_desc"));
    std::vector<Requirement> failed;
    // Data without requirements is never locked. When the test fails, the first failure is the
    // text on the lock.
    if (data.requirements && !Requirement::TestRequirements(*data.requirements, failed)) {
        m_View.SetLocked(true, failed.front().GetDesc());
        // Reset because the element may have shown an affordable offer before this one.
        m_Affordable = false;
        return;
    }
    m_View.SetLocked(false);
    m_View.button->SetCaption(Lang::GetString(data.actionButtonLabel));
    m_View.costs->Show(data.cost);
    // Has to follow Show, as it reads the widgets that Show has just filled. The result holds
    // until the next fill, and an empty cost counts as affordable because there is no widget to
    // fail the test.
    m_Affordable = std::ranges::all_of(m_View.costs->Shown(), [](const Views::NKindAvailabilityView* view) {
        return view->available() >= view->required();
    });
}

Node* WorkshopDialogElement::NextStep() const {
    // A locked card gives the arrow no target here, so PointAt hides it.
    if (m_View.lock && m_View.lock->IsActiveSelf()) return nullptr;
    if (Node* shortStep = m_View.costs->FirstShortStep()) return shortStep;
    return &m_View.button->GetNode();
}

void WorkshopDialogElement::OnBuyButtonClick() {
    // An offer that cannot be paid stays in the dialog and plays the effect on its short costs
    // instead.
    if (m_Affordable) {
        if (m_Dialog) m_Dialog->OnWorkshopDialogElementSelected(*this);
        return;
    }
    m_View.costs->PlayUnavailableEffects();
}

// ---- The dialog

void WorkshopDialog::Open(const ShowWorkshop& request) {
    // While the dialog is open a new request is dropped whole, its help kind and its callback
    // included.
    if (IsOpen()) return;
    if (!request.helpKind.empty()) SetHelpKind(request.helpKind);
    Show(request.onResult);
}

int WorkshopDialog::BuildigItemComparer(const Data::BuildingItem* x, const Data::BuildingItem* y) {
    // Null sorts last, then rows marked as soon come after the rest, and order decides within each
    // group. A soon row of order 5 follows a plain row of order 9, while two plain rows of 5 and 9
    // give -4, so the first leads.
    if (!x) return y ? 1 : 0;
    if (!y) return -1;
    const bool sx = IsSoon(*x);
    const bool sy = IsSoon(*y);
    if (sx == sy) return x->order - y->order;
    return sx ? 1 : -1;
}

bool WorkshopDialog::TryGetBeeGardenUpgrade(Building& building, const Data::BuildingItem& row,
                                            WorkshopDialogElementData& data) {
    const int level = building.BuildingLevel();
    // Levels 0 to 2 can be raised, to 1 to 3. On any false return `data` is left as it was.
    if (level < 0 || level > 2) return false;
    const BeeGardenSite* bees = Port<BeeGardenSite>::Get().Get();
    const std::optional<BeeGardenLevel> next = bees ? bees->FindLevel(level + 1) : std::nullopt;
    if (!next) return false;
    // Price and requirements come from the next level, not from the row. At level 1 they are those
    // of level 2, and upgradeLevel 1 names the card "bl_bee_garden2".
    data = {.kind = row.kind,
            .cost = Cost(next->price),
            .requirements = Listed(next->requirements),
            .actionButtonLabel = "build_repair3",
            .upgradeLevel = level};
    return true;
}

void WorkshopDialog::UpdateElements(bool resetScrollPosition) {
    // Pointers to the registry's rows, so sorting moves no rows and the table keeps its order.
    std::vector<const Data::BuildingItem*> rows;
    for (const Data::BuildingItem& row : DataRegistry::Get<Data::Buildings>().Items()) {
        if (row.canBuy) rows.push_back(&row);
    }
    // Stable: rows that compare equal keep their order in the table, which is that of their addresses.
    std::ranges::sort(rows, [](const Data::BuildingItem* x, const Data::BuildingItem* y) {
        const int order = BuildigItemComparer(x, y);
        return order != 0 ? order < 0 : x < y;
    });
    Board* board = LoadedValley();
    std::vector<WorkshopDialogElementData> cards;
    for (const Data::BuildingItem* row : rows) {
        // The event station is listed while an event is running and left out otherwise.
        if (row->kind == kEventStation && !CurrentEvent()) continue;
        Building* building = board ? board->GetBoardObjectOf<Building>(row->kind) : nullptr;
        // Nothing of this kind stands on the board, so the card offers to build it at the start
        // price.
        if (!building) {
            // One that leaves the board once repaired is not built anew.
            if (Building::ShouldBeRemoved(row->kind)) continue;
            cards.push_back({row->kind, row->startPrice, Listed(row->requirements), "build_repair0", 0});
            continue;
        }
        // Just the finished garden is upgraded; a ruined one falls through to the repair below.
        // The continue applies even without an upgrade, so a garden at its top level has no card.
        if (row->kind == kBeeGarden && building->GetState() == Building::State::FINISHED) {
            WorkshopDialogElementData upgrade;
            if (TryGetBeeGardenUpgrade(*building, *row, upgrade)) cards.push_back(std::move(upgrade));
            continue;
        }
        const Building::State state = building->GetState();
        // A building in any other state, a finished one for instance, has nothing to offer here.
        if (state != Building::State::RUINS && state != Building::State::SCAFFOLDED) continue;
        // The board cannot be null from here on, since the building was found on it.
        std::vector<Requirement> requirements = Listed(row->requirements);
        // The repair waits for the area under the ruin to be opened.
        requirements.emplace_back(Requirement::Type::Expansion,
                                  std::to_string(board->Grid().GetAreaID(building->Position())));
        // The caption tells apart a repair after which the building leaves the board
        // (build_repair2) and one after which it stays (build_repair1).
        cards.push_back({row->kind, row->startPrice, std::move(requirements),
                         Building::ShouldBeRemoved(row->kind) ? "build_repair2" : "build_repair1", 0});
    }
    m_List->UpdateItems(cards, resetScrollPosition);
    // Comes after the update, because the arrow needs the refilled elements.
    PointAtHelpCard();
}

void WorkshopDialog::PointAt(const WorkshopDialogElementData& data, WorkshopDialogElement& element) {
    // Compares the plain kind and not the card's name, so help for "bl_bee_garden" also finds the
    // upgrade card named "bl_bee_garden3".
    if (HelpKind().empty() || data.kind != HelpKind()) return;
    Node* step = element.NextStep();
    if (!step) {
        m_LearnArrow->Hide();
        return;
    }
    // A step that is not the card's button is a short cost, which takes the arrow from the other
    // side.
    PointAtStep(*m_LearnArrow, *step, step != &OfferCardView::Of(element.GetNode()).button->GetNode());
}

void WorkshopDialog::PointAtHelpCard() {
    // Hidden first, so the arrow does not stay over a card that has moved or gone. If the wanted
    // card is out of view, evItemDidBecomeVisible places the arrow later.
    m_LearnArrow->Hide();
    if (HelpKind().empty()) return;
    const std::string kind = HelpKind();
    auto* element = dynamic_cast<WorkshopDialogElement*>(
        m_List->FindElement([&](const auto& shown) { return shown.Data().kind == kind; }));
    if (element) PointAt(element->Data(), *element);
}

void WorkshopDialog::DialogDidClose(bool dismissed) {
    m_LearnArrow->Hide();
    ProductionResultDialog<std::string>::DialogDidClose(dismissed);
}

void WorkshopDialog::UpdateContext() {
    // Starts from the top, then goes to the help kind if there is one. The kind is not used up, so
    // turning the screen scrolls to it again.
    UpdateElements(true);
    if (!HelpKind().empty()) {
        const std::string kind = HelpKind();
        m_List->ScrollToItem([&](const WorkshopDialogElementData& data) { return data.kind == kind; });
    }
}

void WorkshopDialog::OnWorkshopDialogElementSelected(const WorkshopDialogElement& element) {
    // The answer is the plain kind, for an upgrade too: level 2 of the garden still answers
    // "bl_bee_garden". Nothing has been paid at this point.
    Close(element.Data().kind);
}

std::vector<NKind> WorkshopDialog::AdminGetResourceList(const Node* target) {
    // The cost is the one the card was filled with, so for an upgrade it is the next level's
    // price.
    return AdminTargetElement<WorkshopDialogElement>(target, "IAdminResourceListProvider",
                                                     "WorkshopDialogElement")
        .Data()
        .cost.items;
}

void WorkshopDialog::BuildCard(ui::Card& card) {
    card.Title("bl_workshop")
        .Body(OfferList("Buildings",
                        [this](Node& node) {
                            const ElementTemplate element{
                                OfferCard([this](Views::NKindAvailabilityView& view) {
                                    OnUnavailablePriceClick(view);
                                }).Then([this](Node& node) { node.Add<WorkshopDialogElement>(*this); }),
                                kOfferCardSize, "Building"};
                            m_List = node.Add<ScrollPanelVertical<WorkshopDialogElementData>>(element);
                        }),
              ui::LearnArrow().Bind(m_LearnArrow));
    // Connected after the body is built, since that is what sets m_List.
    m_List->evItemDidBecomeVisible.Connect(*this, [this](const WorkshopDialogElementData& data,
                                                         IBaseElement<WorkshopDialogElementData>& element) {
        if (auto* card = dynamic_cast<WorkshopDialogElement*>(&element)) PointAt(data, *card);
    });
    m_List->evItemDidBecomeInvisible.Connect(*this, [this](const WorkshopDialogElementData& data) {
        // Another card leaving the view must not take the arrow from the one it points at.
        if (!HelpKind().empty() && data.kind == HelpKind()) m_LearnArrow->Hide();
    });
}

}  // namespace quoffles
