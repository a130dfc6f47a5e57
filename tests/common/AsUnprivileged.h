// Root writes through any permission bits; to see them act, a root test runs the operation as
// the unprivileged "nobody" user for a while (this object's scope); Works() says whether it
// could. Does nothing for other users.
#pragma once

#include <unistd.h>

namespace terrivox::testkit {

class AsUnprivileged {
public:
    AsUnprivileged() {
        if (::geteuid() != 0) return;
        dropped_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
        if (!dropped_) (void)::setegid(0);
    }
    ~AsUnprivileged() {
        if (!dropped_) return;
        (void)::seteuid(0);
        (void)::setegid(0);
    }
    bool Works() const { return ::geteuid() != 0; }

private:
    bool dropped_ = false;
};

}  // namespace terrivox::testkit
