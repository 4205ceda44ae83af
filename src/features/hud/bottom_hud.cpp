#include "features/hud/bottom_hud.h"

#include "engine/scene/node.h"
#include "engine/widgets/box.h"
#include "engine/widgets/controls/button.h"
#include "features/hud/hud_requests.h"
#include "features/hud/top_hud.h"
#include "objects/buildings/building_requests.h"
#include "play/modes/edit_mode_menu.h"
#include "play/modes/mode_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/orientation/orientation_adjuster.h"

namespace quoffles {

HudBottomPanel& HudBottomPanel::AddTo(Node& root, ModeManager* modes, TopHudController* top) {
    using namespace ui;
    Node& canvas = AddInterfaceCanvas(root, "BottomHud", kSortOrder);
    Handle<Button> storage, shop;
    Handle<Node> editSlot;
    // The menu's rest lies 30 below the edge where the screen has no bottom inset: the padding makes up for
    // it.
    Node& bar = Row(Element("EditSlot", [](Node& node) { node.Require<Box>(); }).Bind(editSlot),
                    Spacer().Wide(), IconButton("glyph_storage", Hue::Gold).Named("Storage").Bind(storage),
                    IconButton("glyph_shop", Hue::Green).Named("Shop").Bind(shop),
                    // The corner is the game scene's button that cancels the hedgehog's work.
                    Spacer().Named("CancelSlot").Width(kTapSize * 1.2f))
                    .Named("BottomBar")
                    .Gap(kGap)
                    .Align({0, 0})
                    .Padded({.left = kGap, .right = kGap, .top = kGap, .bottom = kGap + 30})
                    .AddTo(canvas);
    Box& box = bar.Require<Box>();
    box.FitContent(kHorizontal, false);
    box.SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetSizeDelta({0, box.SizeDelta().y})
        .SetAnchoredPosition({});
    HudBottomPanel& panel = bar.Add<HudBottomPanel>();
    panel.m_Bar = bar;
    panel.m_Storage = storage;
    panel.m_Shop = shop;
    storage->evClicked.Connect(panel, [] { DialogManager::Open(ShowStorage{}); });
    shop->evClicked.Connect(panel, [] { DialogManager::Open(ShowShop{}); });
    if (modes) {
        if (Node* edit = modes->EditButton()) {
            edit->SetParent(*editSlot);
            edit->Require<Box>()
                .SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f})
                .SetPivot({0.5f, 0.5f})
                .SetAnchoredPosition({});
            editSlot->Require<Box>().SetSize(edit->Require<Box>().Size());
        }
        if (EditModeMenu* menu = modes->Menu()) menu->SetDefaultMenu(bar);
    }
    if (top) top->SetStorageTarget(storage->GetNode());
    return panel;
}

}  // namespace quoffles
