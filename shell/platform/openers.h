#pragma once

#include <QString>

class QWidget;

namespace trovik {

/// Where the user learns how to get the dictionary file: the help file, whose first
/// section is "Getting the dictionary". It works offline; DownloadUrl() resolves it
/// against the program's data folder.
extern const char* const DownloadAddress;

/// DownloadAddress as the address the dialog shows and opens.
/// Example: "file:///usr/local/share/trovik/trovik.txt" for a program in /usr/local/bin.
QString DownloadUrl();

/// Opens an address in the desktop's web browser, the address as one argument. No browser:
/// nothing happens and nothing is shown.
void OpenWithBrowser(const QString& address);

/// Opens a file with its associated application; when the file is missing or nothing can
/// open it, shows the modal "Error" box "Assign an application to open files like this:"
/// followed by a line break and the path.
void OpenDocument(QWidget* owner, const QString& path);

/// The help file, "trovik.txt" in the program's data folder (beside the executable, or
/// share/trovik/ when installed).
QString HelpFilePath();

}  // namespace trovik
