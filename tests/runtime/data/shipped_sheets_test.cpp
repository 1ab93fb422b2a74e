// The five shipped sheets, line by line: enough cells, whole numbers where the tables keep
// numbers, and rows that agree with each other.
#include <gtest/gtest.h>

#include <set>

#include "runtime/data/csv_reader.h"
#include "runtime/data/sheet_text.h"
#include "tests/fixtures/game_data_fixture.h"

namespace {

using Cells = std::vector<std::string>;

// Reads the shipped sheet `name` from the content directory as one text; the extension is added
// here, so callers pass the bare name.
std::string sheet(const char* name) {
  return testsupport::read_text(testsupport::content_sheets_dir() / (std::string(name) + ".csv"));
}

// The importer's view of a sheet: the lines after the header, each split into cells.
std::vector<Cells> imported_lines(const std::string& text) {
  std::vector<Cells> lines;
  auto all = game::split_sheet_lines(text);
  for (size_t n = 1; n < all.size(); ++n) lines.push_back(game::split_sheet_cells(all[n]));
  return lines;
}

// Every numbered cell of every line is a whole number; `where(n)` names line n (1 = header).
void expect_cells(const char* name, const std::vector<Cells>& lines, size_t cells,
                  const std::vector<size_t>& numbers, size_t first_line) {
  // A failed ASSERT in a helper leaves the helper only; the calling test goes on and must itself
  // cope with an empty list.
  ASSERT_FALSE(lines.empty()) << name << " has no lines";
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t line = i + first_line;
    // A short line is reported and passed over, because the number check below would index beyond
    // its cells. For the same reason the indexes in `numbers` must be below `cells`.
    if (lines[i].size() < cells) {
      ADD_FAILURE() << name << " line " << line << ": " << lines[i].size() << " cells, " << cells
                    << " expected";
      continue;
    }
    for (size_t c : numbers) {
      if (!game::parse_whole_number(lines[i][c])) {
        ADD_FAILURE() << name << " line " << line << " cell " << c << ": \"" << lines[i][c]
                      << "\" is not a whole number";
      }
    }
  }
}

TEST(ShippedSheets, SaveDataHasTwentyStagesInOrderWithFlags) {
  auto lines = imported_lines(sheet("SAVEDATA"));
  expect_cells("SAVEDATA", lines, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2);
  ASSERT_GE(lines.size(), 20u);
  // The loop stops at the first short line, which expect_cells has already reported, so the cell
  // indexes below stay in range.
  for (size_t i = 0; i < lines.size() && lines[i].size() >= 12; ++i) {
    // The parse result is an optional, and an empty one equals no number, so a cell that doesn't
    // parse fails here too.
    EXPECT_EQ(game::parse_whole_number(lines[i][0]), static_cast<int>(i) + 1)
        << "SAVEDATA line " << i + 2;
    // The comparison is on text, which is stricter than the number check: "09" would fail.
    for (size_t c = 1; c < 12; ++c)
      EXPECT_EQ(lines[i][c], "9") << "SAVEDATA line " << i + 2 << " cell " << c;
  }
}

TEST(ShippedSheets, ObjectDataRowsHaveAnAreaAndAKnownTapAction) {
  auto lines = imported_lines(sheet("OBJECTDATA"));
  // No number columns are given, so this checks the cell count alone.
  expect_cells("OBJECTDATA", lines, 6, {}, 2);
  const std::set<std::string> areas = {"A", "B", "C", "D", "E", "F", "G"};
  const std::set<std::string> actions = {"Win", "Get", "Gimmick", "Use", "SwitchScreen"};
  std::set<std::string> keys;
  for (size_t i = 0; i < lines.size() && lines[i].size() >= 6; ++i) {
    EXPECT_TRUE(areas.count(lines[i][3]))
        << "OBJECTDATA line " << i + 2 << ": area " << lines[i][3];
    EXPECT_TRUE(actions.count(lines[i][4]))
        << "OBJECTDATA line " << i + 2 << ": action " << lines[i][4];
    EXPECT_EQ(lines[i][2], "") << "OBJECTDATA line " << i + 2 << ": states start empty";
    // `insert` returns false in `second` for a key already seen. The state write selects rows by
    // this name, so two rows with one key would change together.
    EXPECT_TRUE(keys.insert(lines[i][1]).second) << "OBJECTDATA line " << i + 2 << ": key twice";
  }
}

TEST(ShippedSheets, ProgressStepsAreNumberedAndReadTheSameByImportAndReplay) {
  const std::string text = sheet("PROGRESS");
  auto lines = imported_lines(text);
  expect_cells("PROGRESS", lines, 7, {2, 3, 4, 5, 6}, 2);
  game::SheetRows parsed = game::CSVReader::ParseCSV(text);
  ASSERT_FALSE(parsed.empty());
  ASSERT_GT(parsed[0].size(), 5u);
  EXPECT_EQ(parsed[0][5], "STAGE");
  // ParseCSV keeps the header and the importer's list does not, hence the one extra row. This must
  // stop the test on a mismatch, because the loop reads `parsed[i + 1]`.
  ASSERT_EQ(parsed.size(), lines.size() + 1) << "the replay would see other rows than the import";
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(parsed[i + 1], lines[i]) << "PROGRESS line " << i + 2;
    if (lines[i].size() < 7) continue;
    EXPECT_EQ(lines[i][2] + lines[i][3] + lines[i][4], "999") << "PROGRESS line " << i + 2;
    // The range 1 to 13 matches the stages for which the director has a goal text.
    auto stage = game::parse_whole_number(lines[i][6]);
    EXPECT_TRUE(stage && *stage >= 1 && *stage <= 13) << "PROGRESS line " << i + 2;
  }
}

TEST(ShippedSheets, DialogueAndHintRowsHaveTheirCells) {
  for (auto& [name, cells] : {std::pair{"STAGE", size_t{9}}, std::pair{"HINT", size_t{4}}}) {
    game::SheetRows rows = game::CSVReader::ParseCSV(sheet(name));
    ASSERT_FALSE(rows.empty()) << name;
    // Row 0 is included, so the header needs the full number of cells as well.
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_GE(rows[i].size(), cells) << name << " row " << i;
    }
  }
  for (auto& row : game::CSVReader::ParseCSV(sheet("HINT"))) {
    if (row.size() > 2 && !row[2].empty()) {
      EXPECT_TRUE(game::parse_whole_number(row[2])) << row[2];
    }
  }
}

TEST(ShippedSheets, EveryDialogueBlockEndsBeforeTheNextKeyAndEachKeyHasOneBlock) {
  game::SheetRows rows = game::CSVReader::ParseCSV(sheet("STAGE"));
  std::set<std::string> keys;
  bool ended = true;  // the header ends nothing, and the first key may follow it
  for (size_t i = 1; i < rows.size(); ++i) {
    // The conditional yields a temporary string in both cases, and the const reference keeps it
    // alive for the rest of the loop body.
    const std::string& first = rows[i].empty() ? std::string() : rows[i][0];
    const bool end = first == "終了" || first == "ステージクリア";
    // A filled first cell opens a block unless it is an end marker or starts with "wait". Rows
    // with an empty first cell continue the block.
    if (!first.empty() && !end && first.rfind("wait", 0) != 0) {
      EXPECT_TRUE(ended) << "STAGE row " << i << ": block \"" << first
                         << "\" starts inside the block before it";
      EXPECT_TRUE(keys.insert(first).second) << "STAGE row " << i << ": a second block \"" << first << "\"";
    }
    // The flag describes the row just before, so the end marker must stand directly above the next
    // key. The rows key, empty, 終了, key pass; an empty row after 終了 would make the second key
    // fail.
    ended = end;
  }
  EXPECT_TRUE(ended) << "the last block does not end";
}

TEST(ShippedSheets, EveryStepHasAnObjectRowAndAHintRow) {
  std::set<std::string> keys;
  for (auto& line : imported_lines(sheet("OBJECTDATA"))) {
    if (line.size() > 1) keys.insert(line[1]);
  }
  // The count includes the header, which makes a hint number a direct row index: with three rows,
  // 1 and 2 are valid.
  const size_t hint_rows = game::CSVReader::ParseCSV(sheet("HINT")).size();
  for (auto& line : imported_lines(sheet("PROGRESS"))) {
    if (line.size() < 7) continue;
    EXPECT_TRUE(keys.count(line[0])) << "PROGRESS step of " << line[0] << " has no OBJECTDATA row";
    auto hint = game::parse_whole_number(line[5]);
    // The lower bound is tested before the cast, since a negative number would turn into a huge
    // size_t.
    EXPECT_TRUE(hint && *hint >= 1 && static_cast<size_t>(*hint) < hint_rows)
        << "PROGRESS step of " << line[0] << ": no HINT row " << line[5];
  }
}

}  // namespace
