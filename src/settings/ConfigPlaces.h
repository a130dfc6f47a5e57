// Where the desktop looks for "Default.vxp" and where it suggests saving: the program's own
// folder (a copy kept beside the program, as a portable install has), the user's configuration
// folder, and the Default.vxp installed with the program.
#pragma once

#include <string>
#include <vector>

namespace terrivox {

struct TConfigPlaces {
    std::string ProgramFolder;     // ends in '/'
    std::string ConfigFolder;      // "$XDG_CONFIG_HOME/terrivox32/"; empty when no home is known
    std::string HomeFolder;        // ends in '/'; empty when not known
    std::string InstalledDefault;  // "PREFIX/share/terrivox32/Default.vxp" for "PREFIX/bin/"
};

// The places for a program in `programFolder`, from the environment: XDG_CONFIG_HOME when it
// is an absolute path (the XDG rule), else HOME/.config.
TConfigPlaces ConfigPlacesFor(const std::string& programFolder);

// The Default.vxp files start-up tries, in order: beside the program, in the configuration
// folder, the installed one.
std::vector<std::string> StartupConfigPaths(const TConfigPlaces& places);

// Whether a new file may be made in the folder.
bool FolderWritable(const std::string& folder);

}  // namespace terrivox
