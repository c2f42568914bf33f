#pragma once

#include <QString>

namespace trovik {

class TFormLoadDict;

/// Shows the modal "Dictionary" dialog naming `path` and the download address, at most
/// once per run (LoadFailurePending). Returns when it has closed.
void ShowLoadFailure(const QString& path);
/// True until the dialog has been shown once.
bool LoadFailurePending();

/// The dialog ShowLoadFailure is showing, while it is open; else null.
TFormLoadDict* FormLoadDict();

}  // namespace trovik
