// The errors a user should see: a file that cannot be read or written, a record generation
// refuses, a file that is not a valid map. Their text is the message shown. A front end shows
// these (the desktop program in an error box) and treats any other exception as a fault of the
// program.
#pragma once

#include <stdexcept>

namespace terrivox {

class TUserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace terrivox
