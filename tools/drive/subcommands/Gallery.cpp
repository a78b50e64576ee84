/*
 * Runs the gallery scripts, once for each shape that a script names, and has them save their
 * pictures in one folder. The scripts are first turned into a list of jobs, which RunInChildren
 * then works through and counts the failures of.
 */
#include <fmt/core.h>

#include <set>

#include "drive/script/Script.h"
#include "drive/subcommands/Subcommand.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

struct Arguments {
    std::string folder;
    std::string only;
    int jobs = 0;
};

// The set gives a fixed order, which a directory iterator does not promise. Canonical paths make
// two links to one script a single entry.
std::set<fs::path> FindScripts(const std::string& only) {
    std::set<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(engine::Resources::ProgramFolder() + "/gallery-scripts"))
        if (file.extension() == ".play" && file.stem().native().find(only) != std::string::npos)
            files.insert(fs::canonical(file));
    return files;
}

/// An empty shape is the script's own size.
Job PlayInShape(const Script& script, std::string shape, const fs::path& folder) {
    PlayOptions options = script.Options();
    options.pictureFolder = folder;
    if (!shape.empty()) {
        options.session.size = ParseSize(shape);
        // The shape goes into file names, so "16:9" becomes the suffix "-16x9". ParseSize has to
        // read it before this change.
        std::ranges::replace(shape, ':', 'x');
        options.pictureSuffix = "-" + shape;
    }
    // Captured by value, because the caller's script is gone by the time the job runs.
    return [script, options] { return script.Play(options); };
}

bool MakeGallery(const Arguments& arguments) {
    std::vector<Job> jobs;
    for (const fs::path& file : FindScripts(arguments.only)) {
        const Script script(file);
        if (script.Shapes().empty()) jobs.push_back(PlayInShape(script, "", arguments.folder));
        for (const std::string& shape : script.Shapes()) jobs.push_back(PlayInShape(script, shape, arguments.folder));
    }
    const int failed = RunInChildren(jobs, arguments.jobs);
    fmt::print("{} runs, of which {} failed; the pictures are in {}\n", jobs.size(), failed, arguments.folder);
    // A filter that matches no script counts as a failure, not as an empty success.
    return failed == 0 && !jobs.empty();
}

const Subcommand kGallery("gallery", "Take a picture of every screen", [](CLI::App& command) -> Job {
    static Arguments arguments;
    command.add_option("folder", arguments.folder, "Where the pictures go")->required();
    command.add_option("--only", arguments.only, "Only the scripts whose name contains this");
    command.add_option("-j,--jobs", arguments.jobs, "Runs at a time; one for each core when not given");
    return [] { return MakeGallery(arguments); };
});

}  // namespace
}  // namespace drive
