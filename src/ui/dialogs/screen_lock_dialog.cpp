#include "ui/dialogs/screen_lock_dialog.h"

#include "engine/widgets/image.h"
#include "ui/images/wait_icon.h"
#include "ui/kit/kit.h"

namespace quoffles {
namespace {

constexpr float kWaitIconScale = 1.8f;

}  // namespace

void ScreenLockDialog::Build() {
    // A light veil: the player sees that the game is busy, and nothing can be tapped through it.
    AddWidget<Image>(GetNode(), "Veil", ui::kDim.WithAlpha(0.3f)).GetBox().Stretch();
    Node& middle = ui::Column(ui::Row().Named("Wait").Height(ui::kSlotSize).Width(ui::kSlotSize),
                              ui::Plate(ui::Text().Bind(m_Label)).Named("Line").Bind(m_Plate))
                       .AddTo(GetNode());
    middle.Require<Box>().Stretch();
    AddWaitIcon(*middle.Find("Wait")).SetScale({kWaitIconScale, kWaitIconScale});
    m_Plate->SetActive(false);
}

std::string ScreenLockDialog::Message() const {
    return m_Plate->IsActiveSelf() ? m_Label->Text() : std::string();
}

void ScreenLockDialog::SetMessage(const std::string& text) {
    m_Plate->SetActive(!text.empty());
    m_Label->SetText(text);
}

}  // namespace quoffles
