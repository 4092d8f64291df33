/*
 * Checks SQLite access, file writing, folder locking and sealing through their observable results.
 * Each test makes its own in-memory database or temporary folder, so no state passes from one to
 * the next. The database tests write through one call and read back through a stepped statement,
 * which must return a row before its columns are read.
 */
#include <gtest/gtest.h>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/sqlite.h"

namespace engine {
namespace {

TEST(SqliteTest, BoundValuesAreDataAndNeverSql) {
    Database database = Database::InMemory();
    database.Execute("CREATE TABLE clubs (name TEXT UNIQUE, fans, motto)");
    // The explicit length of 24 keeps the zero byte and the two dashes after it; a string built
    // from the literal alone would end after 21 characters.
    const std::string name("'); DROP TABLE clubs;\0--", 24);
    database.Run("INSERT INTO clubs VALUES (?, ?, ?)", name, 5'000'000'000, std::optional<std::string>());

    Statement row = database.Query("SELECT * FROM clubs WHERE name = ?", name);
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Text(0), name);
    EXPECT_EQ(row.Int64(1), 5'000'000'000);
    EXPECT_TRUE(row.IsNull(2));
    // The column is UNIQUE, so the same name must collide with the stored row, and the failure
    // must surface as an exception.
    EXPECT_THROW(database.Run("INSERT INTO clubs (name) VALUES (?)", name), SqliteError);
}

TEST(SqliteTest, OnlyCommittedTransactionsLast) {
    Database database = Database::InMemory();
    database.Execute("CREATE TABLE goals (minute)");
    const auto score = [&](int minute, bool commit) {
        Transaction transaction(database);
        database.Run("INSERT INTO goals VALUES (?)", minute);
        if (commit) transaction.Commit();
    };
    // The minutes 1, 2 and 4 have a different sum for every subset, so a total of 4 proves that
    // just the last insert survived: 1 was rolled back alone, 2 inside the outer transaction.
    score(1, false);
    Transaction outer(database);
    score(2, false);
    score(4, true);
    outer.Commit();

    Statement sum = database.Query("SELECT sum(minute) FROM goals");
    ASSERT_TRUE(sum.Step());
    EXPECT_EQ(sum.Int(0), 4);
}

// A connection keeps the statements that it ran for the next use of their text: two uses at once have cursors of
// their own, and one given up halfway holds no read of the file, which would show the next one an older state.
TEST(SqliteTest, AStatementRunAgainStartsAfresh) {
    const TemporaryFolder folder;
    const std::string file = folder / "goals.db";
    Database database(file);
    database.Execute("PRAGMA journal_mode = WAL; CREATE TABLE goals (minute)");
    for (const int minute : {10, 20, 30}) database.Run("INSERT INTO goals VALUES (?)", minute);
    constexpr std::string_view kAll = "SELECT minute FROM goals ORDER BY minute";
    std::vector<int> sums;
    // Nine sums need two independent cursors over the same text. If the inner loop moved the outer
    // cursor, the outer loop would end early.
    for (Statement outer = database.Query(kAll); outer.Step();) {
        for (Statement inner = database.Query(kAll); inner.Step();) sums.push_back(outer.Int(0) + inner.Int(0));
    }
    EXPECT_EQ(sums, (std::vector{20, 30, 40, 30, 40, 50, 40, 50, 60}));

    // One of three rows is read before the temporary statement dies. A read left open would pin
    // the WAL snapshot, and the count below would be 3.
    ASSERT_TRUE(database.Query(kAll).Step());
    Database(file).Run("INSERT INTO goals VALUES (40)");
    Statement count = database.Query("SELECT count(*) FROM goals");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 4);
}

TEST(FilesTest, WritesReplaceTheFileAndLeaveNoDrafts) {
    const TemporaryFolder folder;
    EXPECT_TRUE(WriteFile(folder / "a/b.json", "first and longer"));
    // The second text is shorter than the first, so bytes left over from the old contents would
    // show when it is read back.
    EXPECT_TRUE(WriteFile(folder / "a/b.json", "second", Durability::Cached));
    EXPECT_FALSE(WriteFile(folder / "a", "a folder is in the way"));

    EXPECT_EQ(ReadFile(folder / "a/b.json"), "second");
    EXPECT_EQ(ReadFile(folder / "a"), std::nullopt);
    EXPECT_EQ(ListFiles(folder.Location()), std::vector{folder / "a/b.json"});
    EXPECT_TRUE(ListFiles(folder.Location(), ".png").empty());
    EXPECT_TRUE(ListFiles(folder / "missing").empty());
}

TEST(FilesTest, AFolderHasOneOwnerAtATime) {
    const TemporaryFolder folder;
    std::optional<FolderLock> first = FolderLock::TryAcquire(folder / "data");
    EXPECT_TRUE(first);
    EXPECT_FALSE(FolderLock::TryAcquire(folder / "data"));
    first.reset();
    EXPECT_TRUE(FolderLock::TryAcquire(folder / "data"));
}

TEST(CipherTest, OpensOnlyWhatItSealed) {
    const Cipher cipher("password", "salt");
    std::string sealed = cipher.Seal("1200 coins");
    EXPECT_EQ(Cipher("password", "salt").Open(sealed), "1200 coins");
    EXPECT_EQ(cipher.Open(cipher.Seal("")), "");
    EXPECT_FALSE(Cipher("password", "pepper").Open(sealed));
    // Picking between two letters guarantees a real change whatever stood there. The sealed text
    // must be longer than 40 characters for this index to exist.
    sealed[40] = sealed[40] == 'A' ? 'B' : 'A';
    for (const std::string& text : {sealed, std::string("AAAA"), std::string("?")}) EXPECT_FALSE(cipher.Open(text));
}

}  // namespace
}  // namespace engine
