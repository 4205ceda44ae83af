/*
 * Writes a Guid's stored bytes as hex, with dashes after digits 8, 12, 16 and 20.
 */
#include "sdk/facade/guid_ext.h"

#include "engine/data/encoding.h"

namespace quoffles {

std::string GuidExt::Stringify(const Guid& id) {
    std::string text = ToHex(id.ToStorage());
    for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

}  // namespace quoffles
