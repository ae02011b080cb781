#include "platform/runtime/record_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace ranvik {
namespace {

TEST(RecordFile, RecordKLiesAtItsOffsetAndWritingPastTheEndExtends) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    {
        RecordFile f(path, 4);
        f.Write(3, "CCCC");
        EXPECT_EQ(f.RecordCount(), 3);
        f.Write(1, "AAAA");
    }
    EXPECT_EQ(test::ReadBytes(path), std::string("AAAA\0\0\0\0CCCC", 12));
}

TEST(RecordFile, OpeningNeverTruncatesAndWritingNeverShortens) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    test::WriteBytes(path, "0123456789AB");
    RecordFile f(path, 4);
    f.Write(1, "xy");  // a short record is padded, the rest of the file stays
    f.Close();
    EXPECT_EQ(test::ReadBytes(path), std::string("xy\0\0" "456789AB", 12));
}

TEST(RecordFile, ReadingPastTheEndGivesZeroBytes) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    RecordFile f(path, 4);
    f.Write(1, "ABCD");
    EXPECT_EQ(f.Read(1), "ABCD");
    EXPECT_EQ(f.Read(2), std::string(4, '\0'));
    // Only ReadWhole tells a record the file holds from one it lacks.
    EXPECT_EQ(f.ReadWhole(1), "ABCD");
    EXPECT_FALSE(f.ReadWhole(2));
    f.Close();
    test::WriteBytes(path, "ABCDEF");
    f.Open(path, 4);
    EXPECT_FALSE(f.ReadWhole(2)) << "a record cut short";
    EXPECT_EQ(f.Read(2), std::string("EF\0\0", 4));
}

TEST(RecordFile, BlocksMoveManyRecordsAtOnce) {
    test::TempFolder dir;
    RecordFile f(dir.File("r.bin"), 2);
    f.WriteBlock(1, "aabbcc");
    f.WriteBlock(2, f.ReadBlock(1, 3));
    EXPECT_EQ(f.ReadBlock(1, 4), "aaaabbcc");
}

TEST(RecordFile, AFolderThatDoesNotExistIsAFileError) {
    EXPECT_THROW(RecordFile("/nonexistent-folder/x.bin", 52), FileError);
    RecordFile closed;
    EXPECT_THROW(closed.Read(1), FileError);
}

TEST(RecordFile, AReaderNeitherCreatesNorWrites) {
    test::TempFolder dir;
    const std::string missing = dir.File("missing.KDT");
    EXPECT_THROW(RecordFile(missing, 52, FileAccess::ReadOnly), FileError);
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string path = dir.File("r.bin");
    test::WriteBytes(path, "ABCDEF");
    RecordFile f(path, 4, FileAccess::ReadOnly);
    EXPECT_EQ(f.Read(1), "ABCD");
    EXPECT_THROW(f.Write(3, "xxxx"), FileError);
    // The refused write leaves the file readable and unchanged.
    EXPECT_EQ(f.Read(2), std::string("EF\0\0", 4));
    f.Close();
    EXPECT_EQ(test::ReadBytes(path), "ABCDEF");
}

// A run of writes held by the handle: record 1 and the records from the
// boundary on wait in memory, so that the file on the disk stays as its
// old record 1 describes it until the handle writes them, record 1 last.
TEST(RecordFile, HeldWritesReachTheFileWholeAndLeaveNoRoomBehind) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    // Record 1 counts two records; a third, stale one lies behind them.
    test::WriteBytes(path, "2...AAAAZZZZ");
    RecordFile f(path, 4);
    f.HoldWrites(3);
    f.Write(3, "BBBB");
    f.Write(4, "CCCC");
    f.Write(1, "4...");
    EXPECT_EQ(f.ReadBlock(1, 5), std::string("4...AAAABBBBCCCC\0\0\0\0", 20)) << "the handle reads its writes";
    EXPECT_EQ(f.RecordCount(), 4);
    EXPECT_EQ(test::ReadBytes(path).substr(0, 12), "2...AAAAZZZZ") << "the file as before the run";
    f.HoldWrites(5);
    f.Write(5, "DDDD");
    f.Close();
    EXPECT_EQ(test::ReadBytes(path), "4...AAAABBBBCCCCDDDD") << "no room taken ahead is left";

    // A write below the boundary sends what is held out first, in order.
    test::WriteBytes(path, "2...AAAA");
    f.Open(path, 4);
    f.HoldWrites(3);
    f.Write(3, "BBBB");
    f.Write(1, "3...");
    f.Write(2, "aaaa");
    EXPECT_EQ(test::ReadBytes(path).substr(0, 12), "3...aaaaBBBB");
    f.Close();
    EXPECT_EQ(test::ReadBytes(path), "3...aaaaBBBB");
}

// The room up to the end of the file's last block is the file's already,
// but a limit on the size of the files the process writes may end before
// it: a write past the limit fails whole there too.
TEST(RecordFile, AHeldWriteThatFindsNoRoomFailsAtOnceAndWritesNothing) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    for (const rlim_t most : {4, 6}) {
        SCOPED_TRACE(most);
        test::WriteBytes(path, "1...");
        {
            test::FileSizeLimit full(most);
            RecordFile f(path, 4);
            f.HoldWrites(2);
            EXPECT_THROW(f.Write(2, "BBBB"), FileError);
            f.Write(1, "1..x");  // inside the file: room enough
            EXPECT_NO_THROW(f.Close());
        }
        EXPECT_EQ(test::ReadBytes(path), "1..x");
    }
}

// Holding takes the file's length as it is when holding begins, however
// long the handle was open before: what this handle, another handle or
// another program wrote in the meantime is read, and the next write lands
// behind it.
TEST(RecordFile, HoldingSeesTheWritesMadeBeforeIt) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    enum class Writer { ThisHandle, AnotherHandle, AnotherProgram };
    const struct {
        const char* what;
        Writer writer;
    } cases[] = {
        {"this handle", Writer::ThisHandle},
        {"another handle", Writer::AnotherHandle},
        {"another program, writing the file anew", Writer::AnotherProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(path, "2...AAAA");
        RecordFile f(path, 4);
        EXPECT_EQ(f.RecordCount(), 2);
        switch (c.writer) {
            case Writer::ThisHandle:
                f.Write(3, "BBBB");
                break;
            case Writer::AnotherHandle: {
                RecordFile other(path, 4);
                other.HoldWrites(3);
                other.Write(3, "BBBB");
                other.Close();
                break;
            }
            case Writer::AnotherProgram:
                test::WriteBytes(path, "2...AAAABBBB");
                break;
        }
        f.HoldWrites(4);
        EXPECT_EQ(f.RecordCount(), 3);
        EXPECT_EQ(f.Read(3), "BBBB");
        f.Write(4, "CCCC");
        f.Close();
        EXPECT_EQ(test::ReadBytes(path), "2...AAAABBBBCCCC");
    }
}

// A held write past the end leaves a hole between the file's end and its
// own record.  The disk gives the room for both at the write, so that a full
// disk fails the write there, not the close, where a caller may no longer
// hear of it.
TEST(RecordFile, AHeldWriteBeyondTheEndTakesTheRoomOfTheHoleAtOnce) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    constexpr std::size_t kRecord = 4096;  // a block each, so the disk's room tells the records apart
    const std::string first(kRecord, '1');
    const std::string fifth(kRecord, '5');
    test::WriteBytes(path, first);
    {
        RecordFile f(path, kRecord);
        f.HoldWrites(2);
        f.Write(5, fifth);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_GE(static_cast<std::int64_t>(st.st_blocks) * 512, static_cast<std::int64_t>(5 * kRecord))
            << "the room of records 2 to 5 taken before the close";
        f.Close();
    }
    EXPECT_EQ(test::ReadBytes(path), first + std::string(3 * kRecord, '\0') + fifth);

    // Where the disk has no room for the hole, the write fails and the close
    // has nothing left to fail.
    test::WriteBytes(path, first);
    {
        test::FileSizeLimit full(3 * kRecord);
        RecordFile f(path, kRecord);
        f.HoldWrites(2);
        EXPECT_THROW(f.Write(5, fifth), FileError);
        EXPECT_NO_THROW(f.Close());
    }
    EXPECT_EQ(test::ReadBytes(path), first);
}

// Bytes a read finds no file for are zeros in the caller's memory, whatever
// that memory held before: a record wholly or partly past the end, read
// with writes held or not, and past the records a held write appended.
TEST(RecordFile, AReadPastTheEndFillsTheCallersMemoryWithZeros) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    const struct {
        const char* what;
        bool held;
        const char* appended;  // a held write of record 3, or none
        std::int64_t first;
        std::int64_t count;
        std::string expected;
    } cases[] = {
        {"wholly past the end", false, nullptr, 3, 2, std::string(8, '\0')},
        {"partly past the end", false, nullptr, 2, 2, std::string("EF\0\0\0\0\0\0", 8)},
        {"held, wholly past the end", true, nullptr, 3, 2, std::string(8, '\0')},
        {"held, partly past the end", true, nullptr, 1, 3, std::string("ABCDEF\0\0\0\0\0\0", 12)},
        {"held, past an appended record", true, "GHIJ", 2, 3, std::string("EF\0\0GHIJ\0\0\0\0", 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(path, "ABCDEF");
        RecordFile f(path, 4);
        if (c.held) f.HoldWrites(3);
        if (c.appended != nullptr) f.Write(3, c.appended);
        std::string memory(c.expected.size() + 4, '\xAB');
        f.ReadInto(c.first, c.count, memory.data());
        EXPECT_EQ(test::Hex(memory.substr(0, c.expected.size())), test::Hex(c.expected));
        EXPECT_EQ(memory.substr(c.expected.size()), "\xAB\xAB\xAB\xAB") << "nothing past the records asked for";
    }
}

// What a caller read stays the file's while the opening is the same and no
// write went through the handle.
TEST(RecordFile, EachOpeningIsToldApartAndEveryWriteCounted) {
    test::TempFolder dir;
    const std::string path = dir.File("r.bin");
    test::WriteBytes(path, "1...");
    RecordFile f(path, 4);
    RecordFile g(path, 4, FileAccess::ReadOnly);
    const std::uint64_t first = f.Opening();
    EXPECT_NE(first, 0u);
    EXPECT_NE(g.Opening(), first);
    const std::uint64_t writes = f.Writes();
    f.Read(1);
    f.HoldWrites(2);
    EXPECT_EQ(f.Writes(), writes);
    f.Write(2, "BBBB");
    f.WriteBlock(1, "2...bbbb");
    EXPECT_EQ(f.Writes(), writes + 2);
    f.Close();
    EXPECT_EQ(f.Opening(), 0u);
    f.Open(path, 4);
    EXPECT_NE(f.Opening(), first);
    EXPECT_NE(f.Opening(), g.Opening());
}

TEST(RecordFile, LittleEndianIntegerAndSingleFields) {
    struct IntCase {
        std::int16_t value;
        std::string bytes;
    } ints[] = {{1, std::string("\x01\x00", 2)}, {-1, "\xFF\xFF"}, {32767, "\xFF\x7F"}, {-32768, std::string("\x00\x80", 2)}};
    for (const auto& c : ints) {
        std::string r(2, '\0');
        PutInteger(r, 0, c.value);
        EXPECT_EQ(test::Hex(r), test::Hex(c.bytes));
        EXPECT_EQ(GetInteger(r, 0), c.value);
    }
    struct SingleCase {
        float value;
        std::string bytes;
    } singles[] = {{1.0f, std::string("\x00\x00\x80\x3F", 4)},
                   {200000000.0f, std::string("\x20\xBC\x3E\x4D", 4)},
                   {-2.5f, std::string("\x00\x00\x20\xC0", 4)}};
    for (const auto& c : singles) {
        std::string r(4, '\0');
        PutSingle(r, 0, c.value);
        EXPECT_EQ(test::Hex(r), test::Hex(c.bytes)) << c.value;
        EXPECT_EQ(GetSingle(r, 0), c.value);
    }
}

}  // namespace
}  // namespace ranvik
