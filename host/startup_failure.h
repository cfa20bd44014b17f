#pragma once

#include <QString>

namespace rolvane::host {

// Reports a start-up that did not bring the program up: one line on standard error and a message box.
// The box is skipped when ROLVANE_NO_ERROR_DIALOG=1, so unattended runs never wait on it.
// Returns the process exit code, 1.
int reportStartupFailure(const QString& reason);

} // namespace rolvane::host
