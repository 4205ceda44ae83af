/*
 * Lists the bundle files of one folder and serves them by part, reading from disk on each call
 * under one lock. A client takes the number of parts from Catalogue and asks Part for indexes from
 * 0 up; Write replaces or removes the file that both read.
 */
#include "server/content/content_bundles.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"

namespace quoffles::server {

std::string ContentBundles::Catalogue() {
    const std::scoped_lock lock(m_Lock);
    Json bundles = Json::Array{};
    for (const std::string& name : m_Files.List(m_Files.DataFolder())) {
        if (!name.ends_with(kExtension)) continue;
        const std::string_view label = std::string_view(name).substr(0, name.size() - kExtension.size());
        // Part refuses such a name, so listing it would offer a bundle that can't be fetched.
        if (!IsLabel(label)) continue;

        const Bytes bytes = m_Files.Read(m_Files.DataPath(name));
        Json bundle;
        bundle.Set("label", label);
        bundle.Set("version", ToHex(Md5(bytes)));
        bundle.Set("size", bytes.size());
        // Rounds up: 65,536 bytes make one part and 65,537 make two.
        bundle.Set("parts", (bytes.size() + kPartSize - 1) / kPartSize);
        bundles.Append(std::move(bundle));
    }
    Json catalogue;
    catalogue.Set("bundles", std::move(bundles));
    return catalogue.Dump();
}

std::optional<Bytes> ContentBundles::Part(std::string_view label, std::size_t index) {
    if (!IsLabel(label)) return std::nullopt;
    const std::scoped_lock lock(m_Lock);
    const std::optional<Bytes> bytes = m_Files.ReadIfExists(PathOf(label));
    // The bound also keeps the offset below the size, since substr throws when it starts past the
    // end.
    if (!bytes || index >= (bytes->size() + kPartSize - 1) / kPartSize) return std::nullopt;
    // The last part may be short: of 100,000 bytes, part 1 starts at 65,536 and holds 34,464.
    return bytes->substr(index * kPartSize, kPartSize);
}

void ContentBundles::Write(std::string_view label, ByteView bytes) {
    if (!IsLabel(label)) throw std::invalid_argument("A label is made of letters, digits and \"_\"");
    const std::scoped_lock lock(m_Lock);
    if (bytes.empty()) return m_Files.Remove(PathOf(label));
    m_Files.CreateFolder(m_Files.DataFolder());
    m_Files.Replace(PathOf(label), bytes);
}

bool ContentBundles::IsLabel(std::string_view label) {
    // The ranges are spelled out, so the locale can't widen them as it can for std::isalnum.
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !label.empty() && label.size() <= 64 && std::ranges::all_of(label, allowed);
}

std::string ContentBundles::PathOf(std::string_view label) const {
    return m_Files.DataPath(std::string(label).append(kExtension));
}

}  // namespace quoffles::server
