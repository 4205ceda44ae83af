/*
 * Turns JSON text into a `Json` value from a parser's events. Containers still being read lie on a
 * stack, outermost first; a finished value goes into the one on top, or becomes the root when the
 * stack is empty. Bad text leaves as a `JsonError` thrown from inside an event, which ends the
 * parse at once.
 */
#include <nlohmann/json.hpp>

#include "engine/data/json.h"

namespace quoffles {
namespace {

/// Builds the value from the parser's events. Unlike the parser's own tree, it can bound the depth.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json TakeRoot() { return std::move(m_Root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override {
        // With a 32-bit int, 5 is stored as an int and 3000000000 as a 64-bit integer.
        return std::in_range<int>(value) ? Add(static_cast<int>(value)) : Add(value);
    }
    bool number_unsigned(std::uint64_t value) override {
        // From 2^63 up a number becomes a double, which can lose its last digits.
        if (!std::in_range<std::int64_t>(value)) return Add(static_cast<double>(value));
        return number_integer(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(text); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool key(std::string& name) override {
        // The null holds the place until the member's value arrives, when `Add` overwrites the
        // last member.
        m_Open.back().AsObject().emplace_back(name, nullptr);
        return true;
    }

    bool parse_error(std::size_t, const std::string& token, const nlohmann::json::exception& error) override {
        std::string message = error.what();
        message.erase(0, message.find("] ") + 2);
        // The text itself stays out of the message: it may hold a key.
        for (const char* lead : {"; last read: '", " parsing '"}) {
            const std::string quote = lead + token + "'";
            if (const std::size_t at = message.find(quote); at != std::string::npos)
                message.erase(at, quote.size());
        }
        throw JsonError(message);
    }

private:
    bool Add(Json value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
        } else if (m_Open.back().IsArray()) {
            m_Open.back().Append(std::move(value));
        } else {
            m_Open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Tested before the push, so exactly `kMaxDepth` containers can be open at once and one
        // more throws.
        if (m_Open.size() == Json::kMaxDepth) throw JsonError("the data is nested too deeply");
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // In `[1, {"a": 2}]` the object must be off the stack before `Add` runs, so that the array
        // is on top and receives it.
        Json container = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(container));
    }

    Json m_Root;
    std::vector<Json> m_Open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    // The parser would take a NUL for the end, and so accept whatever follows it.
    if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a NUL character");
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

}  // namespace quoffles
