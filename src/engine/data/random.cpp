#include "engine/data/random.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <system_error>

#include <unistd.h>

namespace quoffles {
namespace {

std::uint64_t SystemEntropy() {
    std::uint64_t bits = 0;
    if (getentropy(&bits, sizeof bits) != 0)
        throw std::system_error(errno, std::generic_category(), "getentropy");
    return bits;
}

/// SplitMix64, which spreads a seed of few bits over a whole word.
std::uint64_t Scramble(std::uint64_t& counter) {
    std::uint64_t bits = counter += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace

Random::Generator::Generator(std::uint64_t seed) {
    for (std::uint64_t& word : m_State) word = Scramble(seed);
}

// xoshiro256**. The standard library's distributions would differ from one library to the next.
std::uint64_t Random::Generator::Next() {
    auto& [a, b, c, d] = m_State;
    const std::uint64_t result = std::rotl(b * 5, 7) * 9;
    const std::uint64_t shifted = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 45);
    return result;
}

Random::Random() : m_Seed(SystemEntropy()), m_Numbers(m_Seed) {}

Random::Random(std::uint64_t seed, std::uint64_t launch)
    : m_Seed(seed), m_Launch(launch), m_Numbers(seed), m_Ids(Generator(seed ^ Scramble(launch))) {}

int Random::Range(int min, int max) {
    if (min == max) return min;
    const std::int64_t span = std::int64_t{max} - min;
    const auto steps = static_cast<std::int64_t>(Index(static_cast<std::size_t>(std::abs(span))));
    return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    constexpr std::size_t kSteps = 1 << 24;
    return static_cast<float>(Index(kSteps + 1)) / kSteps;
}

std::size_t Random::Index(std::size_t size) {
    if (size == 0) throw std::invalid_argument("There is nothing to choose from");
    // With 64 bits to draw on, the bias of a remainder is far too small to see.
    return m_Numbers.Next() % size;
}

Guid Random::NewGuid() {
    ByteWriter writer;
    for (int half = 0; half < 2; ++half) writer.Write<std::uint64_t>(m_Ids ? m_Ids->Next() : SystemEntropy());
    Bytes bytes = writer.Written();
    // The marks of a random id: version 4, variant 1.
    bytes[7] = static_cast<char>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return Guid::FromStorage(bytes);
}

Random& Random::Stream(std::string_view name) {
    for (auto& [own, stream] : m_Streams) {
        if (own == name) return *stream;
    }
    // FNV-1a over the name, scrambled, so that names alike give seeds far apart.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    const std::uint64_t seed = m_Seed ^ Scramble(hash);
    auto stream = std::make_unique<Random>(seed, m_Launch);
    // Where the system seeds this one, it also makes the stream's ids.
    if (!m_Ids) stream->m_Ids.reset();
    return *m_Streams.emplace_back(std::string(name), std::move(stream)).second;
}

}  // namespace quoffles
