/*
 * Checks that preferences reach the disk and survive a killed process, a damaged file and a
 * refused write. Each test works on a file in its own temporary folder and reopens it to see what
 * was really stored. Tests that need a process to die run that part in a child through
 * EXPECT_EXIT, and the parent then reads the file.
 */
#include "engine/core/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// One run of the game on a preference file.
struct OpenPreferences {
    explicit OpenPreferences(const Path& file) : store(file) {}

    PreferenceStore store;
    // Declared after the store, so it is destroyed first and never points to a closed store.
    ScopedPreferences scope{store};
};

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    Path file = folder / "preferences.db";
    ScopedLogSink quiet{[](LogLevel, std::string_view) {}};
};

TEST_F(PreferencesTest, WritesSurviveAKill) {
    const auto writeAndDie = [&] {
        const OpenPreferences run(file);
        Preferences::SetInt("launches", 3);
        Preferences::SetFloat("volume", 1);
        Preferences::SetString("id", "007");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
        SecurePreferences::SetString("playerData", "1200 coins");
        // SIGKILL runs no destructors and nothing here calls Save, so each change must already
        // have left the process by itself.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const OpenPreferences run(file);
    EXPECT_EQ(Preferences::GetInt("launches"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("id"), "007");
    // Stored as a string, so reading it as an int gives the default, not 7.
    EXPECT_EQ(Preferences::GetInt("id", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(SecurePreferences::GetString("playerData"), "1200 coins");
}

TEST_F(PreferencesTest, SecureEntriesAreUnreadableAndShareDeleteAll) {
    {
        // The block closes the store before the file's bytes are read.
        const OpenPreferences run(file);
        Preferences::SetString("email", "plain");
        SecurePreferences::SetString("email", "keeper@example.org");
        SecurePreferences::SetFloat("secretShare", 0.1f);
        // The same key in the secure preferences neither replaces nor hides the plain one.
        EXPECT_EQ(Preferences::GetString("email"), "plain");
        EXPECT_EQ(SecurePreferences::GetFloat("secretShare"), 0.1f);
    }
    const std::string bytes = ReadFile(file).value();
    EXPECT_TRUE(Contains(bytes, "plain"));
    // Neither the value nor the name of a secure entry may be found in the file.
    EXPECT_FALSE(Contains(bytes, "keeper") || Contains(bytes, "secretShare"));
    {
        const OpenPreferences run(file);
        // Called on the secure side, yet it removes the plain entries too.
        SecurePreferences::DeleteAll();
    }
    const OpenPreferences run(file);
    EXPECT_FALSE(Preferences::HasKey("email") || SecurePreferences::HasKey("email"));
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUntouched) {
    PreferenceStore(file).Set("launches", 3);
    std::string torn = ReadFile(file).value();
    // Leaves the start of the file whole, so the damage lies deeper than in the second case, which
    // is no database from its first byte.
    torn.replace(4096, 64, 64, '\xFF');  // The head of the table's first page.
    const std::string damaged[] = {torn, "This was never a database, nor anything like one."};

    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(WriteFile(file, bytes));
        PreferenceStore store(file);
        // The store starts empty and usable instead of failing, and the numbered names below keep
        // the second damaged file from replacing the first.
        EXPECT_EQ(store.Find("launches"), nullptr);
        store.Set("fresh", 1);
    }
    EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-1"), damaged[0]);
    EXPECT_EQ(ReadFile(folder / "preferences.db.damaged-2"), damaged[1]);
    EXPECT_NE(PreferenceStore(file).Find("fresh"), nullptr);
}

TEST_F(PreferencesTest, ARefusedWriteGoesOutWithTheNextOne) {
    const auto fillTheDiskAndRecover = [&] {
        PreferenceStore store(file);
        // A write past the size limit raises this signal, which would end the process; ignored, it
        // lets the write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit drops to zero. The hard limit stays, or the process could not raise
        // it again.
        const rlimit full{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        store.Set("refused", 1);
        // A save that succeeds means the limit had no effect; returning, instead of dying by
        // SIGKILL, fails the test.
        if (store.Save()) return;
        setrlimit(RLIMIT_FSIZE, &room);
        store.Set("next", 2);
        // No destructor gets to save, so the refused entry can reach the file only along with the
        // next one.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(fillTheDiskAndRecover(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_NE(PreferenceStore(file).Find("refused"), nullptr);
}

}  // namespace
}  // namespace engine
