#include "ui/dialogs/board_lock.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/port.h"

namespace quoffles {

BoardLock::BoardLock(std::string reason)
    : m_Board(Port<BoardInteraction>::Get()), m_Reason(std::move(reason)) {
    if (m_Board) m_Board->DisableInteraction(m_Reason);
}

BoardLock::BoardLock(BoardLock&& other) noexcept
    : m_Board(std::exchange(other.m_Board, nullptr)), m_Reason(std::move(other.m_Reason)) {}

BoardLock& BoardLock::operator=(BoardLock&& other) noexcept {
    if (this == &other) return *this;
    Release();
    m_Board = std::exchange(other.m_Board, nullptr);
    m_Reason = std::move(other.m_Reason);
    return *this;
}

void BoardLock::Release() noexcept {
    if (const auto board = std::exchange(m_Board, nullptr)) {
        Guarded([&] { board->EnableInteraction(m_Reason); });
    }
}

}  // namespace quoffles
