// The dialogue plays a block from the first row whose column 0 is its key through the next
// "終了" or "ステージクリア" row; the checker walks the sheet the same way.
#include "app/tools/content_check/dialogue_rules.h"

#include <map>
#include <set>

#include "app/tools/content_check/sheet_rows.h"
#include "runtime/data/sheet_text.h"

namespace content_check {

namespace {

// These texts are compared byte for byte with the sheet's cells, so this source and the sheet must
// use the same encoding.
constexpr const char* kEnd = "終了";
constexpr const char* kClear = "ステージクリア";
constexpr const char* kWait = "wait";
constexpr const char* kEventPrefix = "event:";
constexpr size_t kCells = 9;
constexpr size_t kEventCell = 5;

bool is_end(const std::string& head) {
  return head == kEnd || head == kClear;
}

// The rows are pointers into the vector that check_dialogue holds, which must outlive the blocks
// and must not change while they are used.
struct Block {
  std::string key;
  int line = 0;
  std::vector<const Row*> rows;  // the key row through the end row (when there is one)
};

// The stage a "STAGE<n>_" key plays in, or 0.
int stage_of_prefix(const std::string& key) {
  // The result 0 also serves as "not such a key" in is_key. "STAGE12_a" gives 12, while "STAGE_a",
  // "STAGE14_a" and "STAGE3" without the underscore give 0.
  if (!key.starts_with("STAGE")) return 0;
  size_t at = 5;
  int stage = 0;
  while (at < key.size() && key[at] >= '0' && key[at] <= '9')
    stage = stage * 10 + (key[at++] - '0');
  return at < key.size() && key[at] == '_' && stage >= 1 && stage <= 13 ? stage : 0;
}

// The stages whose steps give `item` (a step writing it "AVAILABLE").
std::set<int> stages_giving(const Content& content, const std::string& item) {
  std::set<int> out;
  for (const Row& row : view_rows(content.sheets.at("PROGRESS"))) {
    if (row.line > 1 && row.cell(0) == item && row.cell(1) == "AVAILABLE") {
      if (auto stage = game::parse_whole_number(row.cell(6))) out.insert(*stage);
    }
  }
  return out;
}

std::string stage_list(const std::set<int>& stages) {
  std::string out;
  for (int stage : stages) out += (out.empty() ? "" : ", ") + std::to_string(stage);
  return out;
}

}  // namespace

void check_dialogue(const Content& content, const Tables& tables, Faults& out) {
  const std::string file = sheet_file(content, "STAGE");
  const std::vector<Row> rows = parsed_rows(content.sheets.at("STAGE"));

  std::map<std::string, int> table_stage;
  // emplace keeps the first entry, so a key listed twice in the table takes the stage of its first
  // line.
  for (const DialogueKey& key : tables.dialogue_keys) table_stage.emplace(key.key, key.stage);
  // Inside a block, column 0 may hold any text; a key the game starts there means the block
  // before it never ended.
  auto is_key = [&](const std::string& head) {
    // Three kinds of text count as a key: one in the table, one with a stage prefix and one that
    // starts with "get_". Other texts inside a block are taken as plain row content.
    return table_stage.contains(head) || stage_of_prefix(head) || head.starts_with("get_");
  };

  // Walk the blocks.
  std::vector<Block> blocks;
  std::map<std::string, int> first_line;
  // An index and not a pointer, because push_back can move the blocks. -1 means that no block is
  // open.
  int open = -1;
  // Row 0 holds the column titles, so the walk starts at 1.
  for (size_t i = 1; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const std::string& head = row.cell(0);
    if (open >= 0) {
      Block& block = blocks[static_cast<size_t>(open)];
      // Tested before is_key, since the block's own key often is one and would be reported as an
      // unended block. The row stays in the block, so its cells are checked as well.
      if (head == block.key) {
        out.push_back({file, row.line, "inner-key",
                       "a row inside block \"" + block.key + "\" (line " +
                           std::to_string(block.line) +
                           ") repeats its key: the block restarts there"});
        block.rows.push_back(&row);
        continue;
      }
      // The end row is added before the block closes, so its event and cell count are checked like
      // those of the other rows.
      if (!is_key(head)) {
        block.rows.push_back(&row);
        if (is_end(head)) open = -1;
        continue;
      }
      out.push_back({file, block.line, "block-end",
                     "block \"" + block.key + "\" has no \"終了\" or \"ステージクリア\" row " +
                         "before the next key \"" + head + "\" (line " + std::to_string(row.line) +
                         ")"});
      // No continue here: the same row goes on below and opens the next block.
      open = -1;
    }
    // Outside a block, a row with an empty column 0 is passed over in silence, while an end or
    // wait row there is a fault. None of them may open a block.
    if (head.empty() || is_end(head) || head.starts_with(kWait)) {
      if (!head.empty())
        out.push_back({file, row.line, "block-end", "\"" + head + "\" outside any block"});
      continue;
    }
    // emplace leaves the first line number in place for a repeated key. The repeated block is
    // still stored below, so faults in its rows are found too.
    if (auto [at, fresh] = first_line.emplace(head, row.line); !fresh) {
      out.push_back({file, row.line, "key-once",
                     "block \"" + head + "\" again (first at line " + std::to_string(at->second) +
                         "): only the first block of a key plays"});
    }
    blocks.push_back({head, row.line, {&row}});
    open = static_cast<int>(blocks.size()) - 1;
  }
  // The sheet ran out with a block open. Its rows are still checked below.
  if (open >= 0) {
    const Block& block = blocks[static_cast<size_t>(open)];
    out.push_back({file, block.line, "block-end",
                   "block \"" + block.key +
                       "\" has no \"終了\" or \"ステージクリア\" row before the end of the sheet"});
  }

  for (const Block& block : blocks) {
    // The stages the block plays in: its key's prefix, the table (a key of no one stage plays in
    // any), or the steps giving its item.
    std::set<int> stages;
    // Changes the wording of the message alone. The stages are filled in either way.
    bool any_stage = false;
    auto found = table_stage.find(block.key);
    // The order decides: the prefix wins over the table, and a "get_" key whose table stage is 0
    // takes its stages from the PROGRESS steps, not all 13. "get_item_axe" looks for steps that
    // give "item_axe". A key that fits no case keeps an empty set, which is reported once a row
    // has an event.
    if (int stage = stage_of_prefix(block.key)) {
      stages.insert(stage);
    } else if (found != table_stage.end() && found->second) {
      stages.insert(found->second);
    } else if (block.key.starts_with("get_")) {
      stages = stages_giving(content, block.key.substr(4));
    } else if (found != table_stage.end()) {
      any_stage = true;
      for (int stage = 1; stage <= 13; ++stage) stages.insert(stage);
    }
    const std::string plays_in =
        any_stage ? std::string("any stage") : "stage " + stage_list(stages);

    for (const Row* row : block.rows) {
      // A short row is reported and then still goes through the wait and event checks.
      if (row->cells.size() < kCells) {
        out.push_back({file, row->line, "cells",
                       std::to_string(row->cells.size()) + " cells in block \"" + block.key +
                           "\" where 9 are read"});
      }
      const std::string& head = row->cell(0);
      if (head.starts_with(kWait)) {
        // Parses what follows the word, so "wait2" gives 2. A missing number is tested before the
        // value is read.
        std::optional<int> seconds =
            game::parse_whole_number(std::string_view(head).substr(std::string_view(kWait).size()));
        if (!seconds || *seconds < 0)
          out.push_back({file, row->line, "wait",
                         "\"" + head + "\" in block \"" + block.key +
                             "\" waits for no whole number of seconds: the block plays empty"});
      }
      const std::string& event = row->cell(kEventCell);
      if (event.empty()) continue;
      if (!event.starts_with(kEventPrefix)) {
        out.push_back({file, row->line, "event",
                       "event cell \"" + event + "\" in block \"" + block.key +
                           "\" does not start with \"event:\""});
        continue;
      }
      std::string name = event.substr(std::string_view(kEventPrefix).size());
      // A second "event:" in the same cell cuts the name, so "event:openevent:close" is checked as
      // "open" alone.
      if (size_t second = name.find(kEventPrefix); second != std::string::npos) name.resize(second);
      if (stages.empty()) {
        out.push_back({file, row->line, "event",
                       "event \"" + name + "\" in block \"" + block.key +
                           "\", which plays in no known stage"});
        continue;
      }
      // The event must exist in each stage the block can play in. The stages without it are
      // gathered first, so one row gives one fault: missing in 2 and 5 reads "Stage2, Stage5".
      std::set<int> lacking;
      for (int stage : stages) {
        // A stage with no entry in stage_events has no events, so it counts as lacking the name.
        auto events = tables.stage_events.find(stage);
        if (events == tables.stage_events.end() || !events->second.contains(name))
          lacking.insert(stage);
      }
      if (lacking.empty()) continue;
      std::string scripts;
      for (int stage : lacking)
        scripts += (scripts.empty() ? "Stage" : ", Stage") + std::to_string(stage);
      out.push_back({file, row->line, "event",
                     "\"" + name + "\" is no event of " + scripts + " (block \"" + block.key +
                         "\" plays in " + plays_in + ")"});
    }
  }

  // The reverse check, from the table to the sheet. No row exists to point at, so the line is 0
  // and to_string leaves it out.
  for (const DialogueKey& key : tables.dialogue_keys) {
    if (!first_line.contains(key.key)) {
      out.push_back({file, 0, "dialogue-key",
                     "no block \"" + key.key + "\", which the game starts" +
                         (key.stage ? " in stage " + std::to_string(key.stage) : "") +
                         " (it plays empty)"});
    }
  }
}

}  // namespace content_check
