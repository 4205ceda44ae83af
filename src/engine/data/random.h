#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/guid.h"

namespace quoffles {

/// A source of chance. `Service<Random>()` is the game's; a seed gives the same run on every machine.
class Random {
public:
    /// Seeded by the system, with ids straight from the system's entropy.
    Random();
    /// Ids also depend on `launch`, so that a second launch with the same seed does not make the ids
    /// that the first has saved. Making an id never changes the numbers that follow.
    explicit Random(std::uint64_t seed, std::uint64_t launch = 0);

    /// From `min` up to but without `max`, also when that is the smaller. `min` when they are equal.
    int Range(int min, int max);
    /// From `min` up to and with `max`.
    float Range(float min, float max);
    /// From 0 up to and with 1.
    float Value();

    /// An index into something of `size` elements. Throws when there is none.
    std::size_t Index(std::size_t size);

    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items[Index(std::size(items))];
    }

    /// Like Pick, but from no items it gives an empty value and draws nothing.
    template <class Items>
    auto PickOrEmpty(const Items& items) {
        return std::empty(items) ? std::iter_value_t<decltype(std::begin(items))>() : Pick(items);
    }

    template <class Items>
    void Shuffle(Items& items) {
        using std::swap;
        const std::size_t size = std::size(items);
        for (std::size_t i = 0; i < size; ++i) {
            if (const std::size_t other = i + Index(size - i); other != i) swap(items[i], items[other]);
        }
    }

    Guid NewGuid();

    /// A source of its own for one kind of draw, so that how often that is drawn shifts no other draw: a
    /// valley with more wild things in it must not change what the fishing or the orders bring. It is
    /// seeded from this one's seed and `name`, so a seed repeats it too, and making it draws nothing here.
    /// The same name gives the same source, which lives as long as this one.
    Random& Stream(std::string_view name);

private:
    class Generator {
    public:
        explicit Generator(std::uint64_t seed);
        std::uint64_t Next();

    private:
        std::array<std::uint64_t, 4> m_State;
    };

    std::uint64_t m_Seed;
    std::uint64_t m_Launch = 0;
    Generator m_Numbers;
    std::optional<Generator> m_Ids;
    std::vector<std::pair<std::string, std::unique_ptr<Random>>> m_Streams;
};

}  // namespace quoffles
