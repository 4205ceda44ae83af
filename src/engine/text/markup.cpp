/*
 * Turns markup into runs of text and pictures, each with the style in force where it stands. The
 * parser cuts its input before each "<", tries the start of a piece as a tag, and adds the rest as
 * text. Bold, size and colour each have a stack of their own, so closing bold leaves a size opened
 * after it in force. Runs point into the caller's markup, which must outlive them.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <cstdint>

namespace quoffles {

namespace {

constexpr float kLargestSizeNumber = 1000;

/// What lies between `prefix` and `suffix`, when `text` has both.
std::optional<std::string_view> Between(std::string_view text, std::string_view prefix,
                                        std::string_view suffix = {}) {
    if (!text.starts_with(prefix)) return std::nullopt;
    text.remove_prefix(prefix.size());
    // The prefix is already gone here, so a single quotation mark cannot serve as the end of the
    // prefix and as the suffix.
    if (!text.ends_with(suffix)) return std::nullopt;
    text.remove_suffix(suffix.size());
    return text;
}

template <class Number, class Format>
std::optional<Number> ParseWhole(std::string_view text, Format format) {
    Number number{};
    const char* end = text.data() + text.size();
    // The last argument is a base for integers and a chars_format for floats, which lets one
    // template serve both. Stopping early is a failure, so "12px" is no number.
    const auto [stop, error] = std::from_chars(text.data(), end, number, format);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const auto percentage = Between(text, "", "%");
    const auto number = ParseWhole<float>(percentage.value_or(text), std::chars_format::fixed);
    // With a base of 40, "120%" gives 48 and "52" gives 52. The limits hold for the number as
    // written, and the negation refuses a NaN.
    if (!number || !(*number >= 1 && *number <= kLargestSizeNumber)) return std::nullopt;
    return percentage ? baseSize * *number / 100 : *number;
}

std::optional<Color> ParseColor(std::string_view digits) {
    const auto value = ParseWhole<std::uint32_t>(digits, 16);
    // The count of digits has to be checked, since "FFF" parses as well. In FF000080 the upper 24
    // bits are the colour, and 0x80 / 255 gives an alpha of about 0.5.
    if (value && digits.size() == 6) return Color::Hex(*value);
    if (value && digits.size() == 8) return Color::Hex(*value >> 8, static_cast<float>(*value & 0xff) / 255);
    return std::nullopt;
}

/// The values of the open tags of one kind. Each kind closes independently of the others.
template <class T>
class OpenTags {
public:
    bool Open(std::optional<T> value) {
        if (value) m_Values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        if (m_Values.empty()) return false;
        m_Values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const {
        return m_Values.empty() ? std::nullopt : std::optional<T>(m_Values.back());
    }

private:
    std::vector<T> m_Values;
};

class Parser {
public:
    explicit Parser(const RunStyle& base) : m_Base(base) {}

    // Takes an rvalue, because it moves the runs out and leaves the parser spent.
    std::vector<TextRun> Parse(std::string_view markup) && {
        while (!markup.empty()) {
            // A tag cannot hold a second "<", so no byte is looked at more than twice.
            const std::string_view piece = markup.substr(0, markup.find('<', 1));
            // The search from index 1 passes over the "<" that opens a piece and makes each piece
            // at least one byte long, so the loop ends. "a<b>c" is cut into "a" and "<b>c".
            markup.remove_prefix(piece.size());
            const std::size_t close = piece.front() == '<' ? piece.find('>') : piece.npos;
            const bool isTag = close != piece.npos && ApplyTag(piece.substr(1, close - 1));
            AddText(isTag ? piece.substr(close + 1) : piece);
        }
        return std::move(m_Runs);
    }

private:
    /// False, with nothing changed, when `tag` is none of ours.
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") return m_Bold.Open(true);
        if (tag == "/b") return m_Bold.Close();
        if (const auto size = Between(tag, "size=")) return m_Sizes.Open(ParseSize(*size, m_Base.size));
        if (tag == "/size") return m_Sizes.Close();
        if (const auto digits = Between(tag, "color=#")) return m_Colors.Open(ParseColor(*digits));
        if (tag == "/color") return m_Colors.Close();
        if (const auto name = Between(tag, "sprite name=\"", "\""); name && !name->empty()) {
            m_Runs.push_back({*name, Style(), true});
            return true;
        }
        if (tag == "lt") {
            // A string literal lives as long as the program, so this run may point to it and not
            // into the markup.
            AddText("<");
            return true;
        }
        return false;
    }

    void AddText(std::string_view text) {
        if (!text.empty()) m_Runs.push_back({text, Style()});
    }

    RunStyle Style() const {
        const std::optional<Color> color = m_Colors.Innermost();
        // The base may have no colour either, so its optional is passed on whole and can stay
        // empty.
        return {m_Sizes.Innermost().value_or(m_Base.size), m_Bold.Innermost().value_or(m_Base.bold),
                color ? color : m_Base.color};
    }

    RunStyle m_Base;
    OpenTags<bool> m_Bold;
    OpenTags<float> m_Sizes;
    OpenTags<Color> m_Colors;
    std::vector<TextRun> m_Runs;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup, const RunStyle& base) {
    return Parser(base).Parse(markup);
}

std::string EscapeMarkup(std::string_view text) {
    std::string markup;
    for (const char c : text) {
        markup += c;
        // A ">" needs no escape, as it only matters after a "<" that starts a piece.
        if (c == '<') markup += "lt>";
    }
    return markup;
}

std::string StripMarkup(std::string_view markup) {
    std::string text;
    // Styles are thrown away, so an empty base will do: a size tag is judged by its number, not by
    // the 0 that a percentage comes to.
    for (const TextRun& run : ParseMarkup(markup, {})) {
        if (!run.isSprite) text += run.text;
    }
    return text;
}

}  // namespace quoffles
