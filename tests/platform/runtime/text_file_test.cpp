/*
 * These tests check reading and writing of text files. ReadTextLines splits raw bytes at CR, LF or
 * CRLF. It returns each line's decoded text along with the byte offset and length of that line in
 * the file. WriteTextLines encodes lines as CP932, ends each with CRLF, and hands the bytes to
 * ReplaceFileBytes, which writes a temporary file and renames it over the target. Failures are
 * forced with a size limit or with the SetReplaceClose and SetReplaceRename hooks. The hooks must
 * be cleared with {} before the next replace, so that it uses the system's calls again.
 */
#include "platform/runtime/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/folder.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/test_support.h"

namespace ranvik {
namespace {

TEST(TextFile, LinesAreReadWithTheirByteOffsets) {
    test::TempFolder dir;
    const std::string path = dir.File("t.txt");
    // "東証" is four bytes in CP932; the last line has no line end.
    test::WriteBytes(path, "A=1\r\n\x93\x8C\x8F\xD8\r\n\r\nlast");
    const auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);
    // Offsets count file bytes, line ends included. "A=1" takes 0..2 and its CRLF takes 3..4, so
    // the next line starts at 5. That line's four bytes and CRLF end at 10. The empty line sits at
    // 11, and its CRLF puts "last" at 13.
    struct Expect {
        const char* text;
        std::int64_t offset;
        std::int64_t length;
    } expected[] = {{"A=1", 0, 3}, {"東証", 5, 4}, {"", 11, 0}, {"last", 13, 4}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The text is compared with UTF-8, so the CP932 bytes come back decoded. Length still
        // counts the four CP932 bytes, not the UTF-8 size.
        EXPECT_EQ((*lines)[i].text, expected[i].text);
        EXPECT_EQ((*lines)[i].offset, expected[i].offset);
        EXPECT_EQ((*lines)[i].length, expected[i].length);
    }
}

TEST(TextFile, LoneCrAndLfEndLinesToo) {
    test::TempFolder dir;
    test::WriteBytes(dir.File("t.txt"), "a\rb\nc\r\n");
    const auto lines = ReadTextLines(dir.File("t.txt"));
    ASSERT_TRUE(lines);
    // A CRLF ends one line, not two, and the final line end adds no empty fourth line.
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[2].text, "c");
}

TEST(TextFile, MissingFileAndEmptyFile) {
    test::TempFolder dir;
    // A missing file gives an empty optional, while an empty file gives a present but empty list.
    EXPECT_FALSE(ReadTextLines(dir.File("none.txt")));
    EXPECT_FALSE(ReadFirstTextLine(dir.File("none.txt")));
    test::WriteBytes(dir.File("empty.txt"), "");
    EXPECT_TRUE(ReadTextLines(dir.File("empty.txt"))->empty());
}

TEST(TextFile, WritesCp932WithCrLfAndReplacesTheFileWhole) {
    test::TempFolder dir;
    const std::string path = dir.File("out.txt");
    test::WriteBytes(path, "old content that is longer than the new one");
    // This mode is set before the write so the test can check that the replacement keeps the old
    // file's permission bits.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteTextLines(path, {"Version=4.4.5", "株価"}));
    // Both lines, the last one too, end in CRLF. No byte of the longer old content survives.
    EXPECT_EQ(test::ReadBytes(path), "Version=4.4.5\r\n\x8A\x94\x89\xBF\r\n");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // No temporary file is left behind.
    EXPECT_EQ(ListFolder(dir.Path(), "*").size(), 1u);
}

TEST(TextFile, AFailedReplaceLeavesTheOldFile) {
    // Here the temporary file cannot even be made, because the folder does not exist.
    EXPECT_FALSE(ReplaceFileBytes("/nonexistent-folder/x.txt", "abc"));
    // The temporary file is written, but the rename over the target fails:
    // a folder that is not empty cannot be replaced by a file.
    test::TempFolder dir;
    const std::string target = dir.File("target");
    ASSERT_TRUE(std::filesystem::create_directory(target));
    test::WriteBytes(target + "/inside.txt", "kept");
    EXPECT_FALSE(ReplaceFileBytes(target, "abc"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"target"}) << "no temporary file is left behind";
    EXPECT_EQ(test::ReadBytes(target + "/inside.txt"), "kept");
}

// Every step of the replace that can fail, the last ones too, fails it
// alike: false, the old file whole, no temporary file left.
TEST(TextFile, AReplaceThatFailsAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    enum class Failing { Write, Close, Rename };
    const struct {
        const char* what;
        Failing failing;
    } cases[] = {
        {"the disk is full", Failing::Write},
        {"the close reports a delayed write error", Failing::Close},
        {"the rename fails", Failing::Rename},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder dir;
        const std::string path = dir.File("list.txt");
        test::WriteBytes(path, "old\r\n");
        bool reached = false;
        std::optional<test::FileSizeLimit> full;
        switch (c.failing) {
            // A size limit of 4, below the 16 bytes of new content, makes the write itself fail.
            case Failing::Write: full.emplace(4); break;
            case Failing::Close:
                // The descriptor is really closed, so none is left open, and EIO is then reported
                // as a delayed write error.
                SetReplaceClose([&](int fd) {
                    reached = true;
                    ::close(fd);
                    errno = EIO;
                    return -1;
                });
                break;
            case Failing::Rename:
                SetReplaceRename([&](const std::string& from, const std::string&) {
                    // The flag is set only when a source path is passed, which shows a temporary
                    // file was produced before the rename.
                    reached = !from.empty();
                    return false;
                });
                break;
        }
        const bool replaced = ReplaceFileBytes(path, "new and longer\r\n");
        // The limit and hooks are undone before the checks, so the replace further down runs on
        // the real calls.
        full.reset();
        SetReplaceClose({});
        SetReplaceRename({});
        EXPECT_FALSE(replaced);
        // The write case installs no hook, so its flag stays false.
        if (c.failing != Failing::Write) {
            EXPECT_TRUE(reached);
        }
        EXPECT_EQ(test::ReadBytes(path), "old\r\n");
        EXPECT_EQ(ListFolder(dir.Path(), "*"), std::vector<std::string>{"list.txt"});
        // The system's calls are back.
        EXPECT_TRUE(ReplaceFileBytes(path, "new\r\n"));
        EXPECT_EQ(test::ReadBytes(path), "new\r\n");
    }
}

// A file the user may read but not write is read as any other and is never
// replaced, even where its folder would let the replacing rename through;
// in a folder the user may not write nothing is made either.
TEST(TextFile, AFileTheUserMayNotWriteIsReadButNotReplaced) {
    const struct {
        const char* what;
        mode_t file;
        mode_t folder;
        bool replaced;
    } cases[] = {
        {"a read-only file in a folder the user may write", 0444, 0777, false},
        {"a file the user may write in a read-only folder", 0666, 0555, false},
        {"a file and a folder the user may write", 0666, 0777, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ReachableFolder dir;
        const std::string path = dir.File("list.txt");
        test::WriteBytes(path, "old\r\n");
        ASSERT_EQ(::chmod(path.c_str(), c.file), 0);
        // The folder mode is set after the file's chmod, while the process can still change the
        // file.
        test::FolderMode mode(dir.Path(), c.folder);
        bool replaced = false;
        {
            // Only the read and the write inside this block run as the ordinary user. The later
            // checks run as the test process.
            test::OrdinaryUser user;
            ASSERT_TRUE(user.Held());
            ASSERT_TRUE(test::Reaches(path));
            ASSERT_TRUE(test::Reaches(dir.Path()));
            // This guards the fixture: a replace is expected exactly when both the file and its
            // folder are writable.
            ASSERT_EQ(test::MayWrite(path) && test::MayWrite(dir.Path()), c.replaced) << "the fixture's modes";
            EXPECT_EQ(ReadFileBytes(path), std::optional<std::string>("old\r\n"));
            replaced = WriteTextLines(path, {"new"});
        }
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_EQ(test::ReadBytes(path), c.replaced ? "new\r\n" : "old\r\n");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mask 07777 also covers the special bits, so any change to the mode, even one from a
        // successful replace, would show here.
        EXPECT_EQ(st.st_mode & 07777, c.file);
        EXPECT_EQ(ListFolder(dir.Path(), "*"), std::vector<std::string>{"list.txt"}) << "no temporary file";
    }
}

}  // namespace
}  // namespace ranvik
