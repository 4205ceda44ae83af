#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quoffles {

class Json;
enum class JsonMode;

/// A text that names something. Equal texts share one copy, so the thousands of records of a level cost
/// no more than their few kinds. Ids are made on the main thread only.
class StringId {
public:
    StringId() = default;
    explicit StringId(std::string_view text);

    const std::string& ToString() const;
    operator std::string_view() const { return ToString(); }
    bool IsEmpty() const { return !m_Value; }

    /// A JSON string. Any other value reads as the empty id.
    static StringId FromJsonForm(const Json& json, JsonMode mode);
    Json ToJsonForm() const;

    bool operator==(const StringId& other) const { return m_Value == other.m_Value || *this == other.View(); }
    bool operator==(std::string_view text) const { return View() == text; }

private:
    std::string_view View() const { return ToString(); }

    std::shared_ptr<const std::string> m_Value;  ///< Null for the empty text.
};

}  // namespace quoffles
