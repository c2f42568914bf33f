// Window geometry: the minimum size, the remembered normal size and where the focus goes.
#include <QComboBox>

#include "result_list.h"
#include "trovik2.h"
#include "wrapping.h"

namespace trovik {

int TTrovik2::MinWindowWidth() const { return WrapAdd(panel1Width_, 10); }

int TTrovik2::MinWindowHeight() const { return WrapAdd(panel3Height_, 30); }

void TTrovik2::FormResize() {
  const int h = MinWindowHeight(), w = MinWindowWidth();
  if (height() > h && width() > w) {
    NormalHeight_ = height();
    NormalWidth_ = width();
  } else {
    // Each change runs this rule again, from the start.
    if (height() < h) resize(width(), h);
    if (width() < w) resize(w, height());
  }
  EditSeek->setFocus();
}

void TTrovik2::RestoreWindowSize() {
  if (!engine_.ResultLines().empty())
    StringGrid1->setFocus();
  else
    EditSeek->setFocus();
  if (NormalWidth_ < WrapAdd(MinWindowWidth(), 5)) {
    resize(width(), 335);
    resize(430, height());
    return;
  }
  resize(width(), NormalHeight_);
  resize(NormalWidth_, height());  // the height change may have remembered a new width
}

void TTrovik2::FormPaint() { EditSeek->setFocus(); }

void TTrovik2::Splitter2Moved() { StringGrid1->repaint(); }

}  // namespace trovik
