#pragma once

#include <utility>

#include <unistd.h>

namespace quoffles::server {

/// Owns a file descriptor, or the -1 of a call that failed to make one.
class Descriptor {
public:
    explicit Descriptor(int number) : m_Number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    ~Descriptor() {
        if (IsOpen()) close(m_Number);
    }

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

}  // namespace quoffles::server
