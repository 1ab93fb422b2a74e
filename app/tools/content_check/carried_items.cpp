// The replay gives each key the state of its last step before the stage, so the state of every
// item after stage n is the state of its last step of stages 1 to n, in sheet order.
#include "app/tools/content_check/carried_items.h"

#include <sstream>

#include "app/tools/content_check/sheet_rows.h"
#include "engine/core/text.h"
#include "runtime/data/sheet_text.h"

namespace content_check {

namespace {

// The last stage has no stage start after it that could lose an item, so both the README rows and
// the replay stop at stage 12.
constexpr int kLastStage = 13;

std::string trim(const std::string& text) { return std::string(eng::trim_blanks(text)); }

// The cells of a table line "| a | b | c |".
std::vector<std::string> table_cells(const std::string& line) {
  // The outer bars go first, or the split would start with an empty cell: "| 3 | item_axe | why |"
  // gives "3", "item_axe" and "why". getline yields no cell after a final bar, so "| 3 | item_axe
  // ||" gives two cells, and the size check in meant_losses reports the row.
  std::vector<std::string> cells;
  std::string text = trim(line);
  if (text.starts_with("|")) text.erase(0, 1);
  if (text.ends_with("|")) text.pop_back();
  std::stringstream in(text);
  std::string cell;
  while (std::getline(in, cell, '|')) cells.push_back(trim(cell));
  return cells;
}

}  // namespace

// Reads the README line by line in two states, before and inside the section, and counts all lines
// so that faults and losses carry their true line number.
std::vector<MeantLoss> meant_losses(const Content& content, Faults& out) {
  const std::string file = content.folder + "/README.md";
  std::vector<MeantLoss> losses;
  std::stringstream in(content.readme);
  std::string line;
  int number = 0;
  bool inside = false;
  while (std::getline(in, line)) {
    ++number;
    const std::string text = trim(line);
    if (!inside) {
      // The whole trimmed line must equal the heading. The heading line itself is not taken as a
      // row.
      inside = text == kLostItemsHeading;
      continue;
    }
    // The next heading of any level ends the section, and reading stops there for good.
    if (text.starts_with("#")) break;
    if (!text.starts_with("|")) continue;
    const std::vector<std::string> cells = table_cells(text);
    // Skips the column titles and the "|---|---|---|" line below them, which would otherwise be
    // reported as malformed rows.
    if (cells.size() >= 1 && (cells[0] == "stage" || cells[0].starts_with("---"))) continue;
    const std::optional<int> stage =
        cells.empty() ? std::nullopt : game::parse_whole_number(cells[0]);
    // The order of these tests matters: cells is indexed after its size is known to be 3, and
    // stage is read after it is known to hold a number. A bad row is reported and left out, so it
    // excuses nothing.
    if (cells.size() != 3 || !stage || *stage < 1 || *stage >= kLastStage || cells[1].empty() ||
        cells[2].empty()) {
      out.push_back({file, number, "carried-item",
                     "a row of \"" + std::string(kLostItemsHeading) +
                         "\" is \"| stage 1 to 12 | item | why |\""});
      continue;
    }
    losses.push_back({*stage, cells[1], number});
  }
  return losses;
}

// Replays the PROGRESS steps stage by stage, reports the items left carried and then the README
// rows that matched none. Malformed README rows enter the same fault list through meant_losses.
void check_carried_items(const Content& content, const Tables& tables, Faults& out) {
  const std::string file = sheet_file(content, "PROGRESS");
  std::vector<MeantLoss> meant = meant_losses(content, out);
  std::set<std::pair<int, std::string>> excused;
  for (const MeantLoss& loss : meant) excused.insert({loss.stage, loss.item});
  std::set<std::pair<int, std::string>> used;

  struct Last {
    std::string state;
    int line = 0;
    int stage = 0;
  };
  // Kept across the stages and not reset, so an item that a stage doesn't touch keeps its older
  // state and the stage that wrote it.
  std::map<std::string, Last> states;
  const std::vector<Row> rows = view_rows(content.sheets.at("PROGRESS"));
  for (int stage = 1; stage < kLastStage; ++stage) {
    for (const Row& row : rows) {
      if (row.line == 1) continue;
      // A later row of the same stage overwrites an earlier one, so an item made "AVAILABLE" and
      // then changed within stage 3 ends the stage with the later state. A row without a whole
      // number in column 6 belongs to no stage.
      if (game::parse_whole_number(row.cell(6)) == stage)
        states[row.cell(0)] = {row.cell(1), row.line, stage};
    }
    // An item given in stage 3 and left alone in stage 4 is reported for stage 3 alone, because
    // last.stage is still 3 when stage 4 is looked at. A new "AVAILABLE" step in stage 5 would
    // make it count again.
    for (const auto& [item, last] : states) {
      // Lost once, at the end of the stage whose step gave it.
      if (last.state != "AVAILABLE" || last.stage != stage || !tables.lost_items.contains(item))
        continue;
      if (excused.contains({stage, item})) {
        used.insert({stage, item});
        continue;
      }
      out.push_back({file, last.line, "carried-item",
                     "\"" + item + "\" is \"AVAILABLE\" (carried) at the end of stage " +
                         std::to_string(stage) + " and no restore gives it back in stage " +
                         std::to_string(stage + 1) + " (list it under \"" + kLostItemsHeading +
                         "\" in README.md if the loss is meant)"});
    }
  }
  // Goes over the list rather than the set, so two equal stale rows are each reported at their own
  // line.
  for (const MeantLoss& loss : meant) {
    if (!used.contains({loss.stage, loss.item}))
      out.push_back({content.folder + "/README.md", loss.line, "carried-item",
                     "\"" + loss.item + "\" is listed as lost at the end of stage " +
                         std::to_string(loss.stage) +
                         ", but no step leaves it carried there without a restore"});
  }
}

}  // namespace content_check
