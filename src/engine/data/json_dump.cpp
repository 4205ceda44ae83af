/*
 * Writes a value as JSON text, compact or indented. Value picks the form by type and calls itself
 * through Items for whatever an array or object holds; all of it is appended to one string, which
 * Print moves out at the end. Both layouts take the same path and differ only in NewLine and the
 * blank after a colon.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/base/utf8.h"
#include "engine/data/encoding.h"
#include "engine/data/json.h"

namespace quoffles {
namespace {

class Printer {
public:
    explicit Printer(bool indented) : m_Indented(indented) {}

    // The && lets it be called only on an rvalue, because it gives the text away.
    std::string Print(const Json& json) && {
        Value(json);
        return std::move(m_Text);
    }

private:
    void Value(const Json& json) {
        switch (json.GetType()) {
            case Json::Type::Null:
                return Plain("null");
            case Json::Type::Bool:
                return Plain(json.AsBool());
            case Json::Type::Integer:
                return Plain(json.AsInt64());
            case Json::Type::Real:
                return Real(json.AsDouble());
            case Json::Type::Text:
                return Text(json.AsText());
            case Json::Type::Array:
                return Items('[', json.AsArray(), ']');
            case Json::Type::Object:
                return Items('{', json.AsObject(), '}');
            case Json::Type::Blob:
                return Text(ToBase64(json.AsBlob().bytes));
            case Json::Type::Guid:
                return Text(json.AsGuid().ToString());
            case Json::Type::Timestamp:
                return Plain(json.AsTimestamp().milliseconds);
        }
    }

    // Through this overload Items can treat members like elements.
    void Value(const Json::Object::value_type& member) {
        Text(member.first);
        m_Text += m_Indented ? ": " : ":";
        Value(member.second);
    }

    void Items(char open, const auto& items, char close) {
        m_Text += open;
        ++m_Depth;
        for (const auto& item : items) {
            // Tells the first item by its address, which works because both containers are
            // vectors.
            if (&item != items.data()) m_Text += ',';
            NewLine();
            Value(item);
        }
        // Steps back before the closing bracket, so that it lines up with the line that opened it;
        // an empty list stays "[]".
        --m_Depth;
        if (!items.empty()) NewLine();
        m_Text += close;
    }

    void NewLine() {
        if (m_Indented) m_Text.append(1, '\n').append(2 * m_Depth, ' ');
    }

    void Plain(const auto& value) { fmt::format_to(std::back_inserter(m_Text), "{}", value); }

    void Real(double value) {
        if (!std::isfinite(value)) return Plain("null");
        // Marks where this number begins, since earlier text may hold a point or an "e". 2.0 is
        // formatted as "2" and becomes "2.0", which keeps it apart from an integer; "1e+20" stays.
        const std::size_t start = m_Text.size();
        Plain(value);
        if (m_Text.find_first_of(".e", start) == std::string::npos) m_Text += ".0";
    }

    void Text(std::string_view text) {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
        m_Text += '"';
        while (!text.empty()) {
            // Copies a whole run at once; quotes, backslashes, control codes and bytes from 0x80
            // up are handled one character at a time.
            const std::string_view plain(text.begin(), std::ranges::find_if_not(text, isPlain));
            m_Text += plain;
            text.remove_prefix(plain.size());
            if (!text.empty()) SpecialCharacter(TakeCodePoint(text));
        }
        m_Text += '"';
    }

    void SpecialCharacter(char32_t character) {
        // The two strings run in parallel: a line feed is at index 4 of the first, and index 4 of
        // the second holds its letter "n".
        constexpr std::u32string_view kShortlyEscaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view kEscapes = R"("\bfnrt)";
        if (const std::size_t index = kShortlyEscaped.find(character); index != std::u32string_view::npos) {
            m_Text += {'\\', kEscapes[index]};
        } else if (character < ' ') {
            fmt::format_to(std::back_inserter(m_Text), "\\u{:04x}", static_cast<unsigned>(character));
        } else {
            AppendUtf8(m_Text, character);
        }
    }

    std::string m_Text;
    std::size_t m_Depth = 0;
    bool m_Indented;
};

}  // namespace

std::string Json::Dump() const {
    return Printer(false).Print(*this);
}

std::string Json::DumpIndented() const {
    return Printer(true).Print(*this);
}

}  // namespace quoffles
