// terrivox: the command-line face of the generator.
#include <iostream>
#include <string>

#include "cli/Commands.h"

// Sets up the commands, parses and returns the exit status. The chosen command runs inside parse,
// through its callback, and leaves its result in status.
int main(int argc, char** argv) {
    CLI::App app{
        "Terrivox32: a random map generator for WarCraft II.\n"
        "Generates .pud maps from .vxp settings, reproducibly by seed."};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("terrivox ") + TERRIVOX_VERSION,
                         "Print the program's name and version and exit");
    int status = 0;
    terrivox::cli::AddConfigCommand(app, status);
    terrivox::cli::AddGenerateCommand(app, status);
    terrivox::cli::AddInfoCommand(app, status);
    terrivox::cli::AddRenderCommand(app, status);
    try {
        // Help and version requests are also ParseErrors in CLI11, so they are caught first;
        // otherwise asking for help would end with 2, the status of a bad command line.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    return status;
}
