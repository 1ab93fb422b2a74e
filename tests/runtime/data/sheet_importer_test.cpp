// The importer script: what a sheet line becomes in its table, its insert events, and the lines
// it refuses.
#include <gtest/gtest.h>

#include "runtime/data/http_csv_loader.h"
#include "tests/fixtures/game_data_fixture.h"

namespace {

using testsupport::kObjectHeader;
using testsupport::kProgressHeader;

// Feeds short sheets to the importer's ViewCSV and compares what comes out: table rows, log lines
// and events. The constructor gives the loader its database manager, creates the tables and hooks
// the three insert events, which append their words to `events` in the order they fire. A test
// passes text in, reads rows back in id order through `objects` or `steps`, and compares `events`
// as one string, such as "save progress ".
class SheetImportTest : public testsupport::GameDataTest {
 protected:
  SheetImportTest() {
    loader = &engine.create_object("Loader").add_component<game::HttpCsvLoader>();
    loader->dbManager = db_manager;
    game::SheetImporter::create_tables(db(), engine.log());
    loader->CompleteInsertHandler.add([this] { events += "save "; });
    loader->ObjectCompleteInsertHandler.add([this] { events += "object "; });
    loader->ProgressCompleteInsertHandler.add([this] { events += "progress "; });
  }
  std::vector<game::ObjectDataSource> objects() {
    return db().query<game::ObjectDataSource>(R"(SELECT * FROM "ObjectDataSource" ORDER BY "id")");
  }
  std::vector<game::ProgressDataSource> steps() {
    return db().query<game::ProgressDataSource>(
        R"(SELECT * FROM "ProgressDataSource" ORDER BY "id")");
  }

  game::HttpCsvLoader* loader = nullptr;
  std::string events;
};

TEST_F(SheetImportTest, TablesComeWithIndexesOnTheKeysOfTheStateWrite) {
  const char* states =
      R"(EXPLAIN QUERY PLAN UPDATE "ObjectDataSource" SET "stat" = ? WHERE "name" = ?)";
  const char* steps = R"(EXPLAIN QUERY PLAN SELECT "id" FROM "ProgressDataSource" )"
                      R"(WHERE "object_name" = ? AND "isclear" = ? ORDER BY "id" LIMIT 1)";
  for (const char* sql : {states, steps}) {
    // EXPLAIN QUERY PLAN reports the plan without running the statement, so the parameters stay
    // unbound and the UPDATE changes no row.
    game::StatementLease s = db().statement(sql);
    ASSERT_TRUE(s->step());
    // The detail column reads "SEARCH <table> USING INDEX <name> (<column>=?)".
    EXPECT_NE(s->column_text(3).find("USING INDEX"), std::string::npos) << s->column_text(3);
  }
}

TEST_F(SheetImportTest, QuoteCellsAndExtraCells) {
  // The first line has eight cells for six columns and ends in CR LF; the second ends in a lone
  // CR. Quotes disappear from the name and state cells but stay in the sixth, so its quoted empty
  // text is stored as two quote characters. The cells after the sixth are dropped.
  loader->ViewCSV(std::string(kObjectHeader) +
                      "\"箱\",\"box\",\"AVAILABLE\",A,Win,\"\",extra,cells\r\n"
                      "扉,door,\"\"\"\",B,Get,a@b\r",
                  "ObjectDataSource");
  auto rows = objects();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[0].name_jp, "箱");
  EXPECT_EQ(rows[0].stat, "AVAILABLE");
  EXPECT_EQ(rows[0].trigger_data, "\"\"");
  EXPECT_EQ(rows[1].id, 2);
  EXPECT_EQ(rows[1].stat, "");
  EXPECT_EQ(rows[1].trigger_data, "a@b");
  EXPECT_EQ(events, "object ");
  EXPECT_TRUE(logged("ViewCSV === " + std::string(kObjectHeader)));
}

// The event reports that the import has finished, not that rows arrived, so a listener must also
// expect an empty table.
TEST_F(SheetImportTest, HeaderOnlySheetInsertsNothingAndStillRaisesItsEvent) {
  loader->ViewCSV(std::string(testsupport::kSaveHeader), "SaveDataSource");
  loader->ViewCSV(std::string(kProgressHeader), "ProgressDataSource");
  EXPECT_EQ(events, "save progress ");
  EXPECT_TRUE(steps().empty());
}

TEST_F(SheetImportTest, NumbersAreStoredAsIntegers) {
  // The spaces around 12 are deliberate: the number is still accepted and stored as 12.
  loader->ViewCSV(std::string(kProgressHeader) + "box,OPEN,9,9,9, 12 ,3\n", "ProgressDataSource");
  auto rows = steps();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].hint_no, 12);
  EXPECT_EQ(rows[0].stage_no, 3);
  // SQLite keeps a type with each stored value and converts on reading, so `hint_no == 12` would
  // also hold for stored text. typeof shows what was really written.
  EXPECT_EQ(db().scalar<std::string>(R"(SELECT typeof("hint_no") FROM "ProgressDataSource")"),
            "integer");
}

TEST_F(SheetImportTest, ShortLinesAndStepsWithoutAStageNumberAreSkippedWithAnError) {
  loader->ViewCSV(std::string(kProgressHeader) +
                      "a,OPEN,9,9,9,1,1\n"
                      "\n"
                      "b,OPEN,9,9,9,2\n"
                      "c,OPEN,9,9,9,3,x\n"
                      "d,OPEN,9,9,9,y,4\n"
                      "e,OPEN,9,9,9,5,5\n",
                  "ProgressDataSource");
  auto rows = steps();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].object_name + rows[1].object_name + rows[2].object_name, "ade");
  EXPECT_EQ(rows[1].id, 2);
  EXPECT_TRUE(logged("ProgressDataSource line 3: 1 cells, 7 expected; line skipped"));
  EXPECT_TRUE(logged("ProgressDataSource line 4: 6 cells, 7 expected; line skipped"));
  EXPECT_TRUE(logged("ProgressDataSource line 5: stage_no \"x\" is not a whole number"));
  EXPECT_TRUE(logged("ProgressDataSource line 6: hint_no \"y\" is not a whole number"));
  EXPECT_EQ(events, "progress ");
}

TEST_F(SheetImportTest, UnknownSourceImportsNothingAndRaisesNothing) {
  // The line itself is a valid object row, so the source name alone makes the importer refuse it.
  loader->ViewCSV(std::string(kObjectHeader) + "箱,box,,A,Win,\n", "DataSource");
  EXPECT_TRUE(objects().empty());
  EXPECT_EQ(events, "");
}

TEST_F(SheetImportTest, RemoteHookAnswersOneFrameLaterWithNoText) {
  std::string answers;
  loader->CompleteHandler.add(
      [&](const std::optional<std::string>& text) { answers += text ? "text " : "sheet "; });
  loader->HintCompleteHandler.add(
      [&](const std::optional<std::string>& text) { answers += text ? "text " : "hint "; });
  // SHEET_NAME is a static member, shared by all loaders and kept after the test, so it is set
  // before each start.
  game::HttpCsvLoader::SHEET_NAME = "HINT";
  loader->CSVHintLoadStart();
  // The answer must not arrive inside the call; a caller can still add its handler in the frame of
  // the start.
  EXPECT_EQ(answers, "");
  frame();
  EXPECT_EQ(answers, "hint ");
  game::HttpCsvLoader::SHEET_NAME = "PROGRESS";
  loader->CSVLoadStart();
  frame();
  EXPECT_EQ(answers, "hint sheet ");
  EXPECT_TRUE(logged("CSVHintLoadStart"));
}

}  // namespace
