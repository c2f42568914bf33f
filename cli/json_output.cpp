#include "json_output.h"

#include <cstdio>

#include "cp1251.h"

namespace trovik::cli {
namespace {

class JsonWriter {
 public:
  std::string& out;

  // A Windows-1251 text as a JSON string.
  void String(std::string_view cp1251) {
    out += '"';
    for (char c : Cp1251ToUtf8(cp1251)) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else if (c == '\n') {
        out += "\\n";
      } else if (u < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", u);
        out += buf;
      } else {
        out += c;
      }
    }
    out += '"';
  }
  void Key(const char* name) {
    out += '"';
    out += name;
    out += "\":";
  }
  void Bool(bool b) { out += b ? "true" : "false"; }
  void Int(long long v) { out += std::to_string(v); }
};

std::string ColorText(Color c) {
  if (c == kWindowText) return "windowtext";
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  return buf;
}

// `explainer`: the engine whose labels explain the runs, or none.
void Runs(JsonWriter& w, const std::vector<StyledRun>& runs, int designedSize, const Engine* explainer = nullptr) {
  w.out += '[';
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const StyledRun& r = runs[i];
    if (i) w.out += ',';
    w.out += '{';
    w.Key("text"), w.String(r.text), w.out += ',';
    w.Key("font"), w.String(r.font), w.out += ',';
    w.Key("charset"), w.Int(r.charset), w.out += ',';
    w.Key("color"), w.String(ColorText(r.color)), w.out += ',';
    w.Key("bold"), w.Bool(r.bold), w.out += ',';
    w.Key("italic"), w.Bool(r.italic), w.out += ',';
    w.Key("size"), w.Int(designedSize);
    if (const std::string_view explain = explainer ? explainer->ExplainLabel(r) : ""; !explain.empty())
      w.out += ',', w.Key("explain"), w.String(explain);
    w.out += '}';
  }
  w.out += ']';
}

}  // namespace

std::string ToJson(const Engine& e, int shownRow) {
  std::string out;
  JsonWriter w{out};
  out += '{';
  w.Key("query"), w.String(e.SearchText()), out += ',';
  w.Key("key"), w.String(e.LastQuery()), out += ',';
  w.Key("mode"), w.Int(e.LastQueryMode()), out += ',';
  w.Key("hint"), w.String(e.Hint()), out += ',';
  w.Key("history"), out += '[';
  for (std::size_t i = 0; i < e.History().size(); ++i) {
    if (i) out += ',';
    w.String(e.History()[i]);
  }
  out += "],";
  w.Key("rows"), out += '[';
  const auto& lines = e.ResultLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += ',';
    out += '{';
    w.Key("headword"), w.String(e.RowText(static_cast<int>(i))), out += ',';
    w.Key("line"), w.Int(lines[i]);
    out += '}';
  }
  out += "],";
  w.Key("row");
  if (shownRow < 0)
    out += "null";
  else
    w.Int(shownRow);
  out += ',';
  w.Key("head"), Runs(w, e.PaneRuns(Pane::Head), 12), out += ',';
  w.Key("article"), Runs(w, e.PaneRuns(Pane::Article), 9, &e);
  out += "}\n";
  return out;
}

}  // namespace trovik::cli
