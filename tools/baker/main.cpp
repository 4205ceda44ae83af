/*
 * Runs one bake from the command line. main fills Options, and Bake makes the pictures first, as
 * the atlases and clips are built from them; the sounds depend on neither. All the steps share one
 * Workspace, which also counts what had to be redone. Exceptions from any step end up in main,
 * which prints the message to stderr and returns 1.
 */
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "tools/baker/atlas.h"
#include "tools/baker/clips.h"
#include "tools/baker/contact_sheet.h"
#include "tools/baker/records.h"
#include "tools/baker/sound.h"

namespace quoffles::baker {
namespace {

struct Options {
    fs::path sources;
    fs::path output;
    fs::path cache;
    std::string python = "python3";
    SheetOptions sheets;
};

void Bake(const Options& options) {
    const fs::path art = fs::absolute(options.sources / "art");
    const fs::path audio = fs::absolute(options.sources / "audio");
    Workspace workspace(options.output, options.cache, options.python);

    // The atlases point to these pictures, so the vector must stay alive and unchanged until the
    // contact sheets are drawn.
    const std::vector<Picture> pictures = BakePictures(art, workspace);
    const std::vector<Atlas> atlases = BakeAtlases(art, pictures, workspace);
    const std::vector<Sound> sounds = BakeSounds(audio, workspace);
    const std::string clips = BakeClips(art, pictures, workspace);

    // Up to here the earlier catalogue and all that it names are intact, whatever fails.
    WriteFile(options.output / "animations.qlib", clips);
    WriteFile(options.output / "catalogue.json", CatalogueToJson(atlases, sounds, options.output));
    // Has to follow the new catalogue: until that is in place, the earlier one may still name
    // files that this deletes.
    workspace.RemoveLeftovers();

    // The sum is 0, and nothing is printed, when every result was already there.
    if (const auto& redone = workspace.redone;
        redone.scripts + redone.pictures + redone.pages + redone.sounds) {
        fmt::print("Baked {} scripts, {} pictures, {} pages, {} sounds\n", redone.scripts.load(),
                   redone.pictures.load(), redone.pages.load(), redone.sounds.load());
    }
    // The folder is empty unless --sheets was given.
    if (options.sheets.folder.empty()) return;
    for (const Atlas& atlas : atlases) {
        for (const fs::path& file : WriteContactSheets(atlas, options.sheets))
            fmt::print("{}\n", file.string());
    }
}

}  // namespace
}  // namespace quoffles::baker

int main(int argc, char** argv) try {
    quoffles::baker::Options options;
    CLI::App app(
        "Bakes art/ and audio/ into the atlases and sounds that the game loads. See docs/assets.md.");
    app.add_option("--sources", options.sources, "The folder that holds art/ and audio/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "Where the catalogue, atlases/ and sounds/ go")->required();
    app.add_option("--cache", options.cache, "Where work is kept for the next bake")->required();
    app.add_option("--python", options.python, "The program that runs the scripts");
    auto* sheets = app.add_option("--sheets", options.sheets.folder, "Write contact sheets into this folder");
    app.add_option("--only", options.sheets.only, "Show the pictures whose path or name contains this")
        ->needs(sheets);
    app.add_flag("--guides", options.sheets.guides, "Mark borders, outlines and pivots")->needs(sheets);
    // On bad arguments or --help this macro returns from main itself, so Bake does not run.
    CLI11_PARSE(app, argc, argv);
    quoffles::baker::Bake(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
