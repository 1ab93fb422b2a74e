// The content checker: one small broken copy of a valid content set per rule, each giving
// exactly its one fault; the code locks of the shipped scene; the stage events read from the
// class registry; and the dialogue-key table against the keys the game's sources start.
#include "app/tools/content_check/content_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "app/tools/content_check/game_run.h"
#include "app/tools/content_check/scene_tree.h"
#include "app/tools/content_check/sheet_rows.h"

namespace {

namespace cc = content_check;

// Builds a SAVEDATA sheet of a chosen length: the 12-column header, then rows numbered from 1 with
// a 9 in each of the 11 flag columns. The row count is a parameter so that a test can fall short
// of the 20 rows the stage select reads.
std::string save_sheet(int rows) {
  std::string text =
      "stage,stageclear_flg,hint1_flg,hint2_flg,hint3_flg,answer1_flg,answer2_flg,"
      "shortstory_flg,minigame1_flg,minigame2_flg,minigame3_flg,minigame4_flg\n";
  for (int stage = 1; stage <= rows; ++stage)
    text += std::to_string(stage) + ",9,9,9,9,9,9,9,9,9,9,9\n";
  return text;
}

// A small content set that passes every rule but the scene run.
cc::Content valid_content() {
  cc::Content c;
  c.sheets["SAVEDATA"] = save_sheet(20);
  c.sheets["OBJECTDATA"] =
      "name_jp,name,stat,section_data,action_data,trigger_data\n"
      "テーブル,c_table,,C,Win,\n"
      "車の鍵,item_car_key,,C,Get,\n"
      "斧,item_axe,,D,Get,\n";
  // The column headed STAGE holds the hint number and stage_no holds the stage: "USED,9,9,9,7,2"
  // means hint 7 in stage 2. Both items end stage 1 as AVAILABLE, but only the axe is in the table
  // of lost items, so only the axe needs a README row.
  c.sheets["PROGRESS"] =
      "object_name,clear_stat,is_hint,is_answer,isclear,STAGE,stage_no\n"
      "item_car_key,AVAILABLE,9,9,9,1,1\n"
      "item_axe,AVAILABLE,9,9,9,1,1\n"
      "item_car_key,USED,9,9,9,1,2\n";
  // Hint n stands on line n + 1, below the header. Hint 2 is left empty on purpose: no step refers
  // to it, so it is no fault until a case points a step at it. The quoted answer is accepted here,
  // while a quote in OBJECTDATA is a fault.
  c.sheets["HINT"] =
      "进度,现在没有提示。,,\n"
      "1-1,看看营地的桌子。,,\"桌子上有车钥匙，拿起来。\"\n"
      "1-2,,,\n";
  c.sheets["STAGE"] =
      "key,name,face,pos,sound,event,text,option1,option2\n"
      "STAGE1_ノベル,,,,,event:End,今天的目标：寻找帐篷材料。,,\n"
      "終了,,,,,,,,\n"
      "get_item_car_key,,,,,,拿到了车钥匙。,,\n"
      "wait1,,,,,,,,\n"
      "ステージクリア,,,,,,,,\n";
  // The table appears both as c_table on page C and as the window w_c_table in WinC. Those are the
  // two places where the object rule looks for a row of section C.
  c.prefabs["areas/C"] = R"({"root": {"name": "C", "children": [{"name": "c_table"}]}})";
  c.prefabs["areas/WinC"] = R"({"root": {"name": "WinC", "children": [{"name": "w_c_table"}]}})";
  // The axe has an icon in the scene below but no close-up view here. That passes until a dialogue
  // key gives the axe with the close-up opened, which one of the cases does.
  c.prefabs["items/Hiddens"] =
      R"({"root": {"name": "Hiddens", "children": [{"prefab": "items/views/item_car_key"}]}})";
  c.prefabs["items/views/item_car_key"] = R"({"root": {"name": "item_car_key"}})";
  c.scenes["Game"] = R"({"objects": [{"name": "UI", "children": [{"name": "Itembox",
      "children": [{"name": "Hiddenbox", "children": [{"name": "item_car_key"},
      {"name": "item_axe"}]}]}]}]})";
  c.readme =
      "# Content\n\n## Items lost between stages\n\n| stage | item | why |\n|---|---|---|\n"
      "| 1 | item_axe | 斧留在柴火堆旁。 |\n\n## Other\n";
  return c;
}

cc::Tables valid_tables() {
  cc::Tables t;
  // The second value is the stage in which the game starts the key, and 0 ties it to none. For a
  // pick-up key with 0, the stage comes from the PROGRESS step that gives the item.
  t.dialogue_keys = {{"STAGE1_ノベル", 1, 1}, {"get_item_car_key", 0, 2}};
  t.lost_items = {"item_axe"};
  // Stages 3 to 13 are left out and count as having no events, so an event cell in a block of any
  // stage is reported for each of them.
  t.stage_events = {{1, {"End"}}, {2, {"OnCompleteTarp"}}};
  return t;
}

cc::Options sheets_only() {
  cc::Options options;
  options.scene_run = false;
  return options;
}

// Changes the first match only, so the text to find must be long enough to hit the intended row. A
// missing text is a fatal failure, which keeps a case from quietly testing an unbroken set.
// ASSERT_NE leaves only this function, though: the caller goes on with the text unchanged.
void replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The baseline for the broken cases: "exactly one fault" means something only while the untouched
// set gives none. Each fault is reported as a failure of its own, so that one run shows them all.
TEST(ContentCheckTest, TheValidSetPasses) {
  const cc::Faults faults = cc::check(valid_content(), valid_tables(), sheets_only());
  for (const cc::Fault& fault : faults) ADD_FAILURE() << cc::to_string(fault);
}

// One row of the table below. The breakage may alter the content, the checker's tables or both,
// and the expected line pins the file, the line number, the rule and the wording together.
struct BrokenCase {
  const char* name;
  std::function<void(cc::Content&, cc::Tables&)> breakage;
  const char* expected;  // the whole message line
};

// Each breakage has to set off its own rule and no other. Several cases therefore add more than
// the fault itself, such as an end row for an appended block, to keep the neighbouring rules
// quiet.
TEST(ContentCheckTest, EachBrokenSheetGivesItsOneFault) {
  const BrokenCase cases[] = {
      {"too few cells",
       [](cc::Content& c, cc::Tables&) {
         // The comma that goes is the last one, which stood for the empty trigger_data cell. An
         // empty last cell still counts, so the row drops from 6 cells to 5.
         replace(c.sheets["OBJECTDATA"], "c_table,,C,Win,", "c_table,,C,Win");
       },
       "content/sheets/OBJECTDATA.csv:2: [cells] 5 cells where 6 are read"},
      {"comma inside a cell",
       [](cc::Content& c, cc::Tables&) {
         // The row becomes item_axe,AVAILABLE,x,9,9,9,1,1 with 8 cells. is_hint would now read
         // "x", yet no [flags] fault may come with it: the shifted cells are reported once, as the
         // comma.
         replace(c.sheets["PROGRESS"], "item_axe,AVAILABLE", "item_axe,AVAILABLE,x");
       },
       "content/sheets/PROGRESS.csv:3: [comma] 8 cells where 7 are read: a comma inside a cell "
       "shifts the cells after it"},
      {"quoted cell",
       [](cc::Content& c, cc::Tables&) {
         replace(c.sheets["OBJECTDATA"], "テーブル", "\"テーブル\"");
       },
       "content/sheets/OBJECTDATA.csv:2: [comma] quote in the line: the importer does not honour "
       "quotes (write \"@\" for a comma inside a cell)"},
      {"blank line",
       [](cc::Content& c, cc::Tables&) {
         replace(c.sheets["PROGRESS"], "\nitem_axe", "\n\nitem_axe");
       },
       "content/sheets/PROGRESS.csv:3: [blank-line] blank line: the importer reads it as a row of "
       "empty cells"},
      {"progress header",
       [](cc::Content& c, cc::Tables&) { replace(c.sheets["PROGRESS"], ",STAGE,", ",hint_no,"); },
       "content/sheets/PROGRESS.csv:1: [header] the header's cell 6 is \"hint_no\"; the replay "
       "skips only a row whose cell 6 is \"STAGE\""},
      {"flag not 9",
       [](cc::Content& c, cc::Tables&) {
         replace(c.sheets["PROGRESS"], "item_axe,AVAILABLE,9", "item_axe,AVAILABLE,1");
       },
       "content/sheets/PROGRESS.csv:3: [flags] is_hint is \"1\"; the sheet ships 9"},
      {"stage 14",
       [](cc::Content& c, cc::Tables&) {
         replace(c.sheets["PROGRESS"], "USED,9,9,9,1,2", "USED,9,9,9,1,14");
       },
       "content/sheets/PROGRESS.csv:4: [stage-number] stage_no \"14\" is not a stage number 1 to "
       "13"},
      {"step without an object row",
       [](cc::Content& c, cc::Tables&) { c.sheets["PROGRESS"] += "c_tent,OPEN,9,9,9,1,2\n"; },
       "content/sheets/PROGRESS.csv:5: [progress-object] \"c_tent\" has no OBJECTDATA row"},
      {"hint number past the sheet",
       [](cc::Content& c, cc::Tables&) {
         // The sheet has two hint rows below its header, so 7 lies past the end. The fault is
         // placed on the step that refers to the hint, since there is no HINT row to point at.
         replace(c.sheets["PROGRESS"], "USED,9,9,9,1,2", "USED,9,9,9,7,2");
       },
       "content/sheets/PROGRESS.csv:4: [hint-row] hint 7 has no HINT row (the sheet has rows 1 to "
       "2)"},
      {"empty hint row referenced",
       [](cc::Content& c, cc::Tables&) {
         // Hint 2 does exist, so the fault is placed on its HINT row, and the message names the
         // step that leads there.
         replace(c.sheets["PROGRESS"], "USED,9,9,9,1,2", "USED,9,9,9,2,2");
       },
       "content/sheets/HINT.csv:3: [hint-text] hint 2 (step item_car_key USED, "
       "content/sheets/PROGRESS.csv:4) has neither a hint text nor an answer"},
      {"hint without an answer",
       [](cc::Content& c, cc::Tables&) {
         // Only the answer text goes. Both commas stay, so the row keeps its 4 cells and the hint
         // text remains: what is reported is the missing answer, not a short row.
         replace(c.sheets["HINT"], ",,\"桌子上有车钥匙，拿起来。\"", ",,");
       },
       "content/sheets/HINT.csv:2: [hint-text] hint 1 (step item_car_key AVAILABLE, "
       "content/sheets/PROGRESS.csv:2) has no answer text or picture"},
      {"save rows short of 20",
       [](cc::Content& c, cc::Tables&) { c.sheets["SAVEDATA"] = save_sheet(19); },
       "content/sheets/SAVEDATA.csv: [stage-number] 19 stage rows; the stage select reads the "
       "first 20"},
      {"dialogue row of 8 cells",
       [](cc::Content& c, cc::Tables&) {
         replace(c.sheets["STAGE"], "拿到了车钥匙。,,", "拿到了车钥匙。,");
       },
       "content/sheets/STAGE.csv:4: [cells] 8 cells in block \"get_item_car_key\" where 9 are "
       "read"},
      {"wait without a number",
       [](cc::Content& c, cc::Tables&) { replace(c.sheets["STAGE"], "wait1", "wait x"); },
       "content/sheets/STAGE.csv:5: [wait] \"wait x\" in block \"get_item_car_key\" waits for no "
       "whole number of seconds: the block plays empty"},
      {"block running into the next key",
       [](cc::Content& c, cc::Tables&) { replace(c.sheets["STAGE"], "終了,,,,,,,,\n", ""); },
       "content/sheets/STAGE.csv:2: [block-end] block \"STAGE1_ノベル\" has no \"終了\" or "
       "\"ステージクリア\" row before the next key \"get_item_car_key\" (line 3)"},
      {"block running to the sheet's end",
       [](cc::Content& c, cc::Tables&) {
         // With the last end row gone there is no next key to name, so the message speaks of the
         // end of the sheet. The line given is the one where the block starts, 4, not the last
         // line.
         replace(c.sheets["STAGE"], "ステージクリア,,,,,,,,\n", "");
       },
       "content/sheets/STAGE.csv:4: [block-end] block \"get_item_car_key\" has no \"終了\" or "
       "\"ステージクリア\" row before the end of the sheet"},
      {"key with two blocks",
       [](cc::Content& c, cc::Tables&) {
         // The appended block brings its own "終了" row. Without it the block would also run to the
         // end of the sheet and give a second fault.
         c.sheets["STAGE"] += "STAGE1_ノベル,,,,,,又一段。,,\n終了,,,,,,,,\n";
       },
       "content/sheets/STAGE.csv:7: [key-once] block \"STAGE1_ノベル\" again (first at line 2): "
       "only the first block of a key plays"},
      {"inner row equal to the key",
       [](cc::Content& c, cc::Tables&) { replace(c.sheets["STAGE"], "wait1", "get_item_car_key"); },
       "content/sheets/STAGE.csv:5: [inner-key] a row inside block \"get_item_car_key\" (line 4) "
       "repeats its key: the block restarts there"},
      {"event of another stage",
       [](cc::Content& c, cc::Tables&) {
         // OnCompleteTarp is a known event, but of stage 2. The key table places this block in
         // stage 1, so the name is checked against stage 1's events alone.
         replace(c.sheets["STAGE"], "event:End", "event:OnCompleteTarp");
       },
       "content/sheets/STAGE.csv:2: [event] \"OnCompleteTarp\" is no event of Stage1 (block "
       "\"STAGE1_ノベル\" plays in stage 1)"},
      {"event cell without its prefix",
       [](cc::Content& c, cc::Tables&) { replace(c.sheets["STAGE"], "event:End", "End"); },
       "content/sheets/STAGE.csv:2: [event] event cell \"End\" in block \"STAGE1_ノベル\" does not "
       "start with \"event:\""},
      {"event of a pick-up block in the stage of its step",
       [](cc::Content& c, cc::Tables&) {
         replace(c.sheets["STAGE"], "get_item_car_key,,,,,,",
                 "get_item_car_key,,,,,event:OnCompleteTarp,");
       },
       "content/sheets/STAGE.csv:4: [event] \"OnCompleteTarp\" is no event of Stage1 (block "
       "\"get_item_car_key\" plays in stage 1)"},
      {"event in a block of any stage",
       [](cc::Content& c, cc::Tables& t) {
         // Stage 0 with no step behind it means any stage, so the event would have to exist in all
         // 13. "End" belongs to stage 1 only, and the message lists stages 2 to 13.
         t.dialogue_keys.push_back({"子供共通", 0, 3});
         c.sheets["STAGE"] += "子供共通,,,,,event:End,小朋友在玩。,,\n終了,,,,,,,,\n";
       },
       "content/sheets/STAGE.csv:7: [event] \"End\" is no event of Stage2, Stage3, Stage4, Stage5, "
       "Stage6, Stage7, Stage8, Stage9, Stage10, Stage11, Stage12, Stage13 (block \"子供共通\" "
       "plays "
       "in any stage)"},
      {"key the game starts without a block",
       [](cc::Content&, cc::Tables& t) {
         // The message carries no line number, because the fault is a block that is absent from
         // the sheet.
         t.dialogue_keys.push_back({"STAGE2_宮司", 2, 3});
       },
       "content/sheets/STAGE.csv: [dialogue-key] no block \"STAGE2_宮司\", which the game starts "
       "in "
       "stage 2 (it plays empty)"},
      {"row without an object",
       [](cc::Content& c, cc::Tables&) { c.sheets["OBJECTDATA"] += "テント,c_tent,,C,Win,\n"; },
       "content/sheets/OBJECTDATA.csv:5: [object-in-scene] \"c_tent\" (section C) is neither on "
       "page C (content/resources/areas/C.prefab.json) nor a window \"w_c_tent\", an object or a "
       "script in "
       "content/resources/areas/WinC.prefab.json"},
      {"item without an icon or a view",
       [](cc::Content& c, cc::Tables&) { c.sheets["OBJECTDATA"] += "ペグ,item_peg,,A,Get,\n"; },
       "content/sheets/OBJECTDATA.csv:5: [object-in-scene] item \"item_peg\" has no icon in "
       "UI/Itembox/Hiddenbox (content/scenes/Game.scene.json)"},
      {"item given with the close-up opened without a view",
       [](cc::Content& c, cc::Tables& t) {
         // The key and its block are added together: the key alone would be reported as a key
         // without a block. The axe has its icon already, which leaves the missing view as the
         // single fault.
         t.dialogue_keys.push_back({"get_item_axe", 0, 3});
         c.sheets["STAGE"] += "get_item_axe,,,,,,拿到了斧头。,,\n終了,,,,,,,,\n";
       },
       "content/resources/items/Hiddens.prefab.json: [item-view] item \"item_axe\" is given "
       "with the close-up opened but has no close-up view (the close-up shows empty)"},
      {"view without its item's script",
       [](cc::Content&, cc::Tables& t) { t.item_scripts = {"item_car_key"}; },
       "content/resources/items/views/item_car_key.prefab.json: [item-script] the view "
       "\"item_car_key\" does not carry its script item_car_key: the item is not restored at a "
       "stage's start"},
      {"object row with a state",
       [](cc::Content& c, cc::Tables&) {
         replace(c.sheets["OBJECTDATA"], "c_table,,C", "c_table,OPEN,C");
       },
       "content/sheets/OBJECTDATA.csv:2: [object-row] \"c_table\" ships the state \"OPEN\"; every "
       "stage start empties it, so the sheet ships \"\""},
      {"object row with an unknown action",
       [](cc::Content& c, cc::Tables&) {
         // Action names are compared with their case, so "win" is not "Win".
         replace(c.sheets["OBJECTDATA"], "c_table,,C,Win", "c_table,,C,win");
       },
       "content/sheets/OBJECTDATA.csv:2: [object-row] \"c_table\" has the action \"win\": a tap on "
       "it does nothing (the actions are Win, Get, Gimmick, Use, SwitchScreen)"},
      {"object row twice",
       [](cc::Content& c, cc::Tables&) { c.sheets["OBJECTDATA"] += "テーブル,c_table,,C,Win,\n"; },
       "content/sheets/OBJECTDATA.csv:5: [key-once] a second row \"c_table\" (first at line 2): "
       "its "
       "objects are dispatched twice"},
      {"answer picture outside the table",
       [](cc::Content& c, cc::Tables&) {
         // The picture cell becomes "5" and the answer text goes. The step still counts as having
         // an answer, so [hint-text] stays quiet and only the picture number is reported.
         replace(c.sheets["HINT"], ",,\"桌子上有车钥匙，拿起来。\"", ",5,");
       },
       "content/sheets/HINT.csv:2: [hint-row] hint 1: answer picture \"5\" is no number of the "
       "answer pictures (it shows the first)"},
      {"item lost between stages",
       [](cc::Content& c, cc::Tables&) {
         // The axe is AVAILABLE in stage 1, no later step changes that, and the tables list it as
         // lost. With the README row gone the loss is no longer declared.
         replace(c.readme, "| 1 | item_axe | 斧留在柴火堆旁。 |\n", "");
       },
       "content/sheets/PROGRESS.csv:3: [carried-item] \"item_axe\" is \"AVAILABLE\" (carried) at "
       "the end of stage "
       "1 "
       "and no restore gives it back in stage 2 (list it under \"## Items lost between stages\" in "
       "README.md if the loss is meant)"},
      {"loss listed for an item not carried",
       [](cc::Content& c, cc::Tables&) {
         // The opposite direction of the rule: a declared loss needs a step that leaves the item
         // carried, and no PROGRESS row names item_peg.
         replace(c.readme, "旁。 |\n", "旁。 |\n| 1 | item_peg | 地钉留在营地。 |\n");
       },
       "content/README.md:8: [carried-item] \"item_peg\" is listed as lost at the end of stage 1, "
       "but no step leaves it carried there without a restore"},
      {"malformed loss row",
       [](cc::Content& c, cc::Tables&) {
         replace(c.readme, "|---|---|---|\n", "|---|---|---|\n| x | item_car_key |\n");
       },
       "content/README.md:7: [carried-item] a row of \"## Items lost between stages\" is \"| stage "
       "1 "
       "to 12 | item | why |\""},
  };
  for (const BrokenCase& broken : cases) {
    SCOPED_TRACE(broken.name);
    // Fresh copies for each case, so that no breakage carries over into the next one.
    cc::Content content = valid_content();
    cc::Tables tables = valid_tables();
    broken.breakage(content, tables);
    const cc::Faults faults = cc::check(content, tables, sheets_only());
    std::vector<std::string> lines;
    for (const cc::Fault& fault : faults) lines.push_back(cc::to_string(fault));
    // The whole list is printed, so a second rule set off by the breakage can be seen by name. A
    // wrong count ends the test here and the later cases do not run; it also protects the access
    // to lines[0].
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], broken.expected);
  }
}

// The row c_case_inputbox would call for a window named w_c_case_inputbox. Here the window is
// called w_c_case and only carries a component of that class, which has to be enough. The replaced
// prefab keeps w_c_table, since the table's row still needs it.
TEST(ContentCheckTest, ALockKeyIsFoundByTheLockScriptOnAWindowOfAnotherName) {
  cc::Content content = valid_content();
  content.sheets["OBJECTDATA"] += "ケースの錠,c_case_inputbox,,C,Win,\n";
  content.prefabs["areas/WinC"] =
      R"({"root": {"name": "WinC", "children": [{"name": "w_c_table"},
      {"name": "w_c_case", "components": [{"class": "w_c_case_inputbox"}]}]}})";
  EXPECT_TRUE(cc::check(content, valid_tables(), sheets_only()).empty());
}

// A save sheet of 19 rows gives exactly one [stage-number] fault in the cases above. With that
// rule skipped, the result must be empty.
TEST(ContentCheckTest, RulesLeftOutGiveNoFaults) {
  cc::Content content = valid_content();
  content.sheets["SAVEDATA"] = save_sheet(19);
  cc::Options options = sheets_only();
  options.skipped = {"stage-number"};
  EXPECT_TRUE(cc::check(content, valid_tables(), options).empty());
}

TEST(ContentCheckTest, RowsOfTheDialogueReaderKeepTheLineTheyStartOn) {
  const std::vector<cc::Row> rows = cc::parsed_rows("key,a\n\n  \"two\nlines\",b\r\nlast,\"x,y\"");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].line, 3);
  EXPECT_EQ(rows[1].cell(0), "two\nlines");
  EXPECT_EQ(rows[2].line, 5);
  EXPECT_EQ(rows[2].cell(1), "x,y");
}

// Binary mode keeps the line ends as they are stored. A file that cannot be opened gives an empty
// string rather than an error.
std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::filesystem::path source_dir() {
  return TIVU_SOURCE_DIR;
}

cc::Content shipped() {
  return cc::load_content(source_dir() / "content");
}

TEST(ContentCheckTest, EveryShippedDialogueRowStartsOnTheLineOfItsKey) {
  for (const char* sheet : {"STAGE", "HINT"}) {
    const std::string text =
        read_file(source_dir() / "content" / "sheets" / (std::string(sheet) + ".csv"));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const cc::Row& row : cc::parsed_rows(text)) {
      // Row lines count from 1 and the vector from 0. The bound is checked first because the index
      // below would otherwise run past the end.
      ASSERT_LE(row.line, static_cast<int>(lines.size()));
      // A key that holds a quote, comma or line break is written in quotes, so its raw line does
      // not begin with the cell's text and cannot be compared this way.
      if (row.cell(0).find_first_of("\",\n") != std::string::npos) continue;
      EXPECT_TRUE(lines[row.line - 1].starts_with(row.cell(0)))
          << sheet << ":" << row.line << " " << row.cell(0);
    }
  }
}

// Runs the lock rule alone over the content. The rules to skip are taken from rule_names(), so a
// rule added later is left out without a change here. The tables are empty, and scene_run keeps
// its default, unlike in sheets_only().
std::vector<std::string> lock_faults(const cc::Content& content) {
  cc::Options options;
  for (const std::string& rule : cc::rule_names())
    if (rule != "lock-code") options.skipped.insert(rule);
  std::vector<std::string> lines;
  for (const cc::Fault& fault : cc::check(content, {}, options))
    lines.push_back(cc::to_string(fault));
  return lines;
}

TEST(ContentCheckTest, EveryShippedLockCodeCanBeEntered) {
  const std::vector<std::string> faults = lock_faults(shipped());
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(ContentCheckTest, ALockWithTooFewPicturesCannotBeEntered) {
  cc::Content content = shipped();
  // The hard case's lock shows digits by the address keys "1" to "9"; without "4" to "9" its
  // positions take 0 to 2 only, and its code 3, 2 needs 3.
  for (const char* key : {"4", "5", "6", "7", "8", "9"})
    replace(content.sprites, "\"" + std::string(key) + "\": \"",
            "\"gone" + std::string(key) + "\": \"");
  const std::vector<std::string> faults = lock_faults(content);
  ASSERT_FALSE(faults.empty());
  // Other locks may lose pictures through the same change, so the test looks for one given fault
  // among them instead of expecting a single line. It searches for part of the line, without the
  // file position in front.
  bool found = false;
  for (const std::string& line : faults) {
    found = found || line.find(
                         "[lock-code] lock \"w_d_hard_case_inputbox\" (d_hard_case_inputbox on "
                         "InputBox): the code 3, 2 cannot be entered (3 symbol pictures "
                         "loaded; position 1 shows only 0, 1, 2, never 3)") != std::string::npos;
  }
  EXPECT_TRUE(found) << ::testing::PrintToString(faults);
}

// Whether the item's icon is in one of the item bar's boxes.
bool in_the_bar(eng::Engine& engine, const std::string& item) {
  // Only box0 to box9 are searched. An icon that still lies in the pool, Hiddenbox, therefore
  // counts as not given back.
  for (int box = 0; box < 10; ++box) {
    eng::SceneObject* holder = engine.find("UI/Itembox/box" + std::to_string(box), true);
    if (holder && holder->find_child(item)) return true;
  }
  return false;
}

// The table of lost items against the game: each item of the bar's pool is saved "AVAILABLE" by
// a step, and the next stage starts (after the step of the shipped sheet that gives it, else
// stage 7); the items no restore gives back are exactly the table's.
TEST(ContentCheckTest, TheLostItemsAreTheItemsNoRestoreGivesBack) {
  const cc::Content base = shipped();
  const cc::Tables tables = cc::load_tables(source_dir() / "app" / "tools" / "content_check");
  std::map<std::string, int> next_stage;
  for (const cc::Row& row : cc::view_rows(base.sheets.at("PROGRESS"))) {
    if (row.line > 1 && row.cell(1) == "AVAILABLE")
      next_stage[row.cell(0)] = std::min(13, std::stoi(row.cell(6)) + 1);
  }
  const cc::Node scene = cc::scene_tree(base, "Game");
  const cc::Node* pool = cc::find_node(scene, "Hiddenbox");
  ASSERT_NE(pool, nullptr);
  // Items whose view carries the item's script, or that have none.
  const std::set<std::string> scripts = cc::registered_item_scripts();
  // Holds the items that can be judged, not those the game gave back. An item that has a script
  // but whose view does not carry it is left out, because its absence from the bar would say
  // nothing about the table.
  std::set<std::string> restored;
  const cc::Node views = cc::prefab_tree(base, "items/Hiddens");
  for (const cc::Node& icon : pool->children) {
    const cc::Node* view = views.child(icon.name);
    const bool carries = view && std::find(view->classes.begin(), view->classes.end(), icon.name) !=
                                     view->classes.end();
    if (!scripts.contains(icon.name) || carries) restored.insert(icon.name);
  }
  std::map<int, std::vector<std::string>> by_stage;
  for (const cc::Node& icon : pool->children) {
    auto found = next_stage.find(icon.name);
    by_stage[found == next_stage.end() ? 7 : found->second].push_back(icon.name);
  }
  constexpr size_t kBatch = 8;  // fewer than the bar's ten boxes
  for (const auto& [stage, items] : by_stage) {
    // Steps through the items in slices of at most 8; 19 items would run as 8, 8 and 3. The
    // std::min below keeps the last slice inside the vector.
    for (size_t first = 0; first < items.size(); first += kBatch) {
      cc::Content content = base;
      std::string& progress = content.sheets["PROGRESS"];
      // Cuts the sheet back to its header line, so that the batch's own steps are the only ones
      // saved. They are written as steps of stage 1, which lies before each stage tested here, as
      // the lowest is 2.
      progress = progress.substr(0, progress.find('\n') + 1);
      const std::vector<std::string> batch(
          items.begin() + static_cast<long>(first),
          items.begin() + static_cast<long>(std::min(items.size(), first + kBatch)));
      for (const std::string& item : batch) progress += item + ",AVAILABLE,9,9,9,1,1\n";
      // A new run for each batch, so that the icons of an earlier batch do not fill the boxes.
      cc::GameRun run(content);
      run.start_stage_scene(stage);
      for (const std::string& item : batch) {
        if (!restored.contains(item)) continue;  // reported by the rule "item-script"
        // Fails in both directions: for an item listed as lost that turns up in the bar, and for
        // an unlisted one that does not.
        EXPECT_EQ(tables.lost_items.contains(item), !in_the_bar(run.engine(), item))
            << item << " saved \"AVAILABLE\" at the start of stage " << stage;
      }
    }
  }
}

// Pins the event names that the registry gives for each stage, so that an operation added to,
// removed from or renamed in a stage script shows up here.
TEST(ContentCheckTest, StageEventsAreThePublicOperationsOfTheStageScripts) {
  const std::map<int, std::set<std::string>> expected = {
      {1, {"End"}},
      {2, {"OnCompleteTarp"}},
      {3, {}},
      {4, {"End1", "Event1", "EventGetItemHashi", "End2"}},
      {5, {"Start1", "Start2", "End3", "End4", "End2"}},
      {6,
       {"CookBacon", "CookMeat", "CookSalmon", "CookHamaguri", "CheckCookCount", "CompleteCook",
        "GetGas", "End1"}},
      {7, {"End1"}},
      {8, {"OyuGet"}},
      {9, {"GoToCar", "GoToBoard", "WatchBoard"}},
      {10, {"st10Start", "st10Fadeout"}},
      {11, {"powerOn", "getTablet"}},
      {12, {"ReadBook"}},
      {13, {"LightUpOpen", "LightUpFire", "LightUpClose", "AreaCheck", "PrepareSleep", "End"}},
  };
  std::map<int, std::set<std::string>> events = cc::registered_stage_events();
  // operator[] gives an empty set for a stage without an entry, so stage 3 passes whether it is
  // absent or registered with no events.
  for (auto& [stage, names] : expected) EXPECT_EQ(events[stage], names) << "Stage" << stage;
}

// Literals of the stage and area scripts in Japanese or Chinese that are no dialogue keys.
const std::set<std::string> kNotKeys = {
    "アイテム名",                                        // the cold water's placeholder item
    "デバッグ1",  "デバッグ2", "デバッグ3",              // debug log tags of the stage scripts
    "第1道就做",  "第2道就做", "第3道就做", "最后就做",  // the "${replace}" phrases of stage 6
};

// Every string literal of the stage and area scripts that reads as a dialogue key: a word
// without spaces holding Japanese (any byte beyond ASCII), or a "STAGE<n>_" key. The key format
// "STAGE6_{0}品目完成" stands for its four keys.
std::set<std::string> dialogue_literals() {
  // Matches a quoted run without quotes, backslashes or spaces, so literals with escapes and
  // ordinary sentences drop out.
  const std::regex literal("\"([^\"\\\\ ]+)\"");
  std::set<std::string> out;
  for (const char* folder : {"stages", "areas"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source_dir() / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = read_file(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), literal);
           it != std::sregex_iterator(); ++it) {
        const std::string value = (*it)[1];
        // The cast matters where char is signed: the bytes of a Japanese character would then be
        // negative and never reach 0x80.
        const bool wide = std::any_of(value.begin(), value.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (!wide || kNotKeys.contains(value)) continue;
        // The format is replaced by the keys it produces, "STAGE6_1品目完成" to "STAGE6_4品目完成"; at + 3
        // steps over the three characters of "{0}". The format itself is not added, as it is no
        // key.
        if (const size_t at = value.find("{0}"); at != std::string::npos) {
          for (const char* n : {"1", "2", "3", "4"})
            out.insert(value.substr(0, at) + n + value.substr(at + 3));
          continue;
        }
        out.insert(value);
      }
    }
  }
  return out;
}

// Checks one direction only: a key found in the sources must be in the table, while a table entry
// that no literal matches is accepted.
TEST(ContentCheckTest, TheDialogueKeyTableCoversTheKeysTheSourcesStart) {
  const cc::Tables tables = cc::load_tables(source_dir() / "app" / "tools" / "content_check");
  std::set<std::string> listed;
  for (const cc::DialogueKey& key : tables.dialogue_keys) listed.insert(key.key);
  const std::set<std::string> started = dialogue_literals();
  // Guards against an empty pass: if the scan found next to nothing, the loop below would have
  // nothing to compare and the test would succeed.
  EXPECT_GT(started.size(), 50u);
  for (const std::string& key : started)
    EXPECT_TRUE(listed.contains(key)) << key << " is started by the sources but not in the table";
}

}  // namespace
