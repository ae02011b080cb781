// The test kit's check that the ordinary user reaches a fixture: the tests
// of read-only files rest on it, so a check that let an unreachable file
// through would leave them failing for the wrong reason, and one that
// refused a reachable file would stop them for nothing.
#include "tests/support/ordinary_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/test_support.h"

namespace ranvik {
namespace {

// Modes without the owner's bits, so that each case holds for root become
// nobody and for an ordinary user who owns the files alike.
TEST(OrdinaryUser, ReachesOnlyWhatEveryFolderOnTheWayLetsThrough) {
    test::ReachableFolder top;
    test::WriteBytes(top.File("open.txt"), "x");
    ASSERT_EQ(::mkdir(top.File("closed").c_str(), 0755), 0);
    test::WriteBytes(top.File("closed/inside.txt"), "x");
    ASSERT_EQ(::mkdir(top.File("searchable").c_str(), 0755), 0);
    test::WriteBytes(top.File("searchable/inside.txt"), "x");
    test::WriteBytes(top.File("unreadable.txt"), "x");
    ASSERT_EQ(::chmod(top.File("unreadable.txt").c_str(), 0), 0);
    test::FolderMode closed(top.File("closed"), 0);
    test::FolderMode searchable(top.File("searchable"), 0111);
    test::FolderMode mode(top.Path(), 0755);
    const struct {
        const char* what;
        std::string path;
        std::string refusal;  // empty: reached
    } cases[] = {
        {"a readable file in a fresh reachable folder", top.File("open.txt"), ""},
        {"the reachable folder itself", top.Path(), ""},
        {"a file in a folder the user may search but not list", top.File("searchable/inside.txt"), ""},
        // The folder that stands in the way is the one named.
        {"a file behind a folder closed to the user", top.File("closed/inside.txt"),
         "may not search the folder " + top.File("closed") + ","},
        {"a folder the user may search but not list", top.File("searchable"), "may not read it"},
        {"a file the user may not read", top.File("unreadable.txt"), "may not read it"},
        {"nothing there", top.File("missing.txt"), "may not find it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ::testing::AssertionResult reached = test::Reaches(c.path);
        const std::string message = reached.message();
        EXPECT_EQ(static_cast<bool>(reached), c.refusal.empty()) << message;
        if (c.refusal.empty()) continue;
        EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
        EXPECT_NE(message.find("cannot reach " + c.path + " ("), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace ranvik
