#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace trovik {

/// The "Dictionary" dialog shown when the dictionary file cannot be loaded: it names the
/// file and the download address. OK, Enter on OK and a click on the address open the
/// address in the browser and close; Esc, Cancel and the close box only close.
class TFormLoadDict : public QDialog {
 public:
  /// The dialog with its texts set; `path` is the file that failed, shown in Label2.
  explicit TFormLoadDict(const QString& path, QWidget* parent = nullptr);

  static constexpr int kClientWidth = 335;
  static constexpr int kClientHeight = 133;

  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonCancel = nullptr;

  void ButtonOKClick();
  void ButtonCancelClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace trovik
