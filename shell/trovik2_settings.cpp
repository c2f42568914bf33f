// The settings file: the window's geometry and the three view options, read at the first
// activation and written at every close; the rescue's switch in a section of its own.
#include <QAction>

#include <filesystem>
#include <system_error>

#include "desktop_settings.h"
#include "ini_file.h"
#include "main_settings.h"
#include "qt_text.h"
#include "rescue_settings.h"
#include "result_list.h"
#include "trovik2.h"
#include "wrapping.h"

namespace trovik {

using namespace main_settings;

void TTrovik2::LoadSettings() {
  SizeInc_ = *kSizeInc.fixedDefault;
  ClipBrd_ = *kClipBrd.fixedDefault;
  BaseFontSize_ = listFontSize_;
  BaseRowHeight_ = StringGrid1->RowHeight();
  const IniFile ini = IniFile::Load(options_.places.settingsFile.string());
  const auto read = [&](const SettingKey& key, int current) { return ReadSetting(ini, kSection, key, current); };

  // Each value is applied before the next is read: every size change runs the resize rule
  // with the panels as they are at that moment.
  move(read(kLeft, x()), y());
  move(x(), read(kTop, y()));
  resize(read(kWidth, width()), height());
  resize(width(), read(kHeight, height()));
  SetPanel5Height(read(kPanelHeight, panel5Height_));
  SetPanel1Width(read(kPanelWidth, panel1Width_));
  SizeInc_ = read(kSizeInc, SizeInc_);
  ClipBrd_ = read(kClipBrd, ClipBrd_);
  DarkBg_ = read(kDarkBg, DarkBg_);
  engine_.SetRescue(ReadSetting(ini, rescue_settings::kSection, rescue_settings::kEnabled) != 0);
  settingsLoaded_ = true;
  zoomKeys_ = ReadSetting(ini, desktop_settings::kSection, desktop_settings::kZoomKeys) != 0;
  speaks_ = ReadSetting(ini, desktop_settings::kSection, desktop_settings::kSpeech) != 0;
  Speak->setVisible(speaks_);
  sepSpeak->setVisible(speaks_);
  UpdateCaption();
  ApplySizeIncrement();
}

void TTrovik2::SaveSettings() {
  // An installed program keeps it in the user's config folder, which may not exist yet.
  std::error_code ec;  // a folder that cannot be made fails the save below, with its message
  std::filesystem::create_directories(options_.places.settingsFile.parent_path(), ec);
  const std::string path = options_.places.settingsFile.string();
  // Read afresh, so that whatever else the file holds now survives the save.
  IniFile ini = IniFile::Load(path);
  const auto write = [&](const SettingKey& key, int value) { WriteSetting(ini, kSection, key, value); };
  write(kLeft, x());
  write(kTop, y());
  write(kWidth, width());
  write(kHeight, height());
  write(kPanelHeight, panel5Height_);
  write(kPanelWidth, panel1Width_);
  SizeInc_ = WrapSub(listFontSize_, BaseFontSize_);
  write(kSizeInc, SizeInc_);
  write(kClipBrd, ClipBrd_);
  write(kDarkBg, DarkBg_);
  // Left out while it holds its default and no file has it yet, so a first save still
  // writes exactly the nine keys of "MAIN".
  const SettingKey& rescue = rescue_settings::kEnabled;
  const int rescueOn = engine_.RescueOn() ? 1 : 0;
  if (rescueOn != *rescue.fixedDefault || !ini.Read(rescue_settings::kSection.name, rescue.name).empty())
    WriteSetting(ini, rescue_settings::kSection, rescue, rescueOn);
  ini.Save(path);
}

}  // namespace trovik
