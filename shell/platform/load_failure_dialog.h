#pragma once

#include <QString>

class QWidget;

namespace trovik {

class TFormLoadDict;

/// Shows the modal "Dictionary" dialog naming `path` and the download address, at most
/// once per run (LoadFailurePending), owned by `owner` (the main window) and centred as
/// CenterOverLargestForm places it. Returns when it has closed. `detail`, the whole reason
/// (every place looked at, the command that builds the file), is the path's tool tip.
void ShowLoadFailure(const QString& path, QWidget* owner, const QString& detail = {});
/// True until the dialog has been shown once.
bool LoadFailurePending();

/// The dialog ShowLoadFailure is showing, while it is open; else null.
TFormLoadDict* FormLoadDict();

}  // namespace trovik
