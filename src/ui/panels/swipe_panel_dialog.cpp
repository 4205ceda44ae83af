/*
 * Assembles the dimmed image, the swipe panel and the card on one node, then lets BuildCard fill
 * the card. Build has to run first, since the other methods dereference the handles it sets.
 */
#include "ui/panels/swipe_panel_dialog.h"

#include "engine/widgets/image.h"
#include "ui/kit/theme.h"
#include "ui/panels/swipe_gnd.h"
#include "ui/panels/swipe_panel.h"
#include "ui/panels/title_bar.h"

namespace quoffles {

void SwipePanelDialog::Build() {
    BaseDialog::Build();
    Node& node = GetNode();
    m_Dim = AddWidget<Image>(node, "Dim", ui::kDim);
    m_Dim->GetBox().Stretch();
    m_Dim->SetTapTarget(false);

    m_Panel = node.Add<SwipePanel>();
    m_Panel->SetBackground(*m_Dim);

    m_Card = ui::Card::AddTo(node, Size());
    Node& card = m_Card->GetNode();
    m_Ground = card.Add<SwipeGnd>();
    m_Ground->SetHideImages({Handle<Visual>(*m_Dim)});
    m_Panel->SetGround(*m_Ground);

    auto& titleBar = m_Card->Header().GetOrAdd<TitleBar>();
    Button& close = m_Card->CloseButton();
    m_Panel->SetCloseButton(close);
    // Ends in SwipePanel::Hide, so a press while the card moves is ignored, whereas DialogHide
    // uses ForceHide and interrupts the motion.
    close.evClicked.Connect(titleBar, [&titleBar] { titleBar.Close(); });

    BuildCard(*m_Card);
}

void SwipePanelDialog::UpdateTitle(std::string_view title) {
    m_Card->SetTitle(title);
}

void SwipePanelDialog::DialogShow() {
    m_Panel->Show();
}

void SwipePanelDialog::DialogHide() {
    if (m_Panel->IsVisible() && !m_Panel->IsHiding()) m_Panel->ForceHide();
}

}  // namespace quoffles
