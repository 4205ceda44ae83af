/*
 * Offers the tools that the player can still upgrade and hands the chosen one to the callback of
 * the opening request. UpdateElements fills the list with tools, each card draws its own price or
 * lock, and a click on an unlocked card closes the dialog with its tool. The callback may refuse
 * and name what is missing, which is then played on that tool's card. Help's kind steers the
 * scrolling and the arrow, which is placed again whenever the list is filled or the card comes
 * into view.
 */
#include "features/production/forge_dialog.h"

#include <algorithm>

#include "core/data/production/tools.h"
#include "economy/player/player.h"
#include "economy/views/amount_views.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "objects/forge/forge_requests.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/learn_arrow.h"

namespace quoffles {
namespace {

/// The first unmet requirement's text, or none when all are met.
std::optional<std::string> FirstFailed(const Requirements& requirements) {
    std::vector<Requirement> failed;
    // On failure the list holds at least one entry, which the next line relies on.
    if (Requirement::TestRequirements(requirements, failed)) return std::nullopt;
    return failed.front().GetDesc();
}

}  // namespace

// ---- A card

std::string ForgeDialogElement::EffectText(std::string_view type, int period) {
    // The period picks the text: 4 uses the key ending in _effect, 5 and above the one ending in
    // _effect5. A fishing_rod keeps the plain key at any period.
    const std::string key = period >= 5 && type != "fishing_rod" ? fmt::format("{}_effect5", type)
                                                                 : fmt::format("{}_effect", type);
    return Lang::GetReplaceString(key, "__COUNT__", std::to_string(period));
}

void ForgeDialogElement::Wake() {
    FindParts();
}

void ForgeDialogElement::FindParts() {
    // Run by both Wake and AssignData. Without the flag the click handler would be connected
    // twice, and one click would select the tool twice.
    if (m_PartsFound) return;
    m_PartsFound = true;
    const OfferCardView view = OfferCardView::Of(GetNode());
    view.button->evClicked.Connect(*this, [this] {
        // The lock is read at the time of the click, so one connection serves whatever tool the
        // card holds later.
        if (!m_Locked) m_Dialog.OnElementSelected(*this);
    });
}

void ForgeDialogElement::AssignData(const Data::ToolItem* const& tool) {
    FindParts();
    SetData(tool);
    // A null tool is stored but leaves the card's look as it was.
    if (!tool) return;
    GetNode().SetName(tool->kind);
    const OfferCardView view = OfferCardView::Of(GetNode());
    Images::GetImage(view.icon, tool->kind);
    view.name->SetText(Lang::GetString(tool->kind));
    view.description->SetText(EffectText(tool->type, tool->period));
    view.note->GetNode().SetActive(true);
    view.note->SetText(Lang::GetReplaceString("forge_time", "__TIME__",
                                              Lang::GetTimeDesc(tool->researchTime, false, false)));
    view.button->SetCaption(Lang::GetString("forge_start"));
    // One test gives both the lock and the reason written on it, so the two cannot disagree.
    const std::optional<std::string> failed = FirstFailed(tool->requirements);
    m_Locked = failed.has_value();
    view.SetLocked(m_Locked, failed.value_or(""));
    // A price is shown only on an unlocked card; a locked one gives its failed requirement
    // instead.
    if (!m_Locked) view.costs->Show(tool->price);
}

std::vector<Views::NKindAvailabilityView*> ForgeDialogElement::PriceViews() const {
    return OfferCardView::Of(GetNode()).costs->Shown();
}

void ForgeDialogElement::HandleUnavailableCost(std::span<const NKind> unavailable) {
    CostPanel& costs = *OfferCardView::Of(GetNode()).costs;
    // What the player has now, which the shortage was measured against.
    costs.Show(Tool().price);
    // A missing kind that has no slot on the card is passed over.
    for (const NKind& missing : unavailable) {
        if (Views::NKindAvailabilityView* view = costs.Find(missing.kind)) view->PlayUnavailableEffect();
    }
}

// What the player has to do next on this card: get the first short part of the price, or press the
// button when nothing is short. A locked card has no such step and gives null.
Node* ForgeDialogElement::NextStep() const {
    if (m_Locked) return nullptr;
    const OfferCardView view = OfferCardView::Of(GetNode());
    if (Node* shortStep = view.costs->FirstShortStep()) return shortStep;
    return &view.button->GetNode();
}

// ---- The dialog

void ForgeDialog::Open(const ShowForgeDialog& request) {
    // A request during an open dialog is ignored, so the callback and help's kind stay those of
    // the list on show.
    if (IsOpen()) return;
    // Without a kind of its own it keeps the one that quest help preset.
    if (!request.helpKind.empty()) SetHelpKind(request.helpKind);
    // Kept in a member, as the handler below runs long after the request is gone.
    m_OnChosen = request.onChosen;
    // Answers true when there is nothing to ask or the callback accepts the tool. Otherwise the
    // callback has filled the shortage list, the tool's card plays it, and the answer is false.
    Show([this](const Data::ToolItem* const& tool) {
        if (!tool || !m_OnChosen) return true;
        std::vector<NKind> unavailable;
        if (m_OnChosen(*tool, unavailable)) return true;
        HandleUnavailableCost(tool->kind, unavailable);
        return false;
    });
}

void ForgeDialog::BuildCard(ui::Card& card) {
    using namespace ui;
    // Every card gets a reference to this dialog and reports its click through it, so the dialog
    // must outlive its cards.
    const Element offer = OfferCard([this](Views::NKindAvailabilityView& view) {
                              OnUnavailablePriceClick(view);
                          }).Then([this](Node& node) { node.Add<ForgeDialogElement>(*this); });
    card.Title("bl_forge")
        .Body(Layers(OfferList("Tools",
                               [this, offer](Node& node) {
                                   m_List = node.Add<ScrollPanelVertical<const Data::ToolItem*>>(
                                       ElementTemplate{offer, kOfferCardSize, "Tool"});
                               }),
                     // Once every tool is as good as the forge makes it.
                     EmptyNote("forge_nothing").Named("Empty").Bind(m_Empty).Hidden())
                  .Fill(),
              ui::LearnArrow().Bind(m_LearnArrow));
    // A card that scrolls into view may be the one help wants, so the arrow is tried for each;
    // PointAt ignores the others.
    m_List->evItemDidBecomeVisible.Connect(
        *this, [this](const Data::ToolItem* const& tool, IBaseElement<const Data::ToolItem*>& element) {
            PointAt(tool, element);
        });
    m_List->evItemDidBecomeInvisible.Connect(*this, [this](const Data::ToolItem* const& tool) {
        // Other cards leaving the view must not take the arrow away from help's card.
        if (tool && tool->kind == HelpKind()) m_LearnArrow->Hide();
    });
}

void ForgeDialog::UpdateContext() {
    UpdateElements(true);
    const std::string& help = HelpKind();
    if (!help.empty())
        m_List->ScrollToItem([&help](const Data::ToolItem* tool) { return tool && tool->kind == help; });
    // UpdateElements has already pointed once, but before the scroll; now the card of help's tool
    // may be in another place or newly there.
    PointAtHelpCard();
}

// Moves the arrow only for the tool that help asks for and leaves it alone for others. If that
// tool's card is locked the arrow is hidden.
void ForgeDialog::PointAt(const Data::ToolItem* tool, IBaseElement<const Data::ToolItem*>& element) {
    if (!tool || HelpKind().empty() || tool->kind != HelpKind()) return;
    const auto* card = dynamic_cast<const ForgeDialogElement*>(&element);
    Node* step = card ? card->NextStep() : nullptr;
    if (!step) {
        m_LearnArrow->Hide();
        return;
    }
    // The flag tells the two kinds of step apart: true for a short price slot, false for the
    // card's button.
    PointAtStep(*m_LearnArrow, *step, step != &OfferCardView::Of(card->GetNode()).button->GetNode());
}

void ForgeDialog::PointAtHelpCard() {
    m_LearnArrow->Hide();
    if (HelpKind().empty()) return;
    if (ForgeDialogElement* element = FindElement(HelpKind())) PointAt(&element->Tool(), *element);
}

void ForgeDialog::DialogDidClose(bool dismissed) {
    m_LearnArrow->Hide();
    ProductionResultDialog<const Data::ToolItem*>::DialogDidClose(dismissed);
}

// Tools with their requirements met come before the waiting ones, and each group keeps the
// inventory's order. If A waits while B and C can be made, the list reads B, C, A. Without a
// player it is empty and the note shows.
void ForgeDialog::UpdateElements(bool resetScrollPosition) {
    const auto& player = Player::Instance();
    std::vector<const Data::ToolItem*> tools;
    std::vector<const Data::ToolItem*> waiting;
    // What can be made now comes first; what waits for something, after.
    if (player) {
        for (const Data::ToolItem* tool : player->Inventory().GetUpgradableTools())
            (tool->requirements.AreMet() ? tools : waiting).push_back(tool);
    }
    tools.insert(tools.end(), waiting.begin(), waiting.end());
    m_List->UpdateItems(tools, resetScrollPosition);
    m_Empty->SetActive(tools.empty());
    // The cards may now hold other tools than before, so the arrow is placed afresh.
    PointAtHelpCard();
}

void ForgeDialog::OnElementSelected(const ForgeDialogElement& element) {
    Close(&element.Tool());
}

// Null when no element holds that tool, so callers test the result. Elements without data are
// skipped before their kind is compared.
ForgeDialogElement* ForgeDialog::FindElement(std::string_view toolKind) const {
    auto* found = m_List->FindElement([&](const IBaseElement<const Data::ToolItem*>& element) {
        return element.Data() && element.Data()->kind == toolKind;
    });
    return dynamic_cast<ForgeDialogElement*>(found);
}

void ForgeDialog::HandleUnavailableCost(std::string_view toolKind, std::span<const NKind> unavailable) {
    if (ForgeDialogElement* element = FindElement(toolKind)) element->HandleUnavailableCost(unavailable);
}

std::vector<NKind> ForgeDialog::AdminGetResourceList(const Node* target) {
    const auto& element = AdminTargetElement<ForgeDialogElement>(target, kAdminPrefix, "ForgeDialogElement");
    const Cost& price = element.Tool().price;
    return {price.begin(), price.end()};
}

}  // namespace quoffles
