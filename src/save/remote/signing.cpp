#include "save/remote/signing.h"

#include <algorithm>

#include "core/signing/md5_text.h"
#include "engine/base/utf8.h"

namespace quoffles::RemotingAPI {

std::string CalculateMD5Signature(Json envelope, std::string_view secretKey) {
    envelope.Remove("sign");
    envelope.Remove("xsolla_payments");
    Json::Object& members = envelope.AsObject();
    std::ranges::sort(members, {}, &Json::Object::value_type::first);

    std::string text;
    for (const auto& [name, value] : members) {
        text += name;
        // A text is signed as it will arrive, and writing JSON repairs it.
        if (!value.IsNull()) text += value.IsText() ? RepairUtf8(value.AsText()) : value.Dump();
    }
    return Utils::CreateMD5UTF8(text.append(secretKey));
}

}  // namespace quoffles::RemotingAPI
