#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "economy/purchases/gold_packs.h"
#include "economy/purchases/purchase_requests.h"
#include "engine/animation/tween.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/board_lock.h"

namespace quoffles {

class Image;
class Label;

/// Congratulates on gold just received: the pack's picture over turning rays, and the amount with its
/// double or bonus part. A pack bought in the bank is shown with Show; gold that comes by other ways with
/// ShowWithQueue, which keeps what arrives while it is open for later. Each pack shown throws one fountain
/// of icons as it closes, gold for a bank pack. It is pushed over whatever is open.
class PurchaseResultDialog final : public BaseDialog {
public:
    static constexpr float kRaysSeconds = 15;
    static constexpr float kFireworksSeconds = 2;

    void Open(const ShowPurchaseResultDialog& request) { Show(request.pack); }
    void Open(const ShowPurchaseResultWithQueue& request) {
        ShowWithQueue(request.pack, request.fountainIcon);
    }

    /// Nothing happens while it is open, and the pack then shown keeps its own fountain.
    void Show(const Data::GoldPackItem& pack);
    void ShowWithQueue(const Data::GoldPackItem& pack, const std::string& fountainIcon);

    /// "2x500+200" for a double pack of 1000 with a bonus of 200.
    static std::string AmountText(const Data::GoldPackItem& pack);

    const Data::GoldPackItem& Pack() const { return m_Pack; }
    std::size_t QueuedCount() const { return m_PackQueue.size(); }
    bool HasQueueHandler() const { return m_QueueHandler; }
    bool RaysTurning() const;

    void UpdateContext() override;
    DialogPresentationMode PresentationMode() const override { return DialogPresentationMode::PUSH; }

private:
    void Build() override;
    bool IsRefreshOnOrientationChanged() const override { return true; }
    void DialogWillShow() override;
    void DialogShow() override;
    void DialogHide() override;
    void DialogDidClose(bool dismissed) override;

    void ShowPack(const Data::GoldPackItem& pack, const std::string& fountainIcon);
    Routine ShowNextLater();

    Data::GoldPackItem m_Pack;
    Handle<Node> m_Rays;
    Handle<Image> m_PackIcon;
    Handle<Label> m_AmountLabel;
    Tween m_RaysTweener;
    std::deque<std::pair<Data::GoldPackItem, std::string>> m_PackQueue;
    /// The fountain that the pack now shown throws when it closes.
    std::optional<std::string> m_ClosingFountain;
    bool m_QueueHandler = false;
    BoardLock m_BoardLock;
};

}  // namespace quoffles
