#pragma once

namespace trovik {

/// Shows the "Working. Don't disturb." notice, centred over the active or largest window,
/// and returns only after it is drawn on screen. A notice already shown is replaced.
void ShowBusyNotice();
/// Destroys the notice if there is one; harmless otherwise.
void CloseBusyNotice();
/// True while a notice made by ShowBusyNotice exists (shown or hidden by a click or key).
bool BusyShown();

}  // namespace trovik
