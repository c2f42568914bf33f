// The settings file: the window's geometry and the three view options, read at the first
// activation and written at every close.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "ini_file.h"
#include "qt_text.h"
#include "result_list.h"
#include "trovik2.h"
#include "wrapping.h"

namespace trovik {
namespace {

constexpr const char* kSection = "MAIN";
// Our additions, each with a switch of its own; read only, so the file stays as written.
constexpr const char* kDesktopSection = "Desktop";

}  // namespace

void TTrovik2::LoadSettings() {
  SizeInc_ = 0;
  ClipBrd_ = 1;
  BaseFontSize_ = ListFontSize_;
  BaseRowHeight_ = StringGrid1->RowHeight();
  const IniFile ini = IniFile::Load(options_.settingsPath.toStdString());

  // Each value is applied before the next is read: every size change runs the resize rule
  // with the panels as they are at that moment.
  move(ReadIntSetting(ini, kSection, "Left", x()), y());
  move(x(), ReadIntSetting(ini, kSection, "Top", y()));
  resize(ReadIntSetting(ini, kSection, "Width", width()), height());
  resize(width(), ReadIntSetting(ini, kSection, "Height", height()));
  SetPanel5Height(ReadIntSetting(ini, kSection, "PanelHeight", Panel5Height_));
  SetPanel1Width(ReadIntSetting(ini, kSection, "PanelWidth", Panel1Width_));
  SizeInc_ = ReadIntSetting(ini, kSection, "SizeInc", 0);
  ClipBrd_ = ReadIntSetting(ini, kSection, "ClipBrd", 1);
  DarkBg_ = ReadIntSetting(ini, kSection, "DarkBg", 0);
  settingsLoaded_ = true;
  zoomKeys_ = ReadIntSetting(ini, kDesktopSection, "ZoomKeys", 1) != 0;
  speaks_ = ReadIntSetting(ini, kDesktopSection, "Speech", 1) != 0;
  Speak->setVisible(speaks_);
  sepSpeak->setVisible(speaks_);
  UpdateCaption();
  ApplySizeIncrement();
}

void TTrovik2::SaveSettings() {
  // An installed program keeps it in the user's config folder, which may not exist yet.
  QDir().mkpath(QFileInfo(options_.settingsPath).absolutePath());
  const std::string path = options_.settingsPath.toStdString();
  // Read afresh, so that whatever else the file holds now survives the save.
  IniFile ini = IniFile::Load(path);
  const auto write = [&](const char* key, int value) { ini.Write(kSection, key, std::to_string(value)); };
  write("Left", x());
  write("Top", y());
  write("Width", width());
  write("Height", height());
  write("PanelHeight", Panel5Height_);
  write("PanelWidth", Panel1Width_);
  SizeInc_ = WrapSub(ListFontSize_, BaseFontSize_);
  write("SizeInc", SizeInc_);
  write("ClipBrd", ClipBrd_);
  write("DarkBg", DarkBg_);
  ini.Save(path);
}

}  // namespace trovik
