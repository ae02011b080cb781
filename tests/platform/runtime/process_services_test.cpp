/*
 * Checks process-wide services: the operating-system major version and its override, the
 * single-instance lock, the recording help service, and the program folder with its override.
 * Tests that set a global override clear it again at the end, so later tests see the real value.
 * The lock tests use a forked child that exits without cleanup, and a read-only lock file in a
 * read-only folder, to show when a second holder is refused or let in.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/folder.h"
#include "platform/runtime/help_service.h"
#include "platform/runtime/os_version.h"
#include "platform/runtime/process.h"
#include "platform/runtime/single_instance.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/test_support.h"

namespace ranvik {
namespace {

TEST(OsVersion, ReportsTenAndRoundsHalvesToEven) {
    // -1 clears the override, and the major version reported then is 10.
    SetOperatingSystemVersion(-1);
    EXPECT_EQ(OperatingSystemMajorVersion(), 10);
    const struct {
        double version;
        int major;
    } cases[] = {{6.1, 6}, {5.1, 5}, {6.5, 6}, {5.5, 6}, {5.49, 5}, {10.0, 10}};
    for (const auto& c : cases) {
        SetOperatingSystemVersion(c.version);
        EXPECT_EQ(OperatingSystemMajorVersion(), c.major) << c.version;
    }
    SetOperatingSystemVersion(-1);
}

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempFolder dir;
    InstanceLock first;
    ASSERT_TRUE(first.Acquire(dir.Path(), ".lock"));
    InstanceLock second;
    EXPECT_FALSE(second.Acquire(dir.Path(), ".lock"));
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.Path(), ".lock"));
}

TEST(InstanceLock, ACrashedHolderLeavesNoStuckLock) {
    test::TempFolder dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock lock;
        // Ends without releasing or running any destructor, as a crash does.
        _exit(lock.Acquire(dir.Path(), ".lock") ? 0 : 1);
    }
    int status = 0;
    // The child leaves the lock file behind, yet the next Acquire succeeds, so a dead holder's
    // file does not keep the lock.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(FileExists(dir.File(".lock")));
    InstanceLock lock;
    EXPECT_TRUE(lock.Acquire(dir.Path(), ".lock"));
}

// A program folder that is not the user's to write, with the lock file an
// earlier run left there: the lock still keeps a second copy out.
TEST(InstanceLock, ALockFileTheUserMayNotWriteStillHoldsTheLock) {
    test::ReachableFolder dir;
    test::WriteBytes(dir.File(".lock"), "");
    ASSERT_EQ(::chmod(dir.File(".lock").c_str(), 0444), 0);
    test::FolderMode mode(dir.Path(), 0555);
    test::OrdinaryUser user;
    ASSERT_TRUE(user.Held());
    // These checks make sure the lock is tried on a file that this process can reach but cannot
    // write.
    ASSERT_TRUE(test::Reaches(dir.File(".lock")));
    ASSERT_FALSE(test::MayWrite(dir.File(".lock")));
    InstanceLock first;
    ASSERT_TRUE(first.Acquire(dir.Path(), ".lock"));
    EXPECT_TRUE(first.Held());
    InstanceLock second;
    EXPECT_FALSE(second.Acquire(dir.Path(), ".lock"));
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.Path(), ".lock"));
    EXPECT_TRUE(second.Held());
}

TEST(InstanceLock, AFolderWithoutRoomForTheLockDoesNotStopTheProgram) {
    InstanceLock lock;
    // A lock file that cannot be made does not block the start, because Acquire still reports
    // success.
    EXPECT_TRUE(lock.Acquire("/nonexistent-folder-for-ranvik/", ".lock"));
}

TEST(HelpService, RecordingServiceNotesTheCalls) {
    ScopedRecordingHelp help;
    Help().ShowTopic("/p/RanvikCManual.chm", "Manual\\RanvikC5.html");
    Help().CloseAll("/p/RanvikCManual.chm");
    // While help is in scope, each call is noted in order as what, file and topic.
    ASSERT_EQ(help->calls.size(), 2u);
    EXPECT_EQ(help->calls[0], (HelpCall{"show", "/p/RanvikCManual.chm", "Manual\\RanvikC5.html"}));
    EXPECT_EQ(help->calls[1].what, "close");
}

TEST(ProgramFolder, EndsWithASlashAndCanBeSetForTests) {
    SetProgramFolder("/tmp/somewhere");
    EXPECT_EQ(ProgramFolder(), "/tmp/somewhere/");
    // Clearing the override brings back the real folder, which also ends with a slash.
    SetProgramFolder("");
    const std::string real = ProgramFolder();
    EXPECT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
}

}  // namespace
}  // namespace ranvik
