/*
 * Gathers the faults of a play as lines of text from two sources: log entries, heard from
 * construction on, and looks at the widgets and the board, made when the caller asks. Both end in
 * Add, which drops a text it has met before, and Take hands over what is new since the last call.
 * Log faults carry the place held in m_Place, so it has to be set before they occur; the looks
 * carry the place passed to them.
 */
#include "tests/play/whole_game/campaign/fault_watch.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/grid/board.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_drawable.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "play/level/import_level.h"
#include "tests/driver/visible_widgets.h"

namespace quoffles {

FaultWatch::FaultWatch() {
    m_Listening = Log::Stream().Connect(*this, [this](const LogEntry& entry) { OnLog(entry); });
}

void FaultWatch::OnLog(const LogEntry& entry) {
    switch (entry.type) {
        case LogType::Error:
            Add(fmt::format("{}: an error was reported: {}", m_Place, entry.message));
            break;
        case LogType::Exception:
            Add(fmt::format("{}: an exception went uncaught: {}", m_Place, entry.message));
            break;
        case LogType::Warning:
            // The pictures ask for their sprites by name; a name without one leaves the picture empty.
            if (entry.message.find("Image not found") != std::string::npos)
                Add(fmt::format("{}: a sprite is missing: {}", m_Place, entry.message));
            break;
        case LogType::Info:
            break;
    }
}

void FaultWatch::LookAtTheScreen(const std::string& where) {
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        Node& node = *widget.node;
        if (Label* label = node.Get<Label>()) {
            if (widget.text.starts_with('#'))
                Add(fmt::format("{}: {} shows a missing text {}", where, node.Path(), widget.text));
            for (const std::string& sprite : label->MissingSprites())
                Add(fmt::format("{}: {} lacks the picture {}", where, node.Path(), sprite));
        }
        // An image that does not keep its aspect may lack a sprite without being reported.
        if (const Image* image = node.Get<Image>(); image && image->KeepsAspect() && !image->GetSprite())
            Add(fmt::format("{}: {} is a picture without a sprite", where, node.Path()));
    }
}

void FaultWatch::LookAtTheBoard(const std::string& where) {
    if (!ImportLevel::HasInstance() || !ImportLevel::Instance()->GetBoard()) return;
    for (BoardObject& object : ImportLevel::Instance()->GetBoard()->GetBoardObjects()) {
        if (!object.GetNode().IsActive()) continue;
        const std::vector<SpriteDrawable*> drawables = object.GetNode().FindAllInChildren<SpriteDrawable>();
        // none_of holds for an empty list, so without this an object with no drawables would be
        // reported.
        if (drawables.empty()) continue;
        // One sprite is enough: with three drawables, two empty ones pass, three are a fault.
        if (std::ranges::none_of(drawables,
                                 [](const SpriteDrawable* d) { return d->GetSprite() != nullptr; }))
            Add(fmt::format("{}: {} ({}) is drawn without a picture", where, object.Kind().ToString(),
                            object.Id()));
    }
}

// The place is part of the text, so the same fault met at two places is told twice.
void FaultWatch::Add(std::string fault) {
    if (m_Seen.insert(fault).second) m_Faults.push_back(std::move(fault));
}

// Empties the list but not m_Seen, so a fault once taken does not come back.
std::vector<std::string> FaultWatch::Take() {
    return std::exchange(m_Faults, {});
}

}  // namespace quoffles
