#include "json_output.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "cp1251.h"

namespace trovik::cli {
namespace {

// Fields keep the order they are added in, so the output reads as documented.
using Json = nlohmann::ordered_json;

std::string ColorText(Color c) {
  if (c == kWindowText) return "windowtext";
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  return buf;
}

// A run; one that shows an explained label also says what the label means.
Json RunJson(const StyledRun& run, int designedSize, std::string_view explain) {
  Json out = {{"text", Cp1251ToUtf8(run.text)},
              {"font", std::string(run.font)},
              {"charset", run.charset},
              {"color", ColorText(run.color)},
              {"bold", run.bold},
              {"italic", run.italic},
              {"size", designedSize}};
  if (!explain.empty()) out["explain"] = Cp1251ToUtf8(explain);
  return out;
}

// `explainer`: the engine whose labels explain the runs (the article's), or none.
Json RunsJson(const std::vector<StyledRun>& runs, const PaneStyle& pane, const Engine* explainer = nullptr) {
  Json out = Json::array();
  for (const StyledRun& run : runs)
    out.push_back(RunJson(run, pane.fontSize, explainer ? explainer->ExplainLabel(run) : std::string_view{}));
  return out;
}

// "via": null for a row the search itself found, else why the rescue added it.
Json RowJson(const Engine& e, std::size_t row) {
  const char* via = RescueKindName(e.RowVia(static_cast<int>(row)));
  return {{"headword", Cp1251ToUtf8(e.RowText(static_cast<int>(row)))},
          {"line", e.ResultLines()[row]},
          {"via", via ? Json(via) : Json(nullptr)}};
}

}  // namespace

std::string ToJson(const Engine& e, int shownRow) {
  Json history = Json::array();
  for (const std::string& item : e.History()) history.push_back(Cp1251ToUtf8(item));
  Json rows = Json::array();
  for (std::size_t i = 0; i < e.ResultLines().size(); ++i) rows.push_back(RowJson(e, i));

  Json out;
  out["query"] = Cp1251ToUtf8(e.SearchText());
  out["key"] = Cp1251ToUtf8(e.LastQuery());
  out["mode"] = static_cast<int>(e.LastQueryMode());
  out["hint"] = Cp1251ToUtf8(e.Hint());
  out["history"] = std::move(history);
  out["rows"] = std::move(rows);
  out["row"] = shownRow < 0 ? Json(nullptr) : Json(shownRow);
  out["head"] = RunsJson(e.PaneRuns(Pane::Head), kHeadPaneStyle);
  out["article"] = RunsJson(e.PaneRuns(Pane::Article), kArticlePaneStyle, &e);
  // Every text is valid UTF-8 (decoded from Windows-1251); replace rather than throw all the same.
  return out.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace trovik::cli
