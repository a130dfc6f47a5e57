// What a generation run needs from whoever drives it: the desktop window, the command line and
// the tests each implement this. The run never reads preferences itself; the driver passes the
// two switches in.
#pragma once

#include <string>

namespace terrivox {

enum class TUnplacedAnswer { Abort, Retry, Ignore };

class TRunDriver {
public:
    virtual ~TRunDriver() = default;
    // Progress bar value, 0..100.
    virtual void SetProgress(int value) = 0;
    // Status line caption.
    virtual void SetCaption(const std::string& caption) = 0;
    // "Unable to Place all Players, make map anyway?" with Abort, Retry and Ignore.
    virtual TUnplacedAnswer AskUnplacedPlayers(const std::string& text) = 0;
    // Information box with OK ("Done Creating MapFile").
    virtual void ShowInformation(const std::string& text) = 0;
    // The Preferences switches "Show Warnings" and "Compensate for Unplaced Units".
    virtual bool ShowWarnings() const = 0;
    virtual bool Compensate() const = 0;
};

}  // namespace terrivox
