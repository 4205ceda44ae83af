/*
 * Gives keyed rows their `kind`, which must be present and, on reading, not blank.
 */
#include "core/data/registry/data_table.h"

#include "engine/base/text.h"

namespace quoffles::Data {

void KindItem::Members(JsonMembers& m) {
    m.Required("kind", kind);
    if (m.IsReading() && IsBlank(kind)) throw JsonError("a kind can't be blank", "kind");
}

}  // namespace quoffles::Data
