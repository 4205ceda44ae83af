#pragma once

#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace quoffles {

/// The port through which the board is kept from taking taps, drags and pinches. The camera provides it and
/// counts the open reasons. Others hold a BoardLock rather than call it.
class BoardInteraction {
public:
    virtual void DisableInteraction(std::string_view reason) = 0;
    virtual void EnableInteraction(std::string_view reason) = 0;

protected:
    ~BoardInteraction() = default;
};

/// One count of the board's interaction lock, given back exactly once, and only to the board it was taken
/// from. It is held from its making to its release, also where there is no board to tell.
class BoardLock {
public:
    BoardLock() = default;
    /// The reason only labels the board's log lines.
    explicit BoardLock(std::string reason);
    BoardLock(BoardLock&& other) noexcept;
    BoardLock& operator=(BoardLock&& other) noexcept;
    ~BoardLock() { Release(); }

    bool IsHeld() const { return m_Held; }
    void Release() noexcept;

    /// How many locks are held in this run, board or not. Once every dialog has gone it is 0 again.
    static int HeldCount();

private:
    Handle<BoardInteraction> m_Board;
    std::string m_Reason;
    bool m_Held = false;
};

}  // namespace quoffles
