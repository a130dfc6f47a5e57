// Configuration files (".vxp"): the raw 20000-byte image of the settings record, nothing before
// or after it. Reading takes the first 20000 bytes and changes the record only once all of them
// arrived; writing replaces the target in one step, so a failed save never leaves half a file.
#pragma once

#include <string>

#include "settings/FileError.h"
#include "settings/MapSettings.h"

namespace terrivox {

inline const char* kDefaultConfigName = "Default.vxp";

// Reads the first 20000 bytes of the file into the record. The file is opened for reading only,
// so a read-only file loads. Throws FileError ("Read beyond end of file" for a shorter file);
// on any failure the record is left as it was.
void ReadConfigFile(TMapSettings& settings, const std::string& path);

// Reads a file that holds a configuration and nothing else, exactly 20000 bytes; any other size
// is refused with a FileError whose text names the file: "'big.bin' is not a configuration:
// 1048576 bytes, a configuration has 20000". The record is left as it was on any failure.
void ReadExactConfigFile(TMapSettings& settings, const std::string& path);

// Writes the record's 20000 bytes to the file, replacing an existing one. The bytes go to a
// temporary file in the same folder, which is renamed over the target only once complete; an
// existing target must be writable ("File access denied" otherwise) and keeps its permissions.
// Throws FileError; on any failure the old file is intact and no temporary file is left.
void WriteConfigFile(const TMapSettings& settings, const std::string& path);

// The folder of the running executable, whatever its file name, ending in '/'.
// "./" when the system cannot tell.
std::string ProgramFolder();

struct TStartupLoad {
    std::string Path;       // the "Default.vxp" that was looked for
    bool FromFile = false;  // the record came from that file
    std::string Error;      // the file existed but could not be read in full; empty otherwise
};

// The start-up load: the record is replaced by "Default.vxp" from programFolder (which ends in
// '/') when that file exists and reads in full, and by the first-run defaults otherwise. A file
// that exists but cannot be read is reported in Error, and start-up goes on with the defaults.
TStartupLoad LoadStartupSettings(TMapSettings& settings, const std::string& programFolder);

}  // namespace terrivox
