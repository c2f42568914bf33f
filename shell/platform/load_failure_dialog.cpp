/*
 * Shows a modal "Dictionary" dialog that reports a dictionary file that cannot be loaded, giving
 * its path and the download address. The OK button, or a left click on the address, opens that
 * address in the browser and closes the dialog. ShowLoadFailure runs the dialog once per run on
 * the stack and centres it over the owner's windows. While it is open, the dialog can be reached
 * through FormLoadDict, and afterwards activation goes back to the window that had it before. The
 * pending flag and the current pointer are shared between these functions.
 */
#include "load_failure_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "activation.h"
#include "form_load_dict.h"
#include "openers.h"
#include "popup_placement.h"

namespace trovik {

namespace {

// Cleared before the dialog opens, so a second call made while exec's event loop runs, or any
// later call, returns at once.
bool pending = true;
// Guarded so that it reads null once the dialog has been destroyed.
QPointer<TFormLoadDict> current;

QLabel* MakeLabel(QWidget* parent, const char* name, QRect placement, const QString& text) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(placement);
  // A path is shown as it is: never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

// Sets blue text, centred horizontally, for the path and address labels.
void MakeBlue(QLabel* label) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::blue);
  label->setPalette(p);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

}  // namespace

TFormLoadDict::TFormLoadDict(const QString& path, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormLoadDict"));
  setWindowTitle(QStringLiteral("Dictionary"));
  setFixedSize(kClientWidth, kClientHeight);
  move(233, 197);
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Panel2 covers the client area except a 35-pixel strip at the bottom, and Panel1 fills that
  // strip and holds the buttons.
  Panel2->setGeometry(0, 0, kClientWidth, kClientHeight - 35);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(0, kClientHeight - 35, kClientWidth, 35);

  Label1 = MakeLabel(Panel2, "Label1", {24, 16, 297, 13}, QStringLiteral("Cannot load the dictionary file:"));
  Label2 = MakeLabel(Panel2, "Label2", {8, 32, 321, 13}, path);
  MakeBlue(Label2);
  Label3 = MakeLabel(Panel2, "Label3", {24, 56, 289, 13}, QStringLiteral("Please, load and install it from:"));
  Label4 = MakeLabel(Panel2, "Label4", {24, 72, 289, 13}, DownloadUrl());
  MakeBlue(Label4);
  QFont underlined = Label4->font();
  underlined.setUnderline(true);
  Label4->setFont(underlined);
  Label4->setCursor(Qt::PointingHandCursor);
  // The dialog filters the address label's events, which makes the label work as a link (see
  // eventFilter).
  Label4->installEventFilter(this);

  ButtonOK = new QPushButton(QStringLiteral("OK"), Panel1);
  ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
  ButtonOK->setGeometry(168, 5, 76, 25);
  ButtonOK->setDefault(true);
  ButtonCancel = new QPushButton(QStringLiteral("Cancel"), Panel1);
  ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  ButtonCancel->setGeometry(248, 5, 76, 25);
  setTabOrder(ButtonOK, ButtonCancel);
  ButtonOK->setFocus();

  connect(ButtonOK, &QPushButton::clicked, this, &TFormLoadDict::ButtonOKClick);
  connect(ButtonCancel, &QPushButton::clicked, this, &TFormLoadDict::ButtonCancelClick);
}

void TFormLoadDict::ButtonOKClick() {
  // Opens the shown address rather than calling DownloadUrl again, then closes the dialog as
  // accepted.
  OpenWithBrowser(Label4->text());
  accept();
}

void TFormLoadDict::ButtonCancelClick() { reject(); }

bool TFormLoadDict::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label4 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ButtonOKClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowLoadFailure(const QString& path, QWidget* owner, const QString& detail) {
  if (!pending) return;
  pending = false;
  // Guarded so that a window destroyed while the dialog is open gives null rather than a dangling
  // pointer.
  const QPointer<QWidget> activeBefore = QApplication::activeWindow();
  // Owned by the main window, so it stays above that always-on-top window.
  TFormLoadDict dialog(path, owner);
  dialog.Label2->setToolTip(detail);
  current = &dialog;
  // Without an owner no position comes back, and the dialog keeps the position set in its
  // constructor.
  if (const auto at = CenterOverLargestForm(owner, dialog.frameGeometry().size())) dialog.move(*at);
  dialog.exec();
  // Cleared before activation is returned; the dialog itself is destroyed when the function ends.
  current = nullptr;
  ReturnActivation(activeBefore.data());
}

bool LoadFailurePending() { return pending; }

TFormLoadDict* FormLoadDict() { return current.data(); }

}  // namespace trovik
