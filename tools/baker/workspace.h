#pragma once

#include <atomic>
#include <string>

#include "tools/baker/files.h"

namespace quoffles::baker {

/// What the steps of one bake share.
struct Workspace {
    Workspace(const fs::path& output, const fs::path& cache, std::string pythonProgram)
        : python(std::move(pythonProgram)),
          scripts(cache / "scripts"),
          pictures(cache / "pictures"),
          atlases(output / "atlases"),
          sounds(output / "sounds") {}

    /// The name of whatever this very program makes of `input`: a changed baker redoes its work.
    std::string KeyFor(std::string_view input) const { return Fingerprint(Fingerprint(input) + baker); }

    void RemoveLeftovers() const {
        for (const Store* store : {&scripts, &pictures, &atlases, &sounds}) store->RemoveUnclaimed();
    }

    std::string python;
    std::string baker = Fingerprint(ReadFile("/proc/self/exe"));

    Store scripts;
    Store pictures;
    Store atlases;
    Store sounds;

    /// How much had to be done anew.
    struct {
        std::atomic<int> scripts = 0;
        std::atomic<int> pictures = 0;
        std::atomic<int> pages = 0;
        std::atomic<int> sounds = 0;
    } redone;
};

}  // namespace quoffles::baker
