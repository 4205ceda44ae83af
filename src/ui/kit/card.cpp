/*
 * Builds a dialog's sheet and fits it to the screen and to what it shows. AddTo makes the whole
 * tree at once: a safe area that holds the sheet, and in the sheet a body column and a header with
 * the ribbon and close button. Fit then works out margins, size hints and padding from the card's
 * size, the orientation and which header parts are active. Whatever changes one of these has to
 * call Fit again, as the setters and the orientation callback do.
 */
#include "ui/kit/card.h"

#include "sdk/lang/lang.h"
#include "ui/kit/art.h"
#include "ui/kit/backdrop.h"
#include "ui/kit/buttons.h"
#include "ui/kit/holder.h"
#include "ui/kit/layouts.h"
#include "ui/layout/empty_plug.h"
#include "ui/orientation/orientation_adjuster.h"
#include "ui/orientation/orientation_observer.h"
#include "ui/orientation/safe_area.h"

namespace quoffles::ui {
namespace {

/// Around the sheet, within the safe area: upright it leaves the top of the screen to the HUD.
constexpr Padding kUprightMargins{.left = 20, .right = 20, .top = 220, .bottom = 60};
constexpr Padding kSidewaysMargins{.left = 70, .right = 70, .top = 70, .bottom = 20};

/// Between the sheet's frame and its body. The ribbon's lower half hangs into the top.
constexpr float kSide = 50;
constexpr float kBelowRibbon = 110;
constexpr float kBelowCloseButton = 76;

/// Where the ribbon's and the close button's middles lie, from the sheet's top middle and top right corner.
constexpr Vec2 kRibbonAt{0, -4};
constexpr Vec2 kCloseAt{-58, -18};
/// What the ribbon leaves of the sheet's width on either side, for the close button when there is one.
constexpr float kRibbonClearance = 150;

float SheetWidth(CardSize size, bool isVertical) {
    switch (size) {
        case CardSize::Small:
            return isVertical ? 880 : 1000;
        case CardSize::Medium:
            return isVertical ? 1000 : 1600;
        case CardSize::Full:
            break;
    }
    // Fit does not ask for the width of a full card, as it lets that one flex instead.
    return 0;
}

}  // namespace

Card& Card::AddTo(Node& parent, CardSize size) {
    Card* made = nullptr;
    // The card is made inside the callback, so its address is carried out through `made` for the
    // last steps.
    parent.AddChild("Card", [&made, size](Node& node) {
        node.Add<Box>().Stretch();
        Card& card = node.Add<Card>();
        made = &card;
        card.m_Size = size;

        Node& safe = SafeArea::AddTo(node);
        safe.Add<StackLayout>(kVertical, 0);

        Node& sheet = safe.AddChild("Sheet");
        card.m_Sheet = sheet.Add<Box>();
        sheet.Add<Backdrop>(KitSprite("card"));
        sheet.Add<EmptyPlug>();
        sheet.Add<StackLayout>(kVertical, 0);

        Node& body = sheet.AddChild("Body");
        body.Add<Box>().SetHint(kHorizontal, {.flexible = 1});
        body.Add<StackLayout>(kVertical, kGap);
        // Marks the body as the place for children, which AddToBody finds again through ContentOf.
        node.Add<ContentSlot>(body);

        // Added after the body, so that the ribbon and the close button lie in front of it.
        Node& header = sheet.AddChild("Header");
        card.m_Header = header;
        // Outside the layout, so it takes no row in the sheet's column. It is a strip of no height
        // along the top edge, from which the ribbon and the button are placed.
        header.Add<Box>().SetIgnoresLayout(true).SetAnchors(Spot::kTopLeft, Spot::kTopRight).SetSizeDelta({});

        Node& ribbon = header.AddChild("Ribbon");
        card.m_Ribbon = ribbon;
        ribbon.Add<Box>()
            .SetAnchors(Spot::kTop, Spot::kTop)
            .SetPivot(Spot::kCenter)
            .SetAnchoredPosition(kRibbonAt);
        ribbon.Require<Box>().FitContent();
        ribbon.Add<Backdrop>(KitSprite("ribbon"));
        ribbon.Add<StackLayout>(kHorizontal, 0)
            .SetPadding({.left = 100, .right = 100, .top = 16, .bottom = 24});
        TextStyle title = kTitleText;
        // The title stays on one line, and the ribbon's width follows it up to the limit that
        // LimitRibbon sets.
        title.format.wrap = false;
        card.m_Title = AddWidget<Label>(ribbon, "Title", "", title.format, title.look);
        ribbon.SetActive(false);

        // The qualifier is needed: within Card the plain name finds the member function.
        Node& close = ui::CloseButton().AddTo(header);
        card.m_Close = close.Require<Button>();
        close.Require<Box>()
            .SetAnchors(Spot::kTopRight, Spot::kTopRight)
            .SetPivot(Spot::kCenter)
            .SetAnchoredPosition(kCloseAt);

        // The limit depends on the sheet's real width, which layout may change long after Fit has
        // run.
        card.m_Sheet->evResized.Connect(card, [&card] { card.LimitRibbon(); });
        node.Add<OrientationAdjuster>(
            [&card](const OrientationObserver& screen) { card.Fit(screen.IsVertical()); });
    });
    // Fit reaches through the sheet, ribbon and close handles, so it can run only once all of them
    // are set.
    made->Fit(made->m_IsVertical);
    return *made;
}

Card& Card::Size(CardSize size) {
    m_Size = size;
    Fit(m_IsVertical);
    return *this;
}

Card& Card::Title(std::string_view key) {
    SetTitle(Lang::GetString(key));
    return *this;
}

Card& Card::WithoutCloseButton() {
    m_Close->GetNode().SetActive(false);
    Fit(m_IsVertical);
    return *this;
}

void Card::SetTitle(std::string_view markup) {
    m_Title->SetText(markup);
    // Fit reads the ribbon's active state to choose the top padding, so this must come before it.
    m_Ribbon->SetActive(!markup.empty());
    Fit(m_IsVertical);
}

Card& Card::AddToBody(const std::vector<Element>& children) {
    Node& body = ContentOf(GetNode());
    for (const Element& child : children) child.AddTo(body);
    return *this;
}

void Card::Fit(bool isVertical) {
    m_IsVertical = isVertical;
    // The margins are padding on the sheet's parent, so the sheet has to remain a direct child of
    // the safe area.
    Node& safe = m_Sheet->GetNode().Parent()->Require<Box>().GetNode();
    safe.Require<StackLayout>().SetPadding(isVertical ? kUprightMargins : kSidewaysMargins);

    const bool full = m_Size == CardSize::Full;
    Box& sheet = *m_Sheet;
    if (full) {
        sheet.SetHint(kHorizontal, {.flexible = 1});
        sheet.SetHint(kVertical, {.flexible = 1});
    } else {
        // The width is a wish and the minimum is 0, so the sheet can give way on a narrower
        // screen.
        sheet.SetHint(kHorizontal, {.min = 0, .preferred = SheetWidth(m_Size, isVertical), .flexible = 0});
        sheet.SetHint(kVertical, {.flexible = 0});
    }
    const bool hasRibbon = m_Ribbon->IsActiveSelf();
    const bool hasClose = m_Close->GetNode().IsActiveSelf();
    // The ribbon decides when both are there: 110 with a ribbon, 76 with only the close button, 50
    // with neither.
    const float top = hasRibbon ? kBelowRibbon : hasClose ? kBelowCloseButton : kSide;
    sheet.GetNode().Require<StackLayout>().SetPadding(
        {.left = kSide, .right = kSide, .top = top, .bottom = kSide});
    // The body takes up spare height only in a full card; otherwise the sheet closes around it.
    ContentOf(GetNode()).Require<Box>().SetHint(kVertical, {.flexible = full ? 1.0f : 0.0f});
    LimitRibbon();
}

void Card::LimitRibbon() {
    const float clearance = m_Close->GetNode().IsActiveSelf() ? kRibbonClearance : kSide;
    // The clearance is taken from both sides to keep the ribbon centred: a sheet 880 wide leaves
    // 580 beside a close button and 780 without one. A sheet too narrow for it gives 0, not a
    // negative limit.
    const float room = m_Sheet->Width() - 2 * clearance;
    m_Ribbon->Require<Box>().SetHint(kHorizontal, {.limit = std::max(room, 0.0f)});
}

}  // namespace quoffles::ui
