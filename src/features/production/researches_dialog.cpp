/*
 * Lets the player browse the offered researches by building and start one. UpdateContext chooses a
 * building and fills the gallery; the gallery's event, or UpdateContext itself when none has come,
 * goes through OnBuildingSelected to UpdateResearchesPanel, which filters the table with IsOffered
 * and fills the list. Two strings steer help: m_OpenKind is a scroll target used up by the first
 * fill, while m_HelpKind keeps the arrow on its card until the dialog closes. BuildCard has to run
 * first, since it sets the handles that the other methods use unchecked.
 */
#include "features/production/researches_dialog.h"

#include <algorithm>

#include "core/data/production/researches.h"
#include "core/values/current_event.h"
#include "economy/researches/researches_service.h"
#include "economy/views/amount_views.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

using namespace ui;

// Starts the text of the admin errors, as in "ResearchesDialog.AdminGetResourceList: target
// expected".
constexpr std::string_view kAdminPrefix = "ResearchesDialog.AdminGetResourceList";
/// A building's picture in the gallery, and how much larger the one in the middle is.
constexpr float kGalleryPicture = 180;
// Upright, the enlarged middle picture takes 180 * 1.15 = 207 of these 230; the others shrink to
// 180 * 0.8 = 144.
constexpr float kGalleryHeight = 230;
constexpr float kGalleryHeightOnItsSide = 200;
constexpr float kSelectedScale = 1.15f;
constexpr float kOtherScale = 0.8f;

// Null while there is no research service. It is looked up anew at each use, so both callers test
// it.
const ResearchesService* Service() {
    return ResearchesService::Instance().Get();
}

}  // namespace

// ---- The gallery of buildings

void ResearchesDialogGalleryElement::AssignData(const std::string& building) {
    SetData(building);
    // The image is looked up once and kept, as the same element may be given another building
    // later.
    if (!m_Image) m_Image = Element::Part<Image>(GetNode());
    Images::GetImage(m_Image, building);
    GetNode().SetName(building);
}

// The selection can change before AssignData has found the image, hence the test below.
void ResearchesDialogGalleryElement::ImplSetSelected(bool selected) {
    GalleryElement::ImplSetSelected(selected);
    if (m_Image) m_Image->GetNode().SetScale(Vec2(selected ? kSelectedScale : kOtherScale));
}

// ---- A research's card

void ResearchesDialogElement::Wake() {
    FindParts();
}

void ResearchesDialogElement::FindParts() {
    // Both Wake and AssignData come here, in either order. Without the flag the buttons would be
    // connected twice, and one press of Study would run OnStudyClick two times.
    if (m_PartsFound) return;
    m_PartsFound = true;
    const OfferCardView view = OfferCardView::Of(GetNode());
    view.button->evClicked.Connect(*this, [this] { OnStudyClick(); });
    if (Button* help = view.help->FindInChildren<Button>(Search::All))
        help->evClicked.Connect(*this, [this] { OnHelpClick(); });
}

void ResearchesDialogElement::AssignData(const Data::ResearchItem* const& research) {
    FindParts();
    SetData(research);
    GetNode().SetName(research->kind);
    const OfferCardView view = OfferCardView::Of(GetNode());
    Images::GetImage(view.icon, research->kind);
    view.name->SetText(Lang::GetString(research->kind));
    view.description->SetText(Lang::GetString(research->kind + "_desc"));
    // The failures are kept because OnHelpClick and NextStep read them long after this call. An
    // empty list means unlocked, and the first entry is both the one described on the lock and the
    // one that help explains.
    m_Failed = Requirement::TestRequirements(research->requirements);
    const bool locked = !m_Failed.empty();
    view.SetLocked(locked, locked ? m_Failed.front().GetDesc() : std::string());
    view.help->SetActive(locked);
    // PointAt may have opened this room for the research that the card showed before, so a refill
    // closes it; PointAt opens it again if the arrow still belongs here.
    view.arrowRoom->SetActive(false);
    // The study time stands beside the name, where it takes no line of its own.
    view.count->GetNode().SetActive(!locked);
    // A locked card keeps whatever costs and caption it had, since SetLocked has hidden both. They
    // are filled again below once the research is unlocked.
    if (locked) return;
    view.count->SetText(Lang::GetReplaceString("research_time", "__TIME__",
                                               Lang::GetTimeDesc(research->researchTime, false, false)));
    // A research has a single price, passed as a span of one entry over the table's own value.
    view.costs->Show(std::span(&research->price, 1));
    view.button->SetCaption(Lang::GetString("bt_study"));
}

void ResearchesDialogElement::OnStudyClick() {
    const NKind& price = Research().price;
    // The amount is read at the press, not at the last fill. With a price of 500, a player who has
    // 499 sees the effect, and one who has exactly 500 goes on to the dialog.
    if (AvailableAmount(price.kind) < price.count) {
        OfferCardView::Of(GetNode()).costs->PlayUnavailableEffects();
        return;
    }
    m_Dialog.OnResearchesDialogElementSelected(*this);
}

Node* ResearchesDialogElement::NextStep() const {
    const OfferCardView view = OfferCardView::Of(GetNode());
    // A locked card leads to its help button, or to null when it has none, which PointAt answers
    // by hiding the arrow. The costs are skipped, as they are hidden then and may be stale.
    if (!m_Failed.empty()) {
        Button* help = view.help ? view.help->FindInChildren<Button>(Search::All) : nullptr;
        return help ? &help->GetNode() : nullptr;
    }
    if (Node* shortStep = view.costs->FirstShortStep()) return shortStep;
    return &view.button->GetNode();
}

void ResearchesDialogElement::OnHelpClick() {
    // The test covers a press on a card whose requirements are all met, where front() would have
    // nothing to return.
    if (!m_Failed.empty()) m_Dialog.OnRequirementHelp(m_Failed.front());
}

// ---- The dialog

void ResearchesDialog::Open(const ShowResearches& request) {
    // The kind has to be set before Show, because filling the list uses it. An empty openKind
    // leaves a kind set earlier through SetOpenKind in force.
    if (!request.openKind.empty()) SetOpenKind(request.openKind);
    Show();
}

void ResearchesDialog::BuildCard(ui::Card& card) {
    const ElementTemplate galleryElement{
        Layers(Picture(kGalleryPicture).Named("Picture")).Then([](Node& node) {
            node.Add<ResearchesDialogGalleryElement>();
        }),
        {kGalleryPicture + kGap, kGalleryHeight},
        "Building"};
    const Element gallery =
        Element("Gallery",
                [this, galleryElement](Node& node) {
                    m_Gallery = node.Add<GalleryScrollController<std::string>>(kHorizontal, galleryElement);
                    // Selecting a building, by a swipe or by UpdateContext's scroll, ends in
                    // OnBuildingSelected, which ignores a repeat of the current one.
                    m_GallerySelection = m_Gallery->evItemSelected.Connect(
                        *this, [this](const std::string& building) { OnBuildingSelected(building); });
                })
            .Height({kGalleryHeight, kGalleryHeightOnItsSide})
            .Wide();
    const ElementTemplate card_{OfferCard([this](Views::NKindAvailabilityView& view) {
                                    OnUnavailablePriceClick(view);
                                }).Then([this](Node& node) { node.Add<ResearchesDialogElement>(*this); }),
                                kOfferCardSize, "Research"};
    // Building the body runs the lambdas given to the gallery and the list, and so sets
    // m_ResearchesScrollPanel, which the connections below need.
    card.Title("researches_title")
        .Body(Well(gallery).Wide(), Text(kHeadingText).Named("Building").Bind(m_BuildingNameLabel).Wide(),
              EmptyNote("research_none").Named("Empty").Bind(m_Empty).Hidden(),
              OfferList("Researches",
                        [this, card_](Node& node) {
                            m_ResearchesScrollPanel =
                                node.Add<ScrollPanelVertical<const Data::ResearchItem*>>(card_);
                        }),
              ui::LearnArrow().Bind(m_LearnArrow));
    // The card that help asked for may be out of view when the list is filled. The arrow is then
    // placed as the card scrolls in.
    m_ResearchesScrollPanel->evItemDidBecomeVisible.Connect(
        *this,
        [this](const Data::ResearchItem* const& research, IBaseElement<const Data::ResearchItem*>& element) {
            if (auto* card = dynamic_cast<ResearchesDialogElement*>(&element)) PointAt(*research, *card);
        });
    m_ResearchesScrollPanel->evItemDidBecomeInvisible.Connect(
        *this, [this](const Data::ResearchItem* const& research) {
            // Other cards scrolling out must leave the arrow alone, as the one it points at may
            // still be in view.
            if (research->kind == m_HelpKind) m_LearnArrow->Hide();
        });
}

void ResearchesDialog::PointAt(const Data::ResearchItem& research, ResearchesDialogElement& element) {
    // Called for whichever card comes into view, so a card of another kind returns without moving
    // or hiding the arrow.
    if (m_HelpKind.empty() || research.kind != m_HelpKind) return;
    Node* step = element.NextStep();
    if (!step) {
        m_LearnArrow->Hide();
        return;
    }
    const OfferCardView view = OfferCardView::Of(element.GetNode());
    // The help of a locked card stands at its end, where an arrow on its right would stand over the card
    // beside it: it points from the left, in room that the lock's note leaves it.
    if (step->IsWithin(*view.help)) {
        view.arrowRoom->SetActive(true);
        PointAtStep(*m_LearnArrow, *step, false);
        return;
    }
    // The lock's help is dealt with above, so a step other than the Study button can be nothing
    // but a short price, which takes the arrow from the right.
    PointAtStep(*m_LearnArrow, *step, step != &view.button->GetNode());
}

void ResearchesDialog::DialogDidClose(bool dismissed) {
    // The arrow and the kind go together: a kind left over would put the arrow on its card again
    // at the next opening.
    m_LearnArrow->Hide();
    m_HelpKind.clear();
    ProductionDialog::DialogDidClose(dismissed);
}

bool ResearchesDialog::IsOffered(const Data::ResearchItem& research) const {
    const ResearchesService* service = Service();
    // Without a service nothing counts as studied. Unmet requirements are left to the card, which
    // shows them as a lock.
    return research.IsItemAvailable(CurrentEvent(), false) &&
           !(service && service->IsItemStudied(research.kind));
}

std::vector<std::string> ResearchesDialog::OfferedBuildings() const {
    std::vector<std::string> buildings;
    // Rows for buildings A, B, A give A, B. A building drops out when its last offered research
    // has been studied.
    for (const Data::ResearchItem& research : m_Researches->Items()) {
        if (IsOffered(research) && std::ranges::find(buildings, research.building) == buildings.end())
            buildings.push_back(research.building);
    }
    return buildings;
}

std::vector<std::string> ResearchesDialog::ListedKinds() const {
    std::vector<std::string> kinds;
    for (const Data::ResearchItem* research : m_ResearchesScrollPanel->Items())
        kinds.push_back(research->kind);
    return kinds;
}

void ResearchesDialog::UpdateContext() {
    // The page is chosen in this order: the building of m_OpenKind if it is offered, else the one
    // shown last, else the first of the table.
    const std::vector<std::string> buildings = OfferedBuildings();
    const bool empty = buildings.empty();
    m_Empty->SetActive(empty);
    m_Gallery->GetNode().SetActive(!empty);
    m_BuildingNameLabel->GetNode().SetActive(!empty);
    if (empty) {
        // With nothing selected, the next fill that finds researches starts from the first
        // building.
        m_SelectedBuilding.clear();
        m_ResearchesScrollPanel->UpdateItems(std::vector<const Data::ResearchItem*>{}, true);
        return;
    }
    // The building shown last stays, while it has researches left.
    std::string shown = std::ranges::find(buildings, m_SelectedBuilding) != buildings.end()
                            ? m_SelectedBuilding
                            : buildings.front();
    if (const Data::ResearchItem* wanted = m_Researches->FindItem(m_OpenKind);
        wanted && std::ranges::find(buildings, wanted->building) != buildings.end())
        shown = wanted->building;
    // Cleared so that OnBuildingSelected does not take the same building for a repeat and return
    // early, which would leave the list with its old rows.
    m_SelectedBuilding.clear();
    m_Gallery->UpdateItems(buildings);
    m_Gallery->ScrollToItem([&](const std::string& building) { return building == shown; });
    // The gallery reports its choice once it is laid out; until then the list shows that building already.
    if (m_SelectedBuilding.empty()) OnBuildingSelected(shown);
}

void ResearchesDialog::OnBuildingSelected(const std::string& building) {
    if (building == m_SelectedBuilding) return;
    m_BuildingNameLabel->SetText(
        Lang::GetReplaceString("research_group", "__NAME__", "<size=52>" + Lang::GetString(building)));
    // Has to be set before the panel is updated, which filters the table by it.
    m_SelectedBuilding = building;
    UpdateResearchesPanel(true);
}

void ResearchesDialog::UpdateResearchesPanel(bool resetScrollPosition) {
    // Pointers into the table are enough, as the table outlives the dialog's lists.
    std::vector<const Data::ResearchItem*> listed;
    for (const Data::ResearchItem& research : m_Researches->Items()) {
        if (research.building == m_SelectedBuilding && IsOffered(research)) listed.push_back(&research);
    }
    m_ResearchesScrollPanel->UpdateItems(listed, resetScrollPosition);
    // A card in view again, refilled, points anew.
    m_LearnArrow->Hide();
    // Finds nothing when the card is out of view or belongs to another building; the arrow then
    // stays hidden until the card becomes visible.
    if (auto* card = dynamic_cast<ResearchesDialogElement*>(m_ResearchesScrollPanel->FindElement(
            [&](const auto& element) { return element.Data()->kind == m_HelpKind; })))
        PointAt(card->Research(), *card);
    if (m_OpenKind.empty()) return;
    // Once: a later change of building does not scroll again.
    const std::string kind = std::exchange(m_OpenKind, {});
    // Comes after UpdateItems, since the search goes through the new rows and a reset would undo
    // the scroll.
    m_ResearchesScrollPanel->ScrollToItem(
        [&](const Data::ResearchItem* research) { return research->kind == kind; });
}

void ResearchesDialog::OnResearchesDialogElementSelected(const ResearchesDialogElement& element) {
    // Copied before Close, so that starting the research needs nothing from the card once the
    // dialog has closed.
    const std::string kind = element.Research().kind;
    Close();
    if (ResearchesService* service = ResearchesService::Instance().Get()) service->BeginResearch(kind);
}

std::vector<NKind> ResearchesDialog::AdminGetResourceList(const Node* target) {
    // One entry, the price of the card that holds the target; a missing target or card throws.
    return {AdminTargetElement<ResearchesDialogElement>(target, kAdminPrefix, "ResearchesDialogElement")
                .Research()
                .price};
}

}  // namespace quoffles
