/*
 * Finds the files to bake below a folder and runs the Python scripts there that write more of
 * them. One pass sorts files into libraries, scripts and sources. The scripts then run in
 * parallel, each into a folder named by a fingerprint of its inputs, and their files join the
 * sources. The pass must be over before a script runs, because every script's fingerprint takes in
 * all the libraries.
 */
#include "tools/baker/sources.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <glib.h>

#include "tools/baker/parallel.h"

namespace quoffles::baker {
namespace {

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    // A folder that doesn't exist counts as empty.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    // Directories are listed in no fixed order, and the fingerprint of the libraries depends on
    // it.
    std::ranges::sort(files);
    return files;
}

// For the root `art`, `art/ui/icons/star.svg` gets the name `star`, the group `ui` and its whole
// path as origin. A file directly in the root has an empty group.
Source Describe(const fs::path& root, const fs::path& file) {
    const fs::path relative = file.lexically_relative(root);
    return {.name = file.stem(),
            .group = relative.has_parent_path() ? *relative.begin() : "",
            .origin = root.filename() / relative,
            .file = file};
}

void RunScript(const std::string& python, const fs::path& root, const fs::path& script,
               const fs::path& folder) {
    // A copy of the environment, so scripts that run at the same time don't disturb each other.
    // Each call below takes the list over and returns the one to use from then on.
    g_auto(GStrv) environment = g_get_environ();
    environment = g_environ_setenv(environment, "PYTHONPATH", root.c_str(), true);
    // Fixes Python's string hashes, and so the order of sets of strings, from run to run.
    environment = g_environ_setenv(environment, "PYTHONHASHSEED", "0", true);
    environment = g_environ_setenv(environment, "QUOFFLES_BAKE_DIR", folder.c_str(), true);
    // -B keeps the source tree clean, and -S keeps scripts to the standard library.
    const char* arguments[] = {python.c_str(), "-B", "-S", script.c_str(), nullptr};

    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, const_cast<char**>(arguments), environment, G_SPAWN_SEARCH_PATH, nullptr,
                      nullptr, nullptr, &complaints, &status, &error)) {
        throw std::runtime_error(error->message);
    }
    // The spawning only fails if the script can't be started. A bad exit status shows up here.
    if (!g_spawn_check_wait_status(status, nullptr)) {
        throw std::runtime_error(fmt::format("the script failed\n{}", g_strchomp(complaints)));
    }
}

/// The folder with what `script` writes.
fs::path OutputOf(const Source& script, const fs::path& root, const std::string& libraries,
                  Workspace& workspace) {
    // The origin keeps scripts with equal text from sharing a folder. The baker itself is not part
    // of the name, so a changed baker doesn't run scripts again.
    const fs::path folder =
        workspace.scripts.Claim(Fingerprint(script.origin + libraries + ReadFile(script.file)));
    if (fs::exists(folder)) return folder;

    // The script writes into a draft that gets its final name only after success. A run that fails
    // or is cut off thus leaves no folder that would pass for finished, and its draft is removed
    // next time.
    const fs::path draft = folder.string() + ".draft";
    fs::remove_all(draft);
    fs::create_directory(draft);
    RunScript(workspace.python, root, script.file, draft);
    if (fs::is_empty(draft)) {
        throw std::runtime_error("the script wrote nothing (a library's name begins with an underscore)");
    }
    fs::rename(draft, folder);
    ++workspace.redone.scripts;
    return folder;
}

}  // namespace

std::vector<Source> CollectSources(const fs::path& root, const std::string& extension, Workspace& workspace) {
    std::vector<Source> sources;
    std::vector<Source> scripts;
    std::string libraries;
    for (const fs::path& file : FilesBelow(root)) {
        const Source source = Describe(root, file);
        const bool isPython = file.extension() == ".py";
        if (!isPython && file.extension() != extension) continue;

        // Comes before the check for a sub-folder, so a library may lie directly in the root.
        // Files with `extension` count as libraries here too, and are not baked.
        if (source.group == "kit" || source.name.starts_with('_')) {
            libraries += source.origin + Fingerprint(ReadFile(file));
        } else if (source.group.empty()) {
            throw std::runtime_error(source.origin + ": a source belongs in a sub-folder");
        } else {
            (isPython ? scripts : sources).push_back(source);
        }
    }

    std::vector<fs::path> outputs(scripts.size());
    InParallel(scripts.size(), [&](std::size_t i) {
        outputs[i] =
            Blaming(scripts[i].origin, [&] { return OutputOf(scripts[i], root, libraries, workspace); });
    });
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        for (const fs::path& file : FilesBelow(outputs[i])) {
            if (file.extension() != extension) continue;
            const std::string name = file.stem();
            // The group is that of the script, wherever in its output the file lies.
            sources.push_back(
                {name, scripts[i].group, fmt::format("{} ({})", scripts[i].origin, name), file});
        }
    }
    std::ranges::sort(sources, {}, &Source::origin);
    return sources;
}

// Sources in different sub-folders can clash: with addresses of group and name, `ui/click.wav` and
// `ui/soft/click.wav` are both `ui/click`.
void CheckNames(const std::vector<Source>& sources, std::string (*addressOf)(const Source&)) {
    std::map<std::string, const Source*> taken;
    for (const Source& source : sources) {
        if (source.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
            throw std::runtime_error(source.origin + ": a name is made of a-z, 0-9 and _");
        }
        // `emplace` keeps the earlier entry, so the message can name both sources.
        if (const auto [entry, isNew] = taken.emplace(addressOf(source), &source); !isNew) {
            throw std::runtime_error(fmt::format("{}: the name \"{}\" is taken by {}", source.origin,
                                                 entry->first, entry->second->origin));
        }
    }
}

}  // namespace quoffles::baker
