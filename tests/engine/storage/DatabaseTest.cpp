/*
 * Stores rows in database files in the test's data folder and checks that they survive reopening,
 * and that a file that cannot be used is renamed and replaced by an empty one. Each call of `Open`
 * makes a connection of its own to the path in `file`, and the file is closed when that object
 * goes.
 */
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "support/AppTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DatabaseTest : public AppTest {
 protected:
  Database Open(int version = 1) { return {file, version, "CREATE TABLE things (a, b, c, d)"}; }

  static int64_t Count(Database& database) {
    Statement count = database.Prepare("SELECT count(*) FROM things");
    // No row gives -1, which matches none of the expected counts.
    return count.Next() ? count.Int(0) : -1;
  }

  // Makes the file longer than 8192 bytes, so that cutting or overwriting it there hits something.
  static void AddLargeRow(Database& database) {
    database.Prepare("INSERT INTO things (a) VALUES (?)").Bind(std::string(20000, 'x')).Run();
  }

  std::string Content(std::string_view suffix = "") { return Files::Read(file.string().append(suffix)).content; }

  std::filesystem::path file = setup.dataFolder / "things.db";
};

TEST_F(DatabaseTest, BoundValuesComeBackAfterReopening) {
  const std::vector<std::byte> bytes = {std::byte{0}, std::byte{255}, std::byte{7}};
  // The temporary database closes at the end of this statement, so the values below come from the
  // file. They are picked to suffer from a careless path: 2^40 needs more than 32 bits, the quote
  // would end an SQL string, and the blob holds a zero byte.
  Open().Prepare("INSERT INTO things VALUES (?, ?, ?, ?)").Bind(int64_t{1} << 40, 0.1, "it's", bytes).Run();

  Database database = Open();
  Statement row = database.Prepare("SELECT * FROM things");
  ASSERT_TRUE(row.Next());
  EXPECT_EQ(row.Int(0), int64_t{1} << 40);
  EXPECT_EQ(row.Double(1), 0.1);
  EXPECT_EQ(row.Text(2), "it's");
  EXPECT_TRUE(std::ranges::equal(row.Blob(3), bytes));
  EXPECT_FALSE(row.Next());
}

TEST_F(DatabaseTest, ATransactionThatThrowsStoresNothing) {
  Database database = Open();
  // The first insert succeeds before the second fails on a missing table. Had it stayed, the count
  // at the end would be 2.
  const auto failHalfway = [&] {
    AddLargeRow(database);
    database.Execute("INSERT INTO nowhere VALUES (1)");
  };
  EXPECT_THROW(database.Transaction(failHalfway), DatabaseError);
  database.Transaction([&] { AddLargeRow(database); });
  EXPECT_EQ(Count(database), 1);
}

TEST_F(DatabaseTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  const std::vector<std::function<void(std::string&)>> damages = {
      [](std::string& bytes) { bytes = "not a database at all"; },
      [](std::string& bytes) { bytes.resize(1); },
      [](std::string& bytes) { bytes.resize(8192); },
      [](std::string& bytes) { bytes.resize(bytes.size() - 100); },
      [](std::string& bytes) { bytes.replace(4096, 64, 64, '\xff'); },
  };
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    {
      // The inner scope closes the database, so its content is in the main file before the bytes
      // are read and damaged.
      Database sound = Open();
      AddLargeRow(sound);
    }
    std::string bytes = Content();
    damage(bytes);
    ASSERT_TRUE(Files::Replace(file, bytes));
    logLines.clear();

    Database database = Open();
    EXPECT_EQ(Count(database), 0);
    // The number goes up with each round, as the files set aside earlier are still there and must
    // not be overwritten.
    EXPECT_TRUE(Content(fmt::format(".unreadable-{}", number)) == bytes);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("things.db cannot be read")));
  }
}

TEST_F(DatabaseTest, AFileOfAnotherVersionIsSetAside) {
  Open(1).Execute("INSERT INTO things (a) VALUES (1)");
  Database database = Open(2);
  EXPECT_EQ(Count(database), 0);
  EXPECT_THAT(logLines, ElementsAre(HasSubstr("format version 1, not 2")));
}

TEST_F(DatabaseTest, AFileSetAsideTakesItsJournalAlong) {
  Database database = Open();
  AddLargeRow(database);
  // Called while the database is open and the row may still be only in the write-ahead log.
  database.StartOver("a row makes no sense");
  EXPECT_EQ(Count(database), 0);

  // From here on `Content` and `Open` mean the file set aside. Its row is found only if the "-wal"
  // file was renamed to match.
  file += ".unreadable-1";
  EXPECT_FALSE(Content("-wal").empty());
  Database kept = Open();
  EXPECT_EQ(Count(kept), 1);
}

}  // namespace
}  // namespace quillory
