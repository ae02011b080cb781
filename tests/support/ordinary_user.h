#pragma once
// Files and folders the user may read but not write.  Root reads and writes
// every file whatever its mode, and CI runs the tests as root, so a test
// that only takes a mode away proves nothing there.  While an OrdinaryUser
// lives, the process meets the file system as an ordinary user (nobody)
// would: root gives up its powers for that time (its effective user and
// group, its extra groups) and takes them back at the end.  Run by an
// ordinary user already, it changes nothing: the modes alone do the work.
//
// That user must reach the fixture before a mode can mean anything: every
// folder on the way to it searched.  Root's own temporary folder may be one
// no one else may enter (a TMPDIR under root's home or kept private to
// root, a container whose root folder is root's alone), and there a file
// the user cannot reach reads as missing and as one it may not write, for
// a reason that has nothing to do with the test.  So such fixtures are made
// in a ReachableFolder and checked with Reaches() before anything else.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/test_support.h"

namespace ranvik::test {

class OrdinaryUser {
public:
    OrdinaryUser() {
        if (::geteuid() != 0) {
            held_ = true;
            return;
        }
        const int count = ::getgroups(0, nullptr);
        groups_.resize(static_cast<std::size_t>(count > 0 ? count : 0));
        if (count > 0 && ::getgroups(count, groups_.data()) != count) return;
        dropped_ = true;
        held_ = ::setgroups(0, nullptr) == 0 && ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        if (!held_) GiveBack();
    }
    ~OrdinaryUser() { GiveBack(); }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // False when root could not give up its powers: the test cannot show
    // anything and must stop.
    bool Held() const { return held_; }

private:
    static constexpr uid_t kNobody = 65534;

    void GiveBack() {
        if (!dropped_) return;
        dropped_ = false;
        held_ = false;
        // Back to root first: only root may set the group and the groups.
        if (::seteuid(0) != 0 || ::setegid(0) != 0 ||
            ::setgroups(groups_.size(), groups_.empty() ? nullptr : groups_.data()) != 0)
            ::_exit(99);  // a test process left without root's powers would mislead every later test
    }

    bool held_ = false;
    bool dropped_ = false;
    std::vector<gid_t> groups_;
};

// Whether the effective user may write `path` (a file or a folder), as the
// kernel judges it.  Tests check their fixture with it: a mode that does
// not hold for this user would make the test prove nothing.
inline bool MayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// The first folder the lookup of `path` searches that the effective user
// may not search (`error` says why), or an empty string when it may search
// them all.  The name at the end is not searched, whatever it is.
inline std::string FirstClosedFolderOnTheWay(const std::string& path, int& error) {
    std::vector<std::string> folders{path.starts_with('/') ? "/" : "."};
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos && slash + 1 < path.size();
         slash = path.find('/', slash + 1))
        folders.push_back(path.substr(0, slash));
    for (const std::string& folder : folders)
        if (::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) != 0) {
            error = errno;
            return folder;
        }
    return {};
}

// Whether the ordinary user may reach `path` and read it: every folder on
// the way searched, the file read (a folder read and searched).  Checked as
// that user whether an OrdinaryUser lives or not.
inline ::testing::AssertionResult Reaches(const std::string& path) {
    OrdinaryUser user;
    if (!user.Held()) return ::testing::AssertionFailure() << "root could not give up its powers to check " << path;
    const auto refused = [&](const std::string& what, int error) {
        return ::testing::AssertionFailure() << "the ordinary user (uid " << ::geteuid() << ") may not " << what
                                             << ", so it cannot reach " << path << " (" << std::strerror(error)
                                             << "): the fixture proves nothing there";
    };
    int error = 0;
    if (const std::string closed = FirstClosedFolderOnTheWay(path, error); !closed.empty())
        return refused("search the folder " + closed, error);
    struct stat st {};
    const bool found = ::stat(path.c_str(), &st) == 0;
    error = errno;
    if (!found) return refused("find it", error);
    const int wanted = S_ISDIR(st.st_mode) ? R_OK | X_OK : R_OK;
    const bool read = ::faccessat(AT_FDCWD, path.c_str(), wanted, AT_EACCESS) == 0;
    error = errno;
    if (!read) return refused("read it", error);
    return ::testing::AssertionSuccess();
}

// Where fixtures the ordinary user must reach are made: the system's
// temporary folder when that user may search every folder on the way into
// it, else the first of /tmp, /var/tmp and /dev/shm it may.  Chosen once,
// as that user.  Where no place will do, the system's temporary folder all
// the same, and the test's Reaches() says what stands in the way.
inline const std::string& ReachableRoot() {
    static const std::string root = [] {
        std::error_code ec;
        std::string temp = std::filesystem::temp_directory_path(ec).string();
        if (ec) temp = "/tmp";
        OrdinaryUser user;
        if (!user.Held()) return temp;
        for (const std::string& place : {temp, std::string("/tmp"), std::string("/var/tmp"), std::string("/dev/shm")}) {
            struct stat st {};
            int error = 0;
            // The way into a folder made there: the place itself searched too.
            if (!place.empty() && ::stat(place.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
                FirstClosedFolderOnTheWay(place + "/ranvik-test", error).empty())
                return place;
        }
        return temp;
    }();
    return root;
}

// A fresh temporary folder under ReachableRoot(), for a fixture the
// ordinary user must read.  Private to root as made: the test gives it the
// mode it is about (FolderMode).
class ReachableFolder : public TempFolder {
public:
    ReachableFolder() : TempFolder(ReachableRoot()) {}
};

// The two ways a table comes to be one the user may read but not write:
// its own mode taken away, or a program folder that is not the user's.
struct UnwritablePlace {
    const char* what;
    mode_t table;
    mode_t folder;
};
inline constexpr UnwritablePlace kUnwritablePlaces[] = {
    {"a read-only table in a folder the user may write", 0444, 0777},
    {"a table the user may write in a read-only folder", 0666, 0555},
};

// Gives a test folder a mode for the life of the object, and back the
// private mode of a fresh test folder at the end, so that the folder and
// what is in it can be removed again.  Declared after the folder it
// changes.
class FolderMode {
public:
    FolderMode(const std::string& folder, mode_t mode) : folder_(folder) { ::chmod(folder_.c_str(), mode); }
    ~FolderMode() { ::chmod(folder_.c_str(), 0700); }
    FolderMode(const FolderMode&) = delete;
    FolderMode& operator=(const FolderMode&) = delete;

private:
    std::string folder_;
};

}  // namespace ranvik::test
