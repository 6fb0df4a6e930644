/*
 * Checks how files are kept on disk: writes that replace a file whole or not at all, permissions,
 * the choice of the storage folder and the lock on it. The write test works through a file system
 * whose calls can be made to fail one at a time, and looks at the file before each of them. The
 * others use temporary folders or set environment variables, which stay changed afterwards.
 */
#include "platform/desktop/Folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/Locations.h"
#include "platform/testing/TestPlatform.h"

namespace quintara {
namespace {
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string contentOf(const Folder& folder, const std::string& path) {
    const auto content = folder.read(path);
    return content ? **content : content.error();
}

TEST(Folder, AFileIsOldOrNewAndWholeAtEveryStepOfAWriteAndAfterAnyFailure) {
    const TemporaryFolder root;
    TestFileSystem calls;
    Folder folder(root.path(), calls);
    const std::string fresh(100'000, 'n');
    const auto expectWhole = [&] {
        const std::string content = contentOf(folder, "state");
        EXPECT_TRUE(content == "old" || content == fresh);
    };

    // Each round makes a later call fail: the first call in round 0, the second in round 1 and so
    // on. Once `failing` reaches the number of calls nothing fails, the write succeeds and the
    // loop ends.
    for (int failing = 0;; ++failing) {
        // The old content must be written undisturbed, and the previous round's function refers to
        // a `steps` that no longer exists.
        calls.fails = nullptr;
        ASSERT_TRUE(folder.write("state", "old"));
        Names steps;
        calls.fails = [&](std::string_view call) {
            expectWhole();  // As if the process died here.
            steps.emplace_back(call);
            return std::ssize(steps) == failing + 1;
        };
        const bool written = static_cast<bool>(folder.write("state", fresh));
        expectWhole();
        // A failed write must not leave a temporary file behind either.
        EXPECT_EQ(*folder.list(""), Names{"state"});
        ASSERT_EQ(written, failing >= std::ssize(steps)) << "step " << failing;
        if (!written) continue;

        std::erase(steps, "open");
        // Long content may take several writes in a row, which count as one here. Only neighbours
        // are merged, so both syncs remain: the first puts the content on disk before the rename
        // gives it the name, the second makes the rename last.
        steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
        EXPECT_EQ(steps, (Names{"write", "sync", "rename", "sync"}));
        EXPECT_EQ(contentOf(folder, "state"), fresh);
        break;
    }
}

TEST(Folder, WhatItMakesIsForTheUserAlone) {
    const TemporaryFolder root;
    Folder folder(root.path() / "storage");
    ASSERT_TRUE(folder.write("levels/1", "one"));
    for (const char* path : {"", "levels", "levels/1"}) {
        const auto others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(fs::status(folder.root() / path).permissions() & others, fs::perms::none) << path;
    }
    EXPECT_FALSE(folder.read("levels"));
    EXPECT_FALSE(folder.read("levels/2"));
}

TEST(Locations, TheStorageFollowsXdgDataHomeWhenThatIsAbsolute) {
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(*storageFolder("quintara"), "/data/quintara");
    ::setenv("XDG_DATA_HOME", "data", 1);
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and the folder under HOME is
    // used.
    EXPECT_EQ(*storageFolder("quintara"), "/home/ann/.local/share/quintara");
    ::unsetenv("HOME");
    EXPECT_FALSE(storageFolder("quintara"));
}

TEST(Locations, OneCopyAtATimeHasTheStorage) {
    const TemporaryFolder root;
    const fs::path storage = root.path() / "share/quintara";
    {
        StorageLock first;
        ASSERT_TRUE(first.acquire(storage));
        // Both locks belong to one process, so the lock has to hold between objects and not just
        // between processes.
        const auto second = StorageLock().acquire(storage);
        ASSERT_FALSE(second);
        EXPECT_NE(second.error().find("already running"), std::string::npos);
    }
    EXPECT_TRUE(StorageLock().acquire(storage));
}

}  // namespace
}  // namespace quintara
