/*
 * Builds the candidate folders from the program's folder and two environment variables, then lists
 * the configuration files to try. A configuration folder that cannot be worked out stays an empty
 * string, and StartupConfigPaths passes over it.
 */
#include "settings/ConfigPlaces.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "settings/ConfigFile.h"

namespace fs = std::filesystem;

namespace terrivox {
namespace {

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

TConfigPlaces ConfigPlacesFor(const std::string& programFolder) {
    TConfigPlaces places;
    places.ProgramFolder = WithSlash(programFolder);
    const std::string home = Environment("HOME");
    if (!home.empty() && home.front() == '/') places.HomeFolder = WithSlash(home);
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/')
        config = places.HomeFolder.empty() ? "" : places.HomeFolder + ".config";
    if (!config.empty()) places.ConfigFolder = WithSlash(config) + "terrivox32/";
    // The first parent_path only drops the closing slash, the second drops the last folder:
    // "/usr/bin/" becomes "/usr/bin", then "/usr", giving "/usr/share/terrivox32/Default.vxp".
    const fs::path prefix = fs::path(places.ProgramFolder).parent_path().parent_path();
    places.InstalledDefault =
        (prefix / "share" / "terrivox32" / kDefaultConfigName).lexically_normal().string();
    return places;
}

std::vector<std::string> StartupConfigPaths(const TConfigPlaces& places) {
    std::vector<std::string> paths{places.ProgramFolder + kDefaultConfigName};
    if (!places.ConfigFolder.empty()) paths.push_back(places.ConfigFolder + kDefaultConfigName);
    if (!places.InstalledDefault.empty()) paths.push_back(places.InstalledDefault);
    return paths;
}

bool FolderWritable(const std::string& folder) {
    std::error_code ec;
    const std::string f = folder.empty() ? "." : folder;
    // Making a file takes both write and search permission on the folder. AT_EACCESS checks the
    // effective user, the one a later open is judged by; plain access checks the real one.
    return fs::is_directory(f, ec) &&
           ::faccessat(AT_FDCWD, f.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace terrivox
