#pragma once
// Helpers every test program shares.
#include <sys/resource.h>

#include <string>
#include <string_view>

#include "platform/runtime/dates.h"

namespace ranvik::test {

// A fresh folder under the system's temporary folder (or under `root`),
// removed with the object.  Path() ends with "/", as the program's folders
// do.
class TempFolder {
public:
    TempFolder();
    explicit TempFolder(const std::string& root);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
};

// Fixes today's date for the life of the object.
class FixedClock {
public:
    explicit FixedClock(Date today, int hour = 12, int minute = 0, int second = 0);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

// Files of this process cannot grow past `bytes` while the object lives: a
// full disk without filling one.  A refused write fails instead of ending
// the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
// Bytes written as hex pairs, for readable failure messages.
std::string Hex(std::string_view bytes);
// A fixture file of the test folder (tests/<folder>/fixtures/<name>).
std::string FixturePath(std::string_view fixtureDir, std::string_view name);

}  // namespace ranvik::test
