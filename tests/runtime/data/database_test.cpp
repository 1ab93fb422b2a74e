// The SQLite access layer: bound values, reused statements, nested transactions, WAL, and
// writes that reach the file at once.
#include "runtime/data/database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "runtime/data/records.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::Database;
using game::ObjectDataSource;

// Every test starts with a new file holding one empty table.
class DatabaseTest : public ::testing::Test {
 protected:
  DatabaseTest() {
    db.open(file);
    db.create_table<ObjectDataSource>();
  }
  // COUNT returns a row even for an empty table, so the optional always holds a value here.
  int count() { return *db.scalar<int>(R"(SELECT COUNT(*) FROM "ObjectDataSource")"); }
  void add(const std::string& name) {
    // The 0 in the id field is a placeholder: the database numbers the rows itself, starting at 1.
    db.insert(ObjectDataSource{0, "", name, "", "A", "Win", ""});
  }

  // The order of these members matters: `file` is built from `temp`, and since destruction runs
  // backwards the connection closes before the folder object goes.
  testsupport::TempDir temp;
  std::filesystem::path file = temp.path() / "game.db";
  Database db;
};

TEST_F(DatabaseTest, ValuesAreBoundNeverSpliced) {
  // Pasted into the SQL text, this name would end the literal and drop the table. Bound as a value
  // it is stored and matched unchanged.
  const std::string hostile = "x'); DROP TABLE \"ObjectDataSource\"; --";
  add(hostile);
  db.run(R"(UPDATE "ObjectDataSource" SET "stat" = ? WHERE "name" = ?)", "O'Neil \"quoted\"",
         hostile);
  auto rows =
      db.query<ObjectDataSource>(R"(SELECT * FROM "ObjectDataSource" WHERE "name" = ?)", hostile);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[0].stat, "O'Neil \"quoted\"");
  EXPECT_TRUE(db.table_exists("ObjectDataSource"));
}

TEST_F(DatabaseTest, StatementsArePreparedOnceAndReusedEvenWhenNested) {
  for (int i = 0; i < 5; ++i) add("k" + std::to_string(i));
  const size_t after_inserts = db.cached_statement_count();
  const char* by_name = R"(SELECT "id" FROM "ObjectDataSource" WHERE "name" = ?)";
  // The same text asked for while its statement is being stepped gets a statement of its own.
  game::StatementLease outer = db.statement(by_name);
  // Names k0 to k4 got ids 1 to 5 in insertion order, hence 4 for k3, 2 for k1 and 5 for k4 below.
  outer->bind_all("k3");
  ASSERT_TRUE(outer->step());
  EXPECT_EQ(db.scalar<int>(by_name, "k1"), 2);
  // The outer statement still stands on its row after the nested query ran with the same text, so
  // the two did not share a cursor.
  EXPECT_EQ(outer->column<int>(0), 4);
  EXPECT_EQ(db.scalar<int>(by_name, "k4"), 5);
  // Three uses of one text add a single cached statement; the extra one needed while `outer` was
  // held is not counted.
  EXPECT_EQ(db.cached_statement_count(), after_inserts + 1);
}

TEST_F(DatabaseTest, TransactionsNestAndRollBackWithoutCommit) {
  {
    Database::Transaction outer(db);
    add("kept");
    {
      Database::Transaction inner(db);
      // The inner transaction ends without a commit, so this row alone is undone; the row added
      // before it in the outer transaction stays.
      add("dropped");
    }
    {
      Database::Transaction inner(db);
      add("kept too");
      inner.commit();
    }
    outer.commit();
  }
  {
    Database::Transaction abandoned(db);
    add("never");
  }
  EXPECT_EQ(count(), 2);
  // A query that finds no row gives an empty optional, which reads as false.
  EXPECT_FALSE(db.scalar<int>(R"(SELECT 1 FROM "ObjectDataSource" WHERE "name" = ?)", "dropped"));
}

TEST_F(DatabaseTest, UserVersionCommitsAndRollsBackWithItsTransaction) {
  EXPECT_EQ(db.user_version(), 0);
  {
    Database::Transaction abandoned(db);
    db.set_user_version(3);
    EXPECT_EQ(db.user_version(), 3);
  }
  EXPECT_EQ(db.user_version(), 0);
  {
    Database::Transaction transaction(db);
    db.set_user_version(1);
    transaction.commit();
  }
  // A second connection reads the version from the file, so the value is known to be committed and
  // not just remembered by `db`.
  Database other;
  other.open(file);
  EXPECT_EQ(other.user_version(), 1);
}

TEST_F(DatabaseTest, DamageIsWhatTheQuickCheckFinds) {
  add("row");
  EXPECT_EQ(db.damage(), std::nullopt);
  // Closing the last connection folds the write-ahead log into the main file, so the bytes read
  // below are the complete database.
  db.close();
  // Garbage over every page after the header.
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(bytes.size(), 200u);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The first 100 bytes are SQLite's file header. Keeping them leaves the file recognisable as a
    // database, so the damage lies in the pages behind it.
    out << bytes.substr(0, 100) << std::string(bytes.size() - 100, '\x5A');
  }
  Database damaged;
  try {
    damaged.open(file);
  } catch (const game::DatabaseError&) {
    return;  // refused at once is damage found too
  }
  EXPECT_NE(damaged.damage(), std::nullopt);
}

TEST_F(DatabaseTest, WalJournalAndEveryCommitVisibleToAnotherConnectionAtOnce) {
  EXPECT_EQ(db.scalar<std::string>("PRAGMA journal_mode"), "wal");
  Database other;
  other.open(file);
  add("autocommit");
  EXPECT_EQ(other.scalar<int>(R"(SELECT COUNT(*) FROM "ObjectDataSource")"), 1);
  {
    Database::Transaction transaction(db);
    add("grouped");
    // The grouped row is invisible to the other connection until the commit, so the count stays at
    // 1 here and becomes 2 afterwards.
    EXPECT_EQ(other.scalar<int>(R"(SELECT COUNT(*) FROM "ObjectDataSource")"), 1);
    transaction.commit();
  }
  EXPECT_EQ(other.scalar<int>(R"(SELECT COUNT(*) FROM "ObjectDataSource")"), 2);
}

TEST_F(DatabaseTest, PlainModePreparesEveryTimeAndCommitsEachStatement) {
  db.set_options({.reuse_statements = false, .transactions = false});
  // Changing the options also empties the cache, which may hold statements from the fixture's
  // set-up.
  EXPECT_EQ(db.cached_statement_count(), 0u);
  {
    // With transactions switched off this object does nothing: it ends without a commit, yet the
    // row stays because the insert was committed by itself.
    Database::Transaction ignored(db);
    add("a");
  }
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(db.cached_statement_count(), 0u);
}

TEST_F(DatabaseTest, RefusedStatementSurfacesAsError) {
  EXPECT_THROW(db.run(R"(SELECT * FROM "NoSuchTable")"), game::DatabaseError);
  // Creating a table that already exists is an error and not silently skipped, so a caller has to
  // clear old tables first.
  EXPECT_THROW(db.create_table<ObjectDataSource>(), game::DatabaseError);
}

}  // namespace
