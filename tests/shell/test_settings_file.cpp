// The INI reader/writer and the integer rule of settings.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ini_file.h"
#include "main_settings.h"

using namespace trovik;

class TestSettingsFile : public QObject {
  Q_OBJECT
 private slots:
  void readsNamesWithoutRegardToCase() {
    const IniFile ini = IniFile::Parse("; note\n[Other]\nLeft=1\n[ main ]\n  lEFT =  42 \nTop=\n");
    QCOMPARE(ini.Read("MAIN", "Left"), std::string("42"));
    QCOMPARE(ini.Read("main", "TOP"), std::string());
    QCOMPARE(ini.Read("MAIN", "Width"), std::string());
    QCOMPARE(ini.Read("Missing", "Left"), std::string());
  }

  void writesInPlaceAndKeepsEveryOtherLine() {
    IniFile ini = IniFile::Parse("[main]\nleft=1\n; keep me\n\n[Other]\nx=y\n");
    ini.Write("MAIN", "Left", "5");
    ini.Write("MAIN", "Top", "7");  // after the section's last line, before the blank one
    ini.Write("Extra", "A", "-1");
    QCOMPARE(ini.Text(), std::string("[main]\nleft=5\n; keep me\nTop=7\n\n[Other]\nx=y\n\n[Extra]\nA=-1\n"));
  }

  // The keys of "MAIN" in their order, each written as plain decimal, make the sample file
  // a first save writes.
  void createsTheFileInTheSampleOrder() {
    const int values[] = {521, 126, 422, 307, 50, 208, 0, 1, 0};
    QCOMPARE(main_settings::kSection.keys.size(), std::size(values));
    IniFile ini;
    for (std::size_t i = 0; i < std::size(values); ++i)
      WriteSetting(ini, main_settings::kSection, main_settings::kSection.keys[i], values[i]);
    QCOMPARE(ini.Text(), std::string("[MAIN]\nLeft=521\nTop=126\nWidth=422\nHeight=307\nPanelHeight=50\n"
                                     "PanelWidth=208\nSizeInc=0\nClipBrd=1\nDarkBg=0\n"));
    WriteSetting(ini, main_settings::kSection, main_settings::kSizeInc, -12);
    QCOMPARE(ini.Read("MAIN", "SizeInc"), std::string("-12"));
  }

  // A missing or empty key gives its fixed default, else the current value; a value of
  // letters only is 0, not the default.
  void readsEachKeyWithItsDefault_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("expected");  // Left (current 521), ClipBrd, DarkBg
    QTest::newRow("no file") << "" << QList<int>{521, 1, 0};
    QTest::newRow("empty values") << "[main]\nleft=\nClipBrd=\n" << QList<int>{521, 1, 0};
    QTest::newRow("letters") << "[MAIN]\nLeft=x\nClipBrd=off\nDarkBg=7\n" << QList<int>{0, 0, 7};
  }
  void readsEachKeyWithItsDefault() {
    QFETCH(QString, file);
    QFETCH(QList<int>, expected);
    using namespace main_settings;
    const IniFile ini = IniFile::Parse(file.toStdString());
    // The current value counts only for a key without a fixed default.
    QCOMPARE((QList<int>{ReadSetting(ini, kSection, kLeft, 521), ReadSetting(ini, kSection, kClipBrd, 0),
                         ReadSetting(ini, kSection, kDarkBg, 5)}),
             expected);
  }

  void keepsEveryLineEnd() {
    IniFile ini = IniFile::Parse("[MAIN]\r\nLeft=1\r\n");
    ini.Write("MAIN", "Top", "2");
    QCOMPARE(ini.Text(), std::string("[MAIN]\r\nLeft=1\r\nTop=2\r\n"));

    // Lines of another ending keep theirs; added lines take the first line's.
    IniFile mixed = IniFile::Parse("[MAIN]\nLeft=1\r\n; note\r\n\n[B]\r\r\nx=1");
    mixed.Write("MAIN", "Left", "5");
    mixed.Write("MAIN", "Top", "2");
    QCOMPARE(mixed.Text(), std::string("[MAIN]\nLeft=5\r\n; note\r\nTop=2\n\n[B]\r\r\nx=1\n"));
    QCOMPARE(IniFile::Parse("[MAIN]\r\nLeft=1").Text(), std::string("[MAIN]\r\nLeft=1\r\n"));
  }

  void readsTheLeadingInteger_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("letters after") << "12abc" << 12;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("letters only") << "abc" << 0;
    QTest::newRow("empty gives default") << "" << 99;
    QTest::newRow("wraps at 32 bits") << "4294967297" << 1;
  }
  void readsTheLeadingInteger() {
    QFETCH(QString, value);
    QFETCH(int, expected);
    const IniFile ini = IniFile::Parse("[MAIN]\nKey=" + value.toStdString() + "\n");
    QCOMPARE(ReadIntSetting(ini, "MAIN", "Key", 99), expected);
    QCOMPARE(ReadIntSetting(ini, "MAIN", "Missing", 99), 99);
  }

  void savesWholeFilesAndReportsUnwritableOnes() {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/trovik.ini").toStdString();
    IniFile ini = IniFile::Load(path);  // missing: empty
    ini.Write("MAIN", "Left", "3");
    ini.Save(path);
    QCOMPARE(IniFile::Load(path).Read("MAIN", "Left"), std::string("3"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"trovik.ini"});  // no temporary left

    QVERIFY(QDir(dir.path()).mkdir("taken.ini"));
    const std::string folder = (dir.path() + "/taken.ini").toStdString();
    try {
      ini.Save(folder);
      QFAIL("a folder was written as a file");
    } catch (const SettingsWriteError& error) {
      QCOMPARE(QString(error.what()), "Unable to write to " + QString::fromStdString(folder));
    }
    QVERIFY_THROWS_EXCEPTION(SettingsWriteError, ini.Save((dir.path() + "/no/such/trovik.ini").toStdString()));
  }
};

QTEST_APPLESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
