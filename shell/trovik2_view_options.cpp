// The keyboard commands and the view options they switch: font enlargement, the colour
// scheme and clipboard mode.
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "main_settings.h"
#include "qt_text.h"
#include "result_list.h"
#include "trovik2.h"
#include "version.h"
#include "wrapping.h"

namespace trovik {

void TTrovik2::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if (key == kKeyEscape) close();  // the key still goes on
  if (key == kKeyF7) EditSeek->setFocus();
  // The help file as the context menu's Help opens it: a failure names the file.
  if (key == kKeyF1) Help1Click();
  if (!shift.testFlag(Qt::ControlModifier)) return;

  SizeInc_ = 0;
  const int d = WrapSub(listFontSize_, BaseFontSize_);
  // The main keyboard's plus (or "=") and minus zoom as the keypad's do.
  if ((key == kKeypadPlus || (zoomKeys_ && key == kMainPlus)) && d < main_settings::kEnlargement.max) {
    key = kNoKey;
    SizeInc_ += 1;
  }
  if ((key == kKeypadMinus || (zoomKeys_ && key == kMainMinus)) && d > main_settings::kEnlargement.min) {
    key = kNoKey;
    SizeInc_ -= 1;
  }
  if (key == kKeyB) {
    DarkBg_ = DarkBg_ == 0 ? 1 : 0;
    ApplyColorScheme();
    StringGrid1->repaint();
    EditSeek->repaint();
    RxRichEdit1->repaint();
    RxRichEdit2->repaint();
  }
  if (key == kKeypadStar) {
    ClipBrd_ = ClipBrd_ == 0 ? 1 : 0;
    UpdateCaption();
    if (ClipBrd_ != 0) EditSeekEnter();
    key = kNoKey;
  }
  if (key == kKeyS && speaks_) {
    SpeakClick();
    key = kNoKey;
  }
  ApplySizeIncrement();
}

void TTrovik2::ApplySizeIncrement() {
  if (SizeInc_ == 0) return;
  listFontSize_ = WrapAdd(listFontSize_, SizeInc_);
  StringGrid1->setFont(DesignFont("Verdana", listFontSize_, false));
  articleFontSize_ = WrapAdd(articleFontSize_, SizeInc_);
  RxRichEdit1->setFont(DesignFont("MS Sans Serif", articleFontSize_, kArticlePaneStyle.bold));
  headFontSize_ = WrapAdd(headFontSize_, SizeInc_);
  RxRichEdit2->setFont(DesignFont("Arial", headFontSize_, kHeadPaneStyle.bold));
  engine_.SetPaneStyle(Pane::Head, {headFontSize_, kHeadPaneStyle.bold});
  engine_.SetPaneStyle(Pane::Article, {articleFontSize_, kArticlePaneStyle.bold});
  RedrawEntry();

  SetPanel3Height(WrapAdd(panel3Height_, SizeInc_));

  // The search box's height follows its font, from its designed 22 pixels.
  const int designHint = EditSeek->sizeHint().height();
  editFontSize_ = WrapAdd(editFontSize_, SizeInc_);
  EditSeek->setFont(DesignFont("Verdana", editFontSize_, false));
  EditSeek->resize(EditSeek->width(), std::max(1, EditSeek->height() + EditSeek->sizeHint().height() - designHint));
  for (QWidget* control : {static_cast<QWidget*>(EditSeek), static_cast<QWidget*>(Button2),
                           static_cast<QWidget*>(Button3)})
    control->move(control->x(), WrapSub(panel3Height_, control->height()) / 2);

  const int d = WrapSub(listFontSize_, BaseFontSize_);
  StringGrid1->SetRowHeight(main_settings::kRowPixels.Clamp(WrapAdd(BaseRowHeight_, WrapMul(2, d) / 3)));
}

void TTrovik2::ApplyColorScheme() {
  const ColorScheme colors = DarkBg_ != 0 ? ColorScheme::Dark() : ColorScheme::Light();
  const bool changed = colors != engine_.Colors();
  engine_.SetColorScheme(colors);
  const QColor text = ToQColor(colors.TextColor), back = ToQColor(colors.BackColor);
  const auto paint = [&](QWidget* control, bool withText) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    if (withText) {
      palette.setColor(QPalette::Text, text);
      palette.setColor(QPalette::WindowText, text);
    }
    control->setPalette(palette);
  };
  paint(StringGrid1, true);
  for (QWidget* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6}) paint(panel, false);
  paint(this, false);
  paint(EditSeek, true);
  paint(RxRichEdit1, true);
  paint(RxRichEdit2, true);
  // The shown entry's own colours follow at once: text of the old scheme on the new
  // background would be unreadable.
  if (changed) RedrawEntry();
}

void TTrovik2::RedrawEntry() {
  // Written anew, the panes would show their tops: the reader keeps his place.
  const auto place = [](const QTextEdit* pane) {
    const QScrollBar* bar = pane->verticalScrollBar();
    return bar->maximum() > 0 ? static_cast<double>(bar->value()) / bar->maximum() : 0.0;
  };
  const double head = place(RxRichEdit2), article = place(RxRichEdit1);
  engine_.RedrawEntry();
  for (const auto& [pane, at] : {std::pair{RxRichEdit2, head}, std::pair{RxRichEdit1, article}}) {
    QScrollBar* bar = pane->verticalScrollBar();
    bar->setValue(static_cast<int>(at * bar->maximum() + 0.5));
  }
}

void TTrovik2::UpdateCaption() {
  const QString caption = QStringLiteral("Trovik ") + QLatin1String(kVersion);
  setWindowTitle(ClipBrd_ != 0 ? caption + QStringLiteral(" (clipboard)") : caption);
}

}  // namespace trovik
