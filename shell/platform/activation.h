#pragma once

class QWidget;

namespace trovik {

/// Gives the activation back to `window` after a window of ours that took it (the busy
/// notice, the load-failure dialog) has gone, and returns once it is active again, so
/// that its activation handler sees the return while the caller still runs. Waits at
/// most a short while and handles no user input meanwhile. Null or hidden: nothing.
void ReturnActivation(QWidget* window);

}  // namespace trovik
