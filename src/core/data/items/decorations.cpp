/*
 * Lists the JSON members of decors and tiles base by base; a base not called would be left out.
 */
#include "core/data/items/decorations.h"

namespace quoffles::Data {

void DecorItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    IComfort::Members(m);
    ISaleItem::Members(m);
    m("garbageMirror", garbageMirror);
}

void TileItem::Members(JsonMembers& m) {
    StorageItem::Members(m);
    IComfort::Members(m);
    ISaleItem::Members(m);
}

}  // namespace quoffles::Data
