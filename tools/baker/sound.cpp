/*
 * Checks WAV files and copies them unchanged into the store, under names that depend on their
 * bytes and on the baker. Each file is parsed on every run, since its length goes into the result,
 * but its level is checked only when the store lacks it. Sources are collected and their names
 * checked first, and then baked in parallel.
 */
#include "tools/baker/sound.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/core.h>

#include "tools/baker/parallel.h"

namespace quoffles::baker {
namespace {

// Peaks, as shares of full scale.
constexpr double kSilent = 0.01;
// The loudest sample that passes is 32440, as 32441 / 32768 is just above 0.99.
constexpr double kClipping = 0.99;

// `data` is a view into the file's bytes, which must outlive the wave.
struct Wave {
    int samplesPerSecond = 0;  ///< Of all channels together.
    std::string_view data;

    std::size_t SampleCount() const { return data.size() / sizeof(std::int16_t); }
};

// Copies because a value may lie at an unaligned offset. The bytes are taken in the machine's own
// order, which must be little-endian like the file's.
template <class T>
T ReadAt(std::string_view bytes, std::size_t offset) {
    if (offset + sizeof(T) > bytes.size()) throw std::runtime_error("the WAV file is cut short");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

int SamplesPerSecond(std::string_view format) {
    constexpr int kPcm = 1;
    const int channels = ReadAt<std::uint16_t>(format, 2);
    const std::uint32_t rate = ReadAt<std::uint32_t>(format, 4);
    if (ReadAt<std::uint16_t>(format, 0) != kPcm || ReadAt<std::uint16_t>(format, 14) != 16 || channels < 1 ||
        channels > 2 || rate < 8000 || rate > 96000) {
        throw std::runtime_error("expected 16-bit PCM, mono or stereo, at 8 to 96 kHz");
    }
    // At least 8000, so it can be divided by, and 0 is free to mean that no format was seen yet.
    return channels * static_cast<int>(rate);
}

Wave ParseWave(std::string_view file) {
    constexpr std::size_t kChunkHeader = 8;
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        throw std::runtime_error("this is no WAV file");
    }
    Wave wave;
    // Runs until both chunks are found, in either order. If one is missing, `ReadAt` throws at the
    // end of the file. An empty data chunk counts as found, because its view still has a pointer.
    for (std::size_t at = 12; wave.samplesPerSecond == 0 || !wave.data.data();) {
        const std::size_t size = ReadAt<std::uint32_t>(file, at + 4);
        const std::string_view body = file.substr(at + kChunkHeader, size);
        if (body.size() < size) throw std::runtime_error("the WAV file is cut short");
        if (file.substr(at, 4) == "fmt ") wave.samplesPerSecond = SamplesPerSecond(body);
        if (file.substr(at, 4) == "data") wave.data = body;
        // A chunk of odd size is followed by a padding byte that its size leaves out: 5 bytes of
        // body move `at` by 14.
        at += kChunkHeader + size + size % 2;
    }
    return wave;
}

void CheckLevel(const Wave& wave) {
    int loudest = 0;
    for (std::size_t i = 0; i < wave.SampleCount(); ++i) {
        // The absolute value is taken as an int, where 32768 fits.
        loudest = std::max(loudest, std::abs(ReadAt<std::int16_t>(wave.data, i * sizeof(std::int16_t))));
    }
    const double peak = loudest / 32768.0;
    if (peak < kSilent) throw std::runtime_error("the sound is silent");
    if (peak > kClipping) throw std::runtime_error("the sound clips");
}

std::string AddressOf(const Source& source) {
    return source.group + "/" + source.name;
}

Sound Bake(const Source& source, Workspace& workspace) {
    const std::string bytes = ReadFile(source.file);
    const Wave wave = ParseWave(bytes);
    const fs::path file =
        workspace.sounds.Claim(fmt::format("{}-{}.wav", source.name, workspace.KeyFor(bytes)));
    if (!fs::exists(file)) {
        // Must come before the writing: a file in the store is not checked again.
        CheckLevel(wave);
        WriteFile(file, bytes);
        ++workspace.redone.sounds;
    }
    // Both counts cover all channels: 88200 stereo samples at 44100 Hz last 88200 / 88200 = 1
    // second.
    return {AddressOf(source), source.group, static_cast<double>(wave.SampleCount()) / wave.samplesPerSecond,
            file};
}

}  // namespace

std::vector<Sound> BakeSounds(const fs::path& root, Workspace& workspace) {
    const std::vector<Source> sources = CollectSources(root, ".wav", workspace);
    CheckNames(sources, AddressOf);

    std::vector<Sound> sounds(sources.size());
    InParallel(sources.size(), [&](std::size_t i) {
        // Each task writes only its own element, so no lock is needed.
        sounds[i] = Blaming(sources[i].origin, [&] { return Bake(sources[i], workspace); });
    });
    return sounds;
}

}  // namespace quoffles::baker
