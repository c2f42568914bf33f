#pragma once
// Stands in for the desktop's URL opener: records what would have been opened.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace trovik::test {

class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  explicit UrlRecorder(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "open");
  }
  ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(scheme_); }

  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }

 private:
  QString scheme_;
};

}  // namespace trovik::test
