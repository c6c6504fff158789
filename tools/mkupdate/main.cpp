/*
 * Reads the options of a release from the command line and passes them to makeRelease. It prints a
 * line only when something was written, so an unchanged package ends silently with code 0, while
 * an exception gives a message on stderr and code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/io/Files.h"
#include "mkupdate/Release.h"

int main(int argc, char** argv) {
    mkupdate::ReleaseOptions options{.package = engine::defaultPackageFolder()};

    CLI::App cli("Writes the archives and the update list of a package, and a folder for an update server.");
    cli.option_defaults()->always_capture_default();
    cli.add_option("--package", options.package, "The folder that holds res/")->check(CLI::ExistingDirectory);
    cli.add_option("--to", options.site, "The folder that a web server will serve as update_android/");
    cli.add_option("--bit", options.bit, "The folder under lib/ for the archives");
    cli.add_option("--app-version", options.appVersion, "The native build code that the list belongs to");
    CLI11_PARSE(cli, argc, argv);

    try {
        // publish removes the target before it links, which would delete the source if both
        // folders were one. The comparison sees through different spellings and links, and with an
        // error code a missing or empty site just gives false.
        if (std::error_code absent; equivalent(options.package, options.site, absent)) {
            throw std::invalid_argument("--to must not be the package itself");
        }
        if (mkupdate::makeRelease(options))
            fmt::print("wrote the archives and the list of {}\n", options.package.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "mkupdate: {}\n", error.what());
        return 1;
    }
}
