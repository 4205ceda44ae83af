#pragma once

#include <utility>

namespace quoffles::Data {

/// The layout of a new valley. The board writes into the records of the level that it is given, so only
/// copies made by `Level::Copy` ever leave here.
template <class Level>
class DefaultLevel {
public:
    explicit DefaultLevel(Level data) : m_Data(std::move(data)) {}

    Level Data() const { return m_Data.Copy(); }

private:
    Level m_Data;
};

}  // namespace quoffles::Data
