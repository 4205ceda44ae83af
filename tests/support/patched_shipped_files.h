#pragma once

#include <map>

#include "engine/platform/shipped_files.h"

namespace quoffles {

/// The shipped files, of which a test can replace or hide some. Path knows nothing of that.
class PatchedShippedFiles final : public ShippedFiles {
public:
    void Put(std::string name, Bytes bytes) { m_Patches[std::move(name)] = std::move(bytes); }
    void Hide(std::string name) { m_Patches[std::move(name)] = std::nullopt; }

    bool Exists(std::string_view name) const override;
    Bytes Read(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::map<std::string, std::optional<Bytes>, std::less<>> m_Patches;
};

}  // namespace quoffles
