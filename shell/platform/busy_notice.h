#pragma once

class QString;
class QWidget;

namespace trovik {

class TFormMess;

/// Shows the "Working. Don't disturb." notice, centred over the active or largest window
/// (`owner`, the main window, first; CenterOverLargestForm), and returns only after it is
/// drawn on screen. A notice already shown is replaced.
void ShowBusyNotice(const QWidget* owner);
/// Puts another text into the notice shown (what a longer job is doing, how far it is)
/// and draws it at once; nothing without a notice.
///
///     SetBusyNoticeText("Building the dictionary (first start only): 40%");
void SetBusyNoticeText(const QString& text);
/// Destroys the notice if there is one; harmless otherwise.
void CloseBusyNotice();
/// True while a notice made by ShowBusyNotice exists (shown or hidden by a click or key).
bool BusyShown();

/// The notice ShowBusyNotice made, while BusyShown(); else null.
TFormMess* FormMess();

/// A designed size scaled by 10/13 as the notice does it: truncated, and one less when the
/// size is a multiple of 13. Examples: 293 -> 225, 136 -> 104, 169 -> 129.
int BusyNoticeScale(int size);

/// The notice's font size in points for a message of `length` characters:
/// min(14, min(20, 500 / (2 * length + 1) + 8)). Example: 23 -> 14.
int BusyNoticeFontSize(int length);

}  // namespace trovik
