#include "busy_notice.h"

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include "activation.h"
#include "form_mess.h"
#include "popup_placement.h"

namespace trovik {

namespace {

constexpr char kMessage[] = "Working. Don't disturb.";

// Colours are designed as 0x00BBGGRR values: red in the low byte.
QColor FromBgr(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                static_cast<int>((bgr >> 16) & 0xFFu));
}

constexpr unsigned kBorderColor = 0xBFFDA8;
constexpr unsigned kDesignLabelColor = 0xE6FFFD;
constexpr unsigned kLabelColor = 0xEEFDFC;

void SetBackground(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QPointer<TFormMess> current;
// The window that was active when the first of a row of notices was shown.
QPointer<QWidget> activeBefore;

}  // namespace

TFormMess::TFormMess()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormMess"));
  SetBackground(this, FromBgr(kBorderColor));
  resize(kDesignWidth, kDesignHeight);
  move(306, -1000);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setTextFormat(Qt::PlainText);
  Label1->setCursor(Qt::PointingHandCursor);
  SetBackground(Label1, FromBgr(kDesignLabelColor));
  QPalette p = Label1->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(p);
  QFont font(QStringLiteral("Arial"), 20);
  font.setStyleHint(QFont::SansSerif);  // the closest installed face when Arial is missing
  Label1->setFont(font);
  Label1->installEventFilter(this);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
  layout->addWidget(Label1);
}

void TFormMess::keyPressEvent(QKeyEvent*) { hide(); }

bool TFormMess::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
    hide();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

int BusyNoticeScale(int size) {
  if (size <= 0) return 0;  // a window has no negative size
  // size * 0.7692307692307692045, truncated: just below 10/13, so a multiple of 13 loses one.
  const auto u = static_cast<std::uint64_t>(size);
  return static_cast<int>(u * 10 / 13 - (u % 13 == 0 ? 1 : 0));
}

int BusyNoticeFontSize(int length) {
  const int v = std::min(20, 500 / (2 * length + 1) + 8);
  return std::min(14, v);
}

void ShowBusyNotice(const QWidget* owner) {
  if (current) {
    delete current.data();
  } else {
    activeBefore = QApplication::activeWindow();
  }
  auto* form = new TFormMess;
  current = form;
  SetBackground(form->Label1, FromBgr(kLabelColor));
  const int n = static_cast<int>(sizeof kMessage - 1);
  form->resize(BusyNoticeScale(form->width()), form->height());
  form->resize(form->width(), BusyNoticeScale(form->height()));
  QFont font = form->Label1->font();
  font.setPointSize(BusyNoticeFontSize(n));
  form->Label1->setFont(font);
  if (const auto at = CenterOverLargestForm(owner, form->size())) form->move(*at);
  form->Label1->setText(QString::fromLatin1(kMessage));
  form->show();
  form->raise();
  // The load that follows blocks the event loop, so the notice must be on screen now:
  // let the window system map and expose it (never the user's input), then paint.
  QElapsedTimer waited;
  waited.start();
  while (!(form->windowHandle() && form->windowHandle()->isExposed()) && waited.elapsed() < 500)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 20);
  form->repaint();
}

void SetBusyNoticeText(const QString& text) {
  if (!current || current->Label1->text() == text) return;
  current->Label1->setText(text);
  current->Label1->repaint();
}

void CloseBusyNotice() {
  if (!current) return;
  delete current.data();
  current = nullptr;
  // Showing the notice took the activation away; its end gives it back.
  ReturnActivation(activeBefore.data());
  activeBefore = nullptr;
}

bool BusyShown() { return !current.isNull(); }

TFormMess* FormMess() { return current.data(); }

}  // namespace trovik
