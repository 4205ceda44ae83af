#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "board/objects/board_object.h"

namespace quoffles {

class ImportLevelData;

/// Makes the board objects of one level, below one node. Each class's own maker goes through it.
class BoardObjectFactory {
public:
    /// `art` gives the kinds' clips and footprints; without it objects are of one cell and show nothing.
    BoardObjectFactory(Board& board, Node& parent, ValleyMode mode, const ImportLevelData* art = nullptr)
        : m_Board(board), m_Parent(parent), m_Mode(mode), m_Art(art) {}

    ValleyMode Mode() const { return m_Mode; }
    Board& GetBoard() const { return m_Board; }

    /// An object of class T for the record, not yet restored nor on the board. Its node is named after the
    /// kind. With a `size` the object is of that size and its picture stands `offset` away; otherwise the
    /// size is that of the kind. The record's position moves back by `offset` unless `realUseOffset`.
    /// The clips are those of `overriddenAnimation` when given, else those of the kind.
    template <std::derived_from<BoardObject> T>
    T& Create(LevelObjectPtr record, Cell offset = {0, 0}, std::optional<Vec2i> size = std::nullopt,
              bool realUseOffset = false, std::string_view overriddenAnimation = {}) {
        Node& node = MakeNode(*record, m_Mode == ValleyMode::SELF || T::kTappableInFriendValleys);
        T& object = node.Add<T>();
        Setup(object, std::move(record), offset, size, realUseOffset, overriddenAnimation);
        return object;
    }

private:
    Node& MakeNode(const LevelObject& record, bool withCollisionLayer);
    void Setup(BoardObject& object, LevelObjectPtr record, Cell offset, std::optional<Vec2i> size,
               bool realUseOffset, std::string_view overriddenAnimation);

    Board& m_Board;
    Node& m_Parent;
    ValleyMode m_Mode;
    const ImportLevelData* m_Art;
};

/// Which class stands for a kind: each class joins at launch with the prefix of its kinds, the text
/// before the first "_" ("sb", "bl", "dc", ...). A Service.
class BoardObjectKinds {
public:
    using Maker = std::function<BoardObject&(BoardObjectFactory& factory, LevelObjectPtr record)>;

    /// Takes the place of an earlier maker for that prefix.
    void Register(std::string prefix, Maker maker) { m_Makers[std::move(prefix)] = std::move(maker); }
    template <std::derived_from<BoardObject> T>
    void Register(std::string prefix) {
        Register(std::move(prefix), [](BoardObjectFactory& factory, LevelObjectPtr record) -> BoardObject& {
            return factory.Create<T>(std::move(record));
        });
    }

    /// Whether a class has the kind's prefix.
    bool Knows(std::string_view kind) const { return m_Makers.contains(PrefixOf(kind)); }
    /// Null for a kind whose prefix no class has.
    BoardObject* Create(BoardObjectFactory& factory, LevelObjectPtr record) const;

    static std::string_view PrefixOf(std::string_view kind) { return kind.substr(0, kind.find('_')); }

private:
    std::map<std::string, Maker, std::less<>> m_Makers;
};

}  // namespace quoffles
