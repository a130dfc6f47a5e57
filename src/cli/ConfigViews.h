// The reading side of `terrivox config`: show a settings file's fields, as text or JSON, and
// compare two files field by field.
#pragma once

#include <string>
#include <vector>

namespace terrivox::cli {

// Prints the named fields of the file (every field when names is empty): "Name = value", one
// array element a line, the caption beside a named code. Returns the exit status: 0 shown,
// 1 the file could not be read, 2 a name that is not a field.
int ShowConfig(const std::string& file, const std::vector<std::string>& names, bool json);

// Prints the fields whose values differ, "Name: A's value -> B's value". Returns 0 when the
// files hold the same bytes, 1 when they differ, 2 when one cannot be read.
int DiffConfigs(const std::string& first, const std::string& second);

}  // namespace terrivox::cli
