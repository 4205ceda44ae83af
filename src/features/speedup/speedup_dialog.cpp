/*
 * Turns a request into a dialog of up to three offers and runs it until one is picked or the time
 * is over. Open copies the request into the dialog's fields, BuildCard makes the views, and
 * UpdateContext fills those views from the fields, hiding an offer that is null. UpdateContext
 * also starts two waits, the countdown and the signal of a loaded video, and StopWaiting ends both
 * before a refresh, a close or destruction. A pressed button closes the dialog with the speeduper
 * of its view, while a countdown that reaches zero dismisses it.
 */
#include "features/speedup/speedup_dialog.h"

#include <regex>
#include <stdexcept>

#include "economy/player/player.h"
#include "engine/base/port.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/image.h"
#include "sdk/lang/lang.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"
#include "ui/kit/layouts.h"

namespace quoffles {
namespace {

using namespace ui;

constexpr std::string_view kVideoIcon = "RewardedVideo";

/// What the offer skips, large enough to be read first.
constexpr TextStyle kEffectText = kHeadingText.OnOneLine();

/// Upright the offers lie one under another, each a row; on its side they stand side by side.
Element Offer(std::string name, std::vector<Element> parts) {
    return Tile()
        .Holding(std::move(parts))
        .Named(std::move(name))
        .Share()
        .OnTurn([](Node& node, bool isVertical) {
            // The axis here is that of the parts within one offer, so it runs across the direction
            // in which the offers themselves are laid out.
            auto& layout = node.Require<StackLayout>();
            layout.SetAxis(isVertical ? kHorizontal : kVertical);
            layout.SetAlignment(isVertical ? Spot::kCenter : Spot::kTop);
        });
}

/// Smaller upright, where the offer is a row.
constexpr ByOrientation<float> kOfferIconSize{120, kSlotSize};

// Counts as 0 while there is no player, so an offer can still be filled and then shows "x0".
int AvailableAmount(std::string_view kind) {
    return Player::HasInstance() ? Player::Instance()->GetAvailableAmount(kind) : 0;
}

// The port may hold nothing, so callers test the handle before they use it.
const Handle<RewardedVideos>& Videos() {
    return Port<RewardedVideos>::Get();
}

}  // namespace

// ---- The offers

void SimpleSpeeduperView::AssignData(const SpeeduperPtr& speeduper) {
    SetData(speeduper);
    const auto* simple = dynamic_cast<const Speedups::SimpleSpeeduper*>(speeduper.get());
    // A dynamic_cast of a null pointer gives null, so an empty speeduper throws here as well.
    // UpdateContext therefore hides the view of a missing offer instead of assigning it.
    if (!simple) throw std::invalid_argument("Speeduper must be an instance of SimpleSpeeduper");
    Images::GetImage(m_Icon, simple->Kind());
    Images::GetImage(m_ButtonIcon, simple->Price().kind);
    m_ButtonCaption->SetText(std::to_string(simple->Price().count));
    // The amount is of the kind that the price is in, not of the speeduper's own kind: at a price
    // of 3 with 7 held, the button says 3 and this label x7.
    m_AvailableAmountLabel->SetText("x" + std::to_string(AvailableAmount(simple->Price().kind)));
    m_EffectLabel->SetText(fmt::format("{0}%", simple->Value()));
}

void RewardedVideoSpeeduperView::AssignData(const SpeeduperPtr& speeduper) {
    SetData(speeduper);
    if (!dynamic_cast<const Speedups::RewardedVideoSpeeduper*>(speeduper.get()))
        throw std::invalid_argument("Speeduper must be an instance of RewardedVideoSpeeduper");
    // Value is read as seconds here, whereas SimpleSpeeduperView prints it as a percentage.
    m_EffectLabel->SetText(EffectText(speeduper->Value()));
}

std::string RewardedVideoSpeeduperView::EffectText(int seconds) {
    // Matches the last digit of a number and the text after it up to the next digit. A description
    // of "1h 30m" would become "-1<size=80%>h </size>30<size=80%>m</size>": the 3 is followed by a
    // digit, so it is passed over and the match starts at the 0.
    static const std::regex units(R"((\d)([^\d]+))");
    return "-" + std::regex_replace(Lang::GetTimeDesc(seconds, false, false), units, "$1<size=80%>$2</size>");
}

// ---- The dialog

void SpeedupDialog::Open(const ShowSpeedupDialog& request) {
    // A request that comes while the dialog is open is dropped whole, so the offers on screen keep
    // the callbacks they were opened with.
    if (IsOpen()) return;
    Title = request.title;
    SubTitle = request.subtitle;
    Action = request.action;
    RemainingTimeDelegate = request.remainingSeconds;
    TenPercentSpeeduper = request.tenPercent;
    GoldSpeeduper = request.gold;
    RewardedVideoSpeeduper = request.video;
    SetAuxView(request.auxView);
    Show(request.onResult);
}

// The parts are made under names and looked up again by the same names once the node exists, so a
// name has to change in both places. `view` is captured by reference and written later, so it must
// be a handle that outlives the building, as the dialog's members do.
Element SpeedupDialog::SimpleOffer(std::string name, Hue hue, Handle<SimpleSpeeduperView>& view) {
    return Offer(std::move(name),
                 {Text(kEffectText).Named("Effect"), Picture(kOfferIconSize).Named("Icon"),
                  Text(kNoteText).Named("Available"), Spacer(),
                  ButtonOf(hue, Picture().Named("ButtonIcon"), Text(kCaptionText).Named("Caption"))
                      .Named("Pick")})
        .Then([&view](Node& node) {
            auto& offer = node.Add<SimpleSpeeduperView>();
            offer.m_EffectLabel = Element::Part<Label>(*node.Find("Effect"));
            offer.m_Icon = Element::Part<Image>(*node.Find("Icon"));
            offer.m_AvailableAmountLabel = Element::Part<Label>(*node.Find("Available"));
            Node& pick = *node.Find("Pick");
            offer.m_ButtonIcon = Element::Part<Image>(*pick.Find("ButtonIcon"));
            offer.m_ButtonCaption = Element::Part<Label>(*pick.Find("Caption"));
            offer.m_Button = Element::Part<Button>(pick);
            view = offer;
        });
}

Element SpeedupDialog::VideoOffer() {
    return Offer("Video",
                 {Text(kEffectText).Named("Effect"), Picture(kVideoIcon, kOfferIconSize).Named("Icon"),
                  Text("speedup_video_note", kNoteText).Named("Note"), Spacer(),
                  TextButton("bt_watch", Hue::Blue).Named("Watch")})
        .Then([this](Node& node) {
            auto& offer = node.Add<RewardedVideoSpeeduperView>();
            offer.m_EffectLabel = Element::Part<Label>(*node.Find("Effect"));
            offer.m_Button = Element::Part<Button>(*node.Find("Watch"));
            m_RewardedVideoSpeedupView = offer;
        });
}

void SpeedupDialog::BuildCard(ui::Card& card) {
    card.Body(Column(Text().Bind(m_SubTitleLabel).Named("SubTitle"),
                     TimerPlate().Then([this](Node& node) { m_TimerLabel = Element::Part<Label>(node); })),
              Text(kHeadingText).Bind(m_ActionLabel).Named("Action"),
              Stack(SimpleOffer("TenPercent", Hue::Green, m_SimpleSpeeduperView),
                    SimpleOffer("Gold", Hue::Gold, m_GoldSpeedupView), VideoOffer())
                  .Named("Offers")
                  .Wide(),
              Column().Named("Aux").Bind(m_AuxViewContainer).Wide());
    // Binding dereferences the three handles, which the offers' Then callbacks set, so it has to
    // follow the building of the body.
    Bind(*m_SimpleSpeeduperView);
    Bind(*m_GoldSpeedupView);
    Bind(*m_RewardedVideoSpeedupView);
}

void SpeedupDialog::Bind(SpeeduperView& view) {
    // The handler keeps the view, not its offer, and reads the data at the click. A later
    // AssignData thus needs no new connection.
    view.PickButton().evClicked.Connect(*this, [this, &view] { OnSpeedupDialogElementSelected(view); });
}

void SpeedupDialog::SetAuxView(Handle<Node> view) {
    // Handing over the view that is already shown must not destroy it.
    if (view.Get() == m_AuxView.Get()) return;
    if (Node* old = m_AuxView.Get()) {
        old->SetActive(false);
        old->Destroy();
    }
    m_AuxView = view;
    if (Node* added = m_AuxView.Get()) {
        added->SetParent(*m_AuxViewContainer, Keep::LocalTransform);
        added->SetSiblingIndex(0);
    }
    // A null view removes the old one and hides the container as well.
    m_AuxViewContainer->SetActive(m_AuxView.Get() != nullptr);
}

void SpeedupDialog::UpdateContext() {
    // This runs again after a turn of the screen or when the owner keeps the dialog open; without
    // the stop, an earlier countdown or video connection could live on beside the new one.
    StopWaiting();
    for (auto [view, speeduper] : {std::pair{m_SimpleSpeeduperView.Get(), &TenPercentSpeeduper},
                                   std::pair{m_GoldSpeedupView.Get(), &GoldSpeeduper}}) {
        view->GetNode().SetActive(*speeduper != nullptr);
        if (*speeduper) view->AssignData(*speeduper);
    }
    m_RewardedVideoSpeedupView->GetNode().SetActive(RewardedVideoSpeeduper != nullptr);
    if (RewardedVideoSpeeduper) {
        // Sets the button for the present state first; the connection below then covers a video
        // that finishes loading while the dialog is open.
        RefreshVideoAvailability();
        if (const auto& videos = Videos()) {
            m_AdLoaded = videos->evRewardedVideoAdLoaded().Connect(
                *this, [this](RewardedVideoTarget target) { OnRewardedVideoAdLoaded(target); });
        }
    }
    UpdateTitle(Title);
    m_SubTitleLabel->SetText(SubTitle);
    m_SubTitleLabel->GetNode().SetActive(!SubTitle.empty());
    m_ActionLabel->SetText(Action);
    m_ActionLabel->GetNode().SetActive(!Action.empty());
    m_Timer = StartRoutine(CountDown());
}

void SpeedupDialog::RefreshVideoAvailability() {
    m_RewardedVideoSpeedupView->AssignData(RewardedVideoSpeeduper);
    // The static_cast relies on the AssignData above, which has thrown if the offer is of another
    // type.
    const auto& video = static_cast<const Speedups::RewardedVideoSpeeduper&>(*RewardedVideoSpeeduper);
    const auto& videos = Videos();
    m_RewardedVideoSpeedupView->GetButton().SetInteractable(videos &&
                                                            videos->IsAdLoaded(video.VideoTarget()));
}

void SpeedupDialog::OnRewardedVideoAdLoaded(RewardedVideoTarget target) {
    // The signal reports videos for other targets too, and these leave the button as it is.
    const auto* video = dynamic_cast<const Speedups::RewardedVideoSpeeduper*>(RewardedVideoSpeeduper.get());
    if (video && video->VideoTarget() == target) RefreshVideoAvailability();
}

Routine SpeedupDialog::CountDown() {
    while (true) {
        // The time is asked for anew at each pass, not counted down here, so a change made by the
        // owner shows within kTimerPeriod, 0.2 seconds. Without a delegate the time counts as 0
        // and the dialog is dismissed on the first pass.
        const int seconds = RemainingTimeDelegate ? RemainingTimeDelegate() : 0;
        if (seconds <= 0) {
            Dismiss();
            co_return;
        }
        m_TimerLabel->SetText(Lang::GetTimeDesc(seconds, true, true));
        co_await Seconds(kTimerPeriod);
    }
}

void SpeedupDialog::OnSpeedupDialogElementSelected(const SpeeduperView& view) {
    // Passes on the same shared speeduper that the opener supplied, so the owner can tell which
    // offer was taken.
    Close(view.Data());
}

// Also runs before anything has been started, when both members are still default-constructed.
void SpeedupDialog::StopWaiting() {
    m_AdLoaded.Disconnect();
    m_Timer.Cancel();
}

void SpeedupDialog::DialogWillClose(bool dismissed) {
    // Also when the opener keeps the dialog open: it restarts both with UpdateContext.
    StopWaiting();
    ResultDialog::DialogWillClose(dismissed);
}

void SpeedupDialog::OnDestroy() {
    // The routine and the signal's handler both use this object, so neither may outlast it, even
    // if it is destroyed without being closed.
    StopWaiting();
    ResultDialog::OnDestroy();
}

}  // namespace quoffles
