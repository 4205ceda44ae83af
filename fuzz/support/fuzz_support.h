#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/net/http.h"
#include "engine/tasks/task.h"

// What the fuzz targets share. Each target is one file that defines LLVMFuzzerTestOneInput, and
// LLVMFuzzerInitialize where it needs a setting-up.

namespace quoffles::fuzz {

/// The input as text; nothing in it is taken to be valid.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// An input that begins with a byte which picks one of several readers, and the rest.
struct Choice {
    std::size_t index;
    std::string_view rest;
};

/// None for an empty input.
inline std::optional<Choice> Choose(std::string_view input, std::size_t count) {
    if (input.empty() || count == 0) return std::nullopt;
    return Choice{static_cast<unsigned char>(input.front()) % count, input.substr(1)};
}

/// Stops the run, so that the fuzzer keeps the input that led here.
[[noreturn]] void Fail(std::string_view what);

/// Keeps the logs of warnings that bad input causes off standard error, unless SPDLOG_LEVEL says otherwise.
void Quiet();

/// Starts an engine that lasts until the program ends, for the readers that need its services: as the
/// tests have it, with files in memory, a simulated device, the shipped files and a network that gives
/// every request the answer of SetAnswer.
void StartEngine();

void RunFrames(int count = 1);

/// What the network answers from now on.
void SetAnswer(HttpResponse answer);

/// Runs `task` to its end, within a minute of frames, and gives its result or throws its failure.
template <class T>
T Await(Task<T> task) {
    constexpr int kPatience = 30 * 60;
    TaskGroup owner;
    owner.Start(task);
    for (int frame = 0; frame < kPatience && !task.IsDone(); ++frame) RunFrames();
    if (!task.IsDone()) Fail("A task never ended");
    return task.Result();
}

/// Runs `read`, which is to refuse bad input by throwing a std::runtime_error (FormatError, JsonError, …)
/// or std::invalid_argument, as the game's readers do. A logic error, such as std::out_of_range from an
/// index that nobody checked, or an allocation of what a length claims, is a fault: it stops the run.
template <class Read>
void Refusing(Read&& read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::exception& error) {
        Fail(error.what());
    } catch (...) {
        Fail("an exception that is no std::exception");
    }
}

/// Hands the rest of the input to the reader that its first byte picks, refusing as Refusing does.
template <class Reader, std::size_t N>
void ReadByFirstByte(std::string_view input, const Reader (&readers)[N]) {
    if (const auto choice = Choose(input, N)) Refusing([&] { readers[choice->index](choice->rest); });
}

}  // namespace quoffles::fuzz

/// Defines the setting-up of a target that needs no more than a quiet engine.
#define QUOFFLES_FUZZ_WITH_ENGINE()                      \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { \
        quoffles::fuzz::Quiet();                         \
        quoffles::fuzz::StartEngine();                   \
        return 0;                                        \
    }
