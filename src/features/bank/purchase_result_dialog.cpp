/*
 * Presents a bought gold pack before turning rays, and throws its fountain and fireworks once it
 * is closed. Packs that come through ShowWithQueue while one is on display wait in m_PackQueue;
 * DialogDidClose then starts a task that shows the next one a frame later, until the queue is
 * empty. A pack given to Show while the dialog is open is dropped instead.
 */
#include "features/bank/purchase_result_dialog.h"

#include "core/values/kinds.h"
#include "economy/purchases/gold_fountain.h"
#include "engine/tasks/waits.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/effects/fireworks.h"
#include "ui/images/images.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

using namespace ui;

// The side of the frame. The picture inside is 0.71 of it: 620 gives about 440, whose diagonal is
// again roughly 620.
constexpr ByOrientation<float> kRaysSize{620, 480};
/// A square turned by an eighth is this much wider.
constexpr float kRaysInFrame = 0.71f;
constexpr ByOrientation<float> kPackSize{300, 260};

// The bank's cards use the same picture for the same pack number.
std::string PackPicture(int num) {
    return "gt_" + std::to_string(num);
}

}  // namespace

// The value of a double pack already includes the doubling, so its half stands after "2x". A value
// of 400 with a bonus of 50 reads "2x200+50" when double and "400+50" when plain; a bonus of 0
// adds nothing.
std::string PurchaseResultDialog::AmountText(const Data::GoldPackItem& pack) {
    std::string text = pack.isDouble ? "2x" + std::to_string(pack.value / 2) : std::to_string(pack.value);
    if (pack.bonus > 0) text += "+" + std::to_string(pack.bonus);
    return text;
}

void PurchaseResultDialog::Show(const Data::GoldPackItem& pack) {
    if (IsOpen()) return;
    ShowPack(pack, std::string(Kinds::kGold));
}

void PurchaseResultDialog::ShowWithQueue(const Data::GoldPackItem& pack, const std::string& fountainIcon) {
    if (IsOpen()) {
        m_PackQueue.emplace_back(pack, fountainIcon);
        // Also when the pack now shown came through Show, which attaches no queue
        // handler.
        m_QueueHandler = true;
        return;
    }
    ShowPack(pack, fountainIcon);
    m_QueueHandler = true;
}

void PurchaseResultDialog::ShowPack(const Data::GoldPackItem& pack, const std::string& fountainIcon) {
    // Set before showing, because UpdateContext takes the picture and the amount from it.
    m_Pack = pack;
    BaseDialog::Show();
    m_ClosingFountain = fountainIcon;
}

void PurchaseResultDialog::DialogDidClose(bool dismissed) {
    BaseDialog::DialogDidClose(dismissed);
    // Only paused, so that the next showing can go on with the same tween.
    m_RaysTweener.SetPaused(true);
    // The pack just closed throws its fountain before the next one shows.
    if (const std::optional<std::string> icon = std::exchange(m_ClosingFountain, std::nullopt)) {
        // The exchange has already emptied m_ClosingFountain, so one showing throws one fountain.
        ShowFountainOf(*icon);
        if (const auto& fireworks = FireworksCanvas::Instance()) fireworks->Launch(kFireworksSeconds);
    }
    if (!m_QueueHandler) return;
    // The last pack has been shown; dropping the handler lets a later plain Show close without
    // looking at the queue.
    if (m_PackQueue.empty()) {
        m_QueueHandler = false;
        return;
    }
    // Once the manager has taken this showing off its stack.
    StartTask(ShowNextLater());
}

Routine PurchaseResultDialog::ShowNextLater() {
    co_await Frames(1);
    // Checked again because the dialog may have been opened during the frame. The queue and its
    // handler are left alone then, so the closing of that showing carries on with it.
    if (IsOpen() || m_PackQueue.empty()) co_return;
    auto [pack, icon] = std::move(m_PackQueue.front());
    m_PackQueue.pop_front();
    ShowPack(pack, icon);
}

void PurchaseResultDialog::Build() {
    Node& root = GetNode();
    AddWidget<Image>(root, "Veil", kDim).GetBox().Stretch();
    ui::Card& card = ui::Card::AddTo(root, CardSize::Medium);
    // Upright the pack stands over its amount; on its side beside it.
    card.Title("purchase_result_title")
        .Body(Stack(Layers(Element("Rays",
                                   [this](Node& node) {
                                       // The picture turns inside a frame that stays, and keeps within it.
                                       m_Rays =
                                           Picture("purchase_rays", {kRaysSize.vertical * kRaysInFrame,
                                                                     kRaysSize.horizontal * kRaysInFrame})
                                               .Named("Turning")
                                               .AddTo(node);
                                   })
                               .Width(kRaysSize)
                               .Height(kRaysSize),
                           Picture(kPackSize).Named("PackIcon").Bind(m_PackIcon)),
                    Column(Text("purchase_result_desc", kBodyText).Wide(),
                           Row(Picture(Kinds::kGold, 96).Named("GoldIcon"),
                               Verbatim("", kPrizeText).Named("Amount").Bind(m_AmountLabel)),
                           TextButton("bt_take_gold").Named("Take").OnClick(*this, [this] { Dismiss(); }))
                        .Gap(kLargeGap)
                        .Wide())
                  .Wide());
}

void PurchaseResultDialog::DialogWillShow() {
    // The tween repeats without end, so it is made at the first showing and merely resumed at
    // later ones.
    if (m_RaysTweener.IsAlive()) {
        m_RaysTweener.SetPaused(false);
    } else {
        Node& rays = *m_Rays;
        m_RaysTweener = Tween::Play(*this, Motion::Repeat(Motion::Between<float>(
                                               0, 180, kRaysSeconds, Ease::Linear,
                                               [&rays](float degrees) { rays.SetRotation(degrees); })));
    }
    BaseDialog::DialogWillShow();
}

void PurchaseResultDialog::DialogShow() {
    BaseDialog::DialogShow();
    // Held from here until DialogHide releases it.
    m_BoardLock = BoardLock(GetNode().Name());
}

void PurchaseResultDialog::DialogHide() {
    BaseDialog::DialogHide();
    m_BoardLock.Release();
}

bool PurchaseResultDialog::RaysTurning() const {
    // A paused tween still counts as alive, so after closing it is the open check that makes this
    // false.
    return m_RaysTweener.IsAlive() && IsOpen();
}

void PurchaseResultDialog::UpdateContext() {
    Images::GetImage(m_PackIcon, PackPicture(m_Pack.num));
    m_AmountLabel->SetText(AmountText(m_Pack));
}

}  // namespace quoffles
