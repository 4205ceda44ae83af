/*
 * Builds the content of a gift bubble as a column, with a word on top and the gift's picture and
 * amount in a row below, then fills in the gift.
 */
#include "objects/animals/npc_views.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "ui/images/images.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/kit/texts.h"

namespace quoffles {

Node& MakeGiftPanel(Node& parent, const NKind& gift) {
    Handle<Image> icon;
    Handle<Label> amount;
    Node& panel = ui::Column(ui::Text("npc_gift", ui::kNoteText),
                             ui::Row(ui::Picture(ui::kTapSize).Bind(icon).Named("GiftIcon"),
                                     ui::Text().Bind(amount).Named("GiftAmount"))
                                 .Gap(ui::kSmallGap))
                      .Gap(ui::kSmallGap)
                      .Named("NpcGiftPanel")
                      .AddTo(parent);
    // Bind fills the two handles while the column is built, so picture and text can be set only
    // afterwards. A count of 5 reads "+5".
    Images::GetImage(icon, gift.kind);
    amount->SetText(fmt::format("+{}", gift.count));
    return panel;
}

}  // namespace quoffles
