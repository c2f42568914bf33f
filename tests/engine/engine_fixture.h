/*
 * Shared fixture for the engine tests: an Engine wired to a RecordingEvents that counts or records
 * each callback. The tests are written in UTF-8 and the engine works in CP1251, so the helpers
 * convert both ways. Load joins lines with CRLF into one dictionary, Type sets the search box, and
 * Listed, Box and History read the results back as UTF-8.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cp1251.h"
#include "engine.h"

namespace trovik {

/// Records what the engine asks of its window.
struct RecordingEvents : EngineEvents {
  int beeps = 0, focusSearchBox = 0, restores = 0, listChanges = 0;
  // One entry per call, in call order, so a test can compare the whole sequence of shown and
  // hidden states.
  std::vector<bool> blinks;
  void Beep() override { ++beeps; }
  void FocusSearchBox() override { ++focusSearchBox; }
  void RestoreWindowSize() override { ++restores; }
  void SetOrderedButtonVisible(bool visible) override { blinks.push_back(visible); }
  void ListChanged() override { ++listChanges; }
};

/// An engine over a dictionary written as UTF-8 lines.
class EngineTest : public ::testing::Test {
 protected:
  RecordingEvents events;
  // Declared after events, so the pointer it gets refers to a member that is already constructed.
  Engine engine{&events};

  void Load(std::initializer_list<const char*> utf8Lines) {
    std::string text;
    for (const char* line : utf8Lines) text += Utf8ToCp1251(line) + "\r\n";
    engine.SetDictionary(Dictionary::FromBytes(text));
  }
  void Type(const char* utf8) { engine.SetSearchText(Utf8ToCp1251(utf8)); }

  /// The list as UTF-8 rows; an emptied list gives {}.
  std::vector<std::string> Listed() const {
    std::vector<std::string> rows;
    // Counts ResultLines rather than RowCount, so a search with no hits gives {} even though
    // RowCount still reports one empty row.
    for (std::size_t r = 0; r < engine.ResultLines().size(); ++r)
      rows.push_back(Cp1251ToUtf8(engine.RowText(static_cast<int>(r))));
    return rows;
  }
  std::string Box() const { return Cp1251ToUtf8(engine.SearchText()); }
  std::vector<std::string> History() const {
    std::vector<std::string> h;
    for (const auto& item : engine.History()) h.push_back(Cp1251ToUtf8(item));
    return h;
  }
};

using Rows = std::vector<std::string>;

}  // namespace trovik
