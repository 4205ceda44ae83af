#pragma once

#include <string>
#include <string_view>

#include "engine/data/crypto.h"
#include "engine/data/json_members.h"

namespace quoffles::RemotingAPI {

/// The digest of the envelope's members by name, each as its name and its value, and then `secretKey`.
/// "sign" and "xsolla_payments" are left out.
std::string CalculateMD5Signature(Json envelope, std::string_view secretKey);

template <class Envelope>
void MD5SignData(Envelope& envelope, std::string_view secretKey) {
    envelope.sign = CalculateMD5Signature(ToJson(envelope), secretKey);
}

template <class Envelope>
bool CheckResponseSignature(const Envelope& envelope, std::string_view secretKey) {
    return SignaturesMatch(envelope.sign, CalculateMD5Signature(ToJson(envelope), secretKey));
}

}  // namespace quoffles::RemotingAPI
