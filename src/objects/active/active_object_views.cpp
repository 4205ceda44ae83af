#include "objects/active/active_object_views.h"

#include "board/objects/board_object_progress_bar.h"
#include "economy/views/hint_panels.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/scene/node.h"

namespace quoffles {

BoardObjectProgressBar& MakeProgressBar(Node& parent) {
    Node& bar = parent.AddChild("ProgressBar");
    SpriteDrawable& fill = bar.AddChild("Fill").Add<SpriteDrawable>();
    return bar.Add<BoardObjectProgressBar>(fill);
}

Node& MakeRequiredToolPanel(Node& parent, const Data::ToolItem& tool) {
    Node& panel = parent.AddChild("RequiredToolPanel");
    panel.Add<Views::RequiredToolPanel>().SetTool(tool);
    return panel;
}

Node& MakeKickPricePanel(Node& parent, const NKind& price) {
    Node& panel = parent.AddChild("RequiredKickPricePanel");
    panel.Add<Views::RequiredKickPricePanel>().SetKickPrice(price);
    return panel;
}

}  // namespace quoffles
