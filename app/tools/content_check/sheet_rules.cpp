// The importer takes a fixed number of cells from every line and splits at every comma, so a
// line's cells must be exactly the sheet's columns; the replay reads PROGRESS again with the
// quote-aware reader, so quotes there would make the two readers disagree.
#include "app/tools/content_check/sheet_rules.h"

#include <map>
#include <set>

#include "app/tools/content_check/sheet_rows.h"
#include "runtime/data/sheet_text.h"

namespace content_check {

namespace {

// `cells` is the exact width of a line, the header included.
struct LineSheet {
  const char* name;
  size_t cells;
};
constexpr LineSheet kLineSheets[] = {{"SAVEDATA", 12}, {"OBJECTDATA", 6}, {"PROGRESS", 7}};

// The upper bound for the stage_no of a step. It is separate from kSaveRows, which is larger and
// counts the rows SAVEDATA has to ship.
constexpr int kStages = 13;

// The actions a row's tap is dispatched by.
const std::set<std::string> kActions = {"Win", "Get", "Gimmick", "Use", "SwitchScreen"};

// The hint window's answer picture numbers, in the order of its pictures.
const std::set<std::string> kAnswerPictures = {
    "4",  "7",  "9",  "10", "11", "13", "17", "22", "24",  "27",  "28",  "33",  "37",  "38",
    "43", "66", "70", "73", "76", "80", "83", "96", "104", "107", "109", "112", "114", "117"};
constexpr int kSaveRows = 20;

// Rejects the empty text, signs, spaces and decimals, so "-1" and "1.5" fail. Callers test this
// before std::stoi, which would throw on text without a number.
bool is_digits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// Reports at most one fault per line, in a fixed order: blank, quote, too few cells, too many. The
// row checks further down skip lines of the wrong width and rely on this one to report them.
void check_line_sheets(const Content& content, Faults& out) {
  for (const LineSheet& sheet : kLineSheets) {
    const auto found = content.sheets.find(sheet.name);
    // A missing sheet is treated like an empty one, giving a single fault for the whole file.
    const std::string text = found == content.sheets.end() ? std::string() : found->second;
    const std::string file = sheet_file(content, sheet.name);
    if (text.empty()) {
      out.push_back({file, 0, "cells", "the sheet is empty"});
      continue;
    }
    // view_rows numbers the lines of this same split from 1, so line n of a row is lines[n - 1].
    const std::vector<std::string_view> lines = game::split_sheet_lines(text);
    for (const Row& row : view_rows(text)) {
      if (row.cells.size() == 1 && row.cells[0].empty()) {
        out.push_back({file, row.line, "blank-line",
                       "blank line: the importer reads it as a row of empty cells"});
        continue;
      }
      // Tested before the width, because a quoted cell with a comma in it also gives too many
      // cells, and the quote is the cause worth naming.
      if (lines[static_cast<size_t>(row.line - 1)].find('"') != std::string_view::npos) {
        out.push_back({file, row.line, "comma",
                       "quote in the line: the importer does not honour quotes (write \"@\" "
                       "for a comma inside a cell)"});
      } else if (row.cells.size() < sheet.cells) {
        // An OBJECTDATA line with 5 cells ends up here, as 6 are read; one with 7 goes to the
        // branch below.
        out.push_back({file, row.line, "cells",
                       std::to_string(row.cells.size()) + " cells where " +
                           std::to_string(sheet.cells) + " are read"});
      } else if (row.cells.size() > sheet.cells) {
        out.push_back({file, row.line, "comma",
                       std::to_string(row.cells.size()) + " cells where " +
                           std::to_string(sheet.cells) +
                           " are read: a comma inside a cell shifts the cells after it"});
      }
    }
  }
}

void check_object_rows(const Content& content, Faults& out) {
  const std::string file = sheet_file(content, "OBJECTDATA");
  std::map<std::string, int> first;
  for (const Row& row : view_rows(content.sheets.at("OBJECTDATA"))) {
    // In a line of another width the cells may have shifted, so testing them by column would only
    // add misleading faults.
    if (row.line == 1 || row.cells.size() != 6) continue;
    if (!row.cell(2).empty()) {
      out.push_back({file, row.line, "object-row",
                     "\"" + row.cell(1) + "\" ships the state \"" + row.cell(2) +
                         "\"; every stage start empties it, so the sheet ships \"\""});
    }
    if (!kActions.contains(row.cell(4))) {
      out.push_back({file, row.line, "object-row",
                     "\"" + row.cell(1) + "\" has the action \"" + row.cell(4) +
                         "\": a tap on it does nothing (the actions are Win, Get, Gimmick, Use, "
                         "SwitchScreen)"});
    }
    if (auto [at, fresh] = first.emplace(row.cell(1), row.line); !fresh) {
      out.push_back({file, row.line, "key-once",
                     "a second row \"" + row.cell(1) + "\" (first at line " +
                         std::to_string(at->second) + "): its objects are dispatched twice"});
    }
  }
}

// Follows each step to its OBJECTDATA row and its HINT row. PROGRESS and OBJECTDATA are read with
// the importer's split, HINT with the quote-aware reader, whose header row sits at index 0, so
// hint n is simply hints[n].
void check_progress(const Content& content, Faults& out) {
  const std::string file = sheet_file(content, "PROGRESS");
  const std::string hint_file = sheet_file(content, "HINT");
  const std::vector<Row> rows = view_rows(content.sheets.at("PROGRESS"));
  const std::vector<Row> hints = parsed_rows(content.sheets.at("HINT"));
  std::set<std::string> objects;
  for (const Row& row : view_rows(content.sheets.at("OBJECTDATA"))) {
    if (row.line > 1) objects.insert(row.cell(1));
  }
  // Several steps may share a hint; its fault is reported for the first of them only.
  std::set<int> hints_reported;
  for (const Row& row : rows) {
    // A blank line or a line of the wrong width is reported as such; its cells say nothing more.
    if (row.cells.size() != 7) continue;
    if (row.line == 1) {
      if (row.cell(5) != "STAGE")
        out.push_back({file, 1, "header",
                       "the header's cell 6 is \"" + row.cell(5) +
                           "\"; the replay skips only a row whose cell 6 is \"STAGE\""});
      continue;
    }
    const std::string& object = row.cell(0);
    if (row.cell(5) == "STAGE") {
      out.push_back({file, row.line, "header",
                     "a step whose cell 6 is \"STAGE\" is skipped by the replay like the header"});
    }
    if (!objects.contains(object)) {
      out.push_back(
          {file, row.line, "progress-object", "\"" + object + "\" has no OBJECTDATA row"});
    }
    static constexpr const char* kFlagNames[] = {"is_hint", "is_answer", "isclear"};
    // Columns 2 to 4 match kFlagNames 0 to 2, so a wrong cell(3) is reported as is_answer.
    for (size_t column = 2; column <= 4; ++column) {
      if (row.cell(column) != "9")
        out.push_back({file, row.line, "flags",
                       std::string(kFlagNames[column - 2]) + " is \"" + row.cell(column) +
                           "\"; the sheet ships 9"});
    }
    const std::string& stage = row.cell(6);
    // The digit test comes first and short-circuits, so std::stoi never sees an empty cell or a
    // word. "0" and "14" pass it and fail the range.
    if (!is_digits(stage) || std::stoi(stage) < 1 || std::stoi(stage) > kStages) {
      out.push_back({file, row.line, "stage-number",
                     "stage_no \"" + stage + "\" is not a stage number 1 to 13"});
    }
    const std::string& hint = row.cell(5);
    if (!is_digits(hint)) {
      out.push_back({file, row.line, "hint-row",
                     "hint_no \"" + hint + "\" is not a whole number" +
                         (hint.empty() ? " (an empty cell ends the replay)" : "")});
      // Without a number there is no hint to look up, so the rest of the loop is skipped for this
      // step.
      continue;
    }
    const int number = std::stoi(hint);
    // Index 0 is the header, so 0 is refused along with numbers past the end. With 120 parsed
    // rows, 1 to 119 are accepted.
    if (static_cast<size_t>(number) >= hints.size() || number == 0) {
      out.push_back({file, row.line, "hint-row",
                     "hint " + hint + " has no HINT row (the sheet has rows 1 to " +
                         std::to_string(hints.size() - 1) + ")"});
      continue;
    }
    const Row& entry = hints[static_cast<size_t>(number)];
    if (hints_reported.contains(number)) continue;
    // In a HINT row cell(1) is the hint text, cell(2) the answer picture and cell(3) the answer
    // text. Either form of answer is enough.
    const bool no_text = entry.cell(1).empty();
    const bool no_answer = entry.cell(2).empty() && entry.cell(3).empty();
    // The answer text wins over the picture; a picture number outside the table shows picture 0.
    if (entry.cell(3).empty() && !entry.cell(2).empty() &&
        !kAnswerPictures.contains(entry.cell(2))) {
      // Marked as reported before moving on, so the hint gets this fault alone, even if its text
      // is missing too.
      hints_reported.insert(number);
      out.push_back({hint_file, entry.line, "hint-row",
                     "hint " + hint + ": answer picture \"" + entry.cell(2) +
                         "\" is no number of the answer pictures (it shows the first)"});
      continue;
    }
    if (!no_text && !no_answer) continue;
    hints_reported.insert(number);
    // The fault is placed on the HINT row, where the text has to be added, and names the step that
    // led there. entry.line is used because blank lines and multi-line cells make the hint number
    // and the line differ.
    out.push_back({hint_file, entry.line, "hint-text",
                   "hint " + hint + " (step " + object + " " + row.cell(1) + ", " + file + ":" +
                       std::to_string(row.line) + ") has " +
                       (no_text && no_answer ? "neither a hint text nor an answer"
                        : no_text            ? "no hint text"
                                             : "no answer text or picture")});
  }
}

// Stage rows must be numbered 1, 2, 3 and so on in sheet order. The comparison is between texts,
// so "01" does not count as "1".
void check_savedata(const Content& content, Faults& out) {
  const std::string file = sheet_file(content, "SAVEDATA");
  int expected = 1;
  for (const Row& row : view_rows(content.sheets.at("SAVEDATA"))) {
    if (row.line == 1 || (row.cells.size() == 1 && row.cells[0].empty())) continue;
    if (row.cell(0) != std::to_string(expected)) {
      out.push_back(
          {file, row.line, "stage-number",
           "stage \"" + row.cell(0) + "\" where stage " + std::to_string(expected) + " is read"});
    }
    // Advances after a mismatch as well, so the position decides. Rows 1, 2, 4, 4 give one fault,
    // at the third; with row 3 left out, every row after the gap is reported.
    ++expected;
    // The second bound keeps short rows from having their absent cells reported as wrong flags;
    // their width is a fault of its own.
    for (size_t column = 1; column < 12 && column < row.cells.size(); ++column) {
      if (row.cell(column) != "9")
        out.push_back({file, row.line, "flags",
                       "cell " + std::to_string(column + 1) + " is \"" + row.cell(column) +
                           "\"; the sheet ships 9"});
    }
  }
  // `expected` ends one above the number of rows counted: 19 rows leave it at 20, and 19 is below
  // kSaveRows. Extra rows are accepted.
  if (expected - 1 < kSaveRows) {
    out.push_back(
        {file, 0, "stage-number",
         std::to_string(expected - 1) + " stage rows; the stage select reads the first 20"});
  }
}

}  // namespace content_check
