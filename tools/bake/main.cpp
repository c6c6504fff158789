/*
 * Bakes all sources into the package, or with --contact-sheet draws one folder of baked pictures
 * into a single image and bakes nothing. Failures are printed to stderr and give exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/Baker.h"
#include "bake/Canvas.h"
#include "engine/io/Files.h"

namespace {

int bakeAll(const std::filesystem::path& content, const std::filesystem::path& package) {
    bake::Sources sources(content);
    const bake::BakeReport report = bake::runJobs(bake::allJobs(sources), package);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    // Stays silent if nothing had to be made.
    if (report.made > 0) fmt::print("baked {}, {} up to date\n", report.made, report.upToDate);
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = "content", package = engine::defaultPackageFolder(), sheetOf,
                          sheetFile = "sheet.png";
    CLI::App cli("Bakes the content sources into the files that the game reads.");
    cli.add_option("--content", content, "The folder of the sources")->check(CLI::ExistingDirectory);
    cli.add_option("--package", package, "The folder that gets res/");
    cli.add_option("--contact-sheet", sheetOf,
                   "Bake nothing, but draw the pictures of this folder of res/ side by side");
    cli.add_option("--to", sheetFile, "The contact sheet's file");
    // Returns from main by itself, for wrong arguments as well as for --help.
    CLI11_PARSE(cli, argc, argv);

    try {
        if (sheetOf.empty()) return bakeAll(content, package);
        // Joining paths lets an absolute --contact-sheet folder replace the package and res/ in
        // front of it.
        if (engine::writeFileAtomically(sheetFile, bake::contactSheet(package / "res" / sheetOf, sheetFile.string())))
            return 0;
        // Goes on to the return of 1 below, as the handler does.
        fmt::print(stderr, "cannot write {}\n", sheetFile.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
