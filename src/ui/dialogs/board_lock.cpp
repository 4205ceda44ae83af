/*
 * Keeps one count of the held locks for the whole run and tells the board, where there is one, of
 * each take and release; a move hands the held flag on, so only the last owner gives the count
 * back.
 */
#include "ui/dialogs/board_lock.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/port.h"
#include "engine/runtime/service.h"

namespace quoffles {
namespace {

struct HeldLocks {
    int count = 0;
};

}  // namespace

BoardLock::BoardLock(std::string reason)
    : m_Board(Port<BoardInteraction>::Get()), m_Reason(std::move(reason)), m_Held(true) {
    ++Service<HeldLocks>().count;
    if (m_Board) m_Board->DisableInteraction(m_Reason);
}

BoardLock::BoardLock(BoardLock&& other) noexcept
    : m_Board(std::exchange(other.m_Board, nullptr)),
      m_Reason(std::move(other.m_Reason)),
      m_Held(std::exchange(other.m_Held, false)) {}

BoardLock& BoardLock::operator=(BoardLock&& other) noexcept {
    if (this == &other) return *this;
    // The lock held so far is given back first, as the lines below overwrite the board and reason
    // it needs for that.
    Release();
    m_Board = std::exchange(other.m_Board, nullptr);
    m_Reason = std::move(other.m_Reason);
    m_Held = std::exchange(other.m_Held, false);
    return *this;
}

void BoardLock::Release() noexcept {
    // Clearing the flag up front makes a second call, or the destructor of a moved-from lock, do
    // nothing.
    if (!std::exchange(m_Held, false)) return;
    // The engine may have ended first, with the nodes that held the last locks.
    if (HeldLocks* held = FindService<HeldLocks>()) --held->count;
    if (const auto board = std::exchange(m_Board, nullptr)) {
        Guarded([&] { board->EnableInteraction(m_Reason); });
    }
}

int BoardLock::HeldCount() {
    const HeldLocks* held = FindService<HeldLocks>();
    return held ? held->count : 0;
}

}  // namespace quoffles
