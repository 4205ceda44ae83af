#pragma once

#include <memory>
#include <string>

#include "board/grid/board.h"
#include "core/identity/user_id.h"

namespace quoffles {

/// Whose valley a level is, and what their hedgehog wears.
class LevelOwner {
public:
    LevelOwner(UserId id, std::string nickname, std::string hat, std::string vest, std::string boots,
               int level, int comfort)
        : m_ID(std::move(id)),
          m_Nickname(std::move(nickname)),
          m_Hat(std::move(hat)),
          m_Vest(std::move(vest)),
          m_Boots(std::move(boots)),
          m_Level(level),
          m_Comfort(comfort) {}

    const UserId& ID() const { return m_ID; }
    const std::string& Nickname() const { return m_Nickname; }
    const std::string& Hat() const { return m_Hat; }
    const std::string& Vest() const { return m_Vest; }
    const std::string& Boots() const { return m_Boots; }
    int Level() const { return m_Level; }
    int Comfort() const { return m_Comfort; }

    /// Owners are the same when their ids are.
    bool operator==(const LevelOwner& other) const { return m_ID == other.m_ID; }

private:
    UserId m_ID;
    std::string m_Nickname;
    std::string m_Hat;
    std::string m_Vest;
    std::string m_Boots;
    int m_Level;
    int m_Comfort;
};

/// A valley that has been loaded: whose it is, and its board.
class Level {
public:
    Level(std::shared_ptr<const LevelOwner> owner, std::unique_ptr<quoffles::Board> board)
        : m_Owner(std::move(owner)), m_Board(std::move(board)) {}

    /// Null for nobody's.
    const std::shared_ptr<const LevelOwner>& Owner() const { return m_Owner; }
    quoffles::Board& Board() const { return *m_Board; }

private:
    std::shared_ptr<const LevelOwner> m_Owner;
    std::unique_ptr<quoffles::Board> m_Board;
};

}  // namespace quoffles
