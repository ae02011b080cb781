#pragma once
// Files and folders the user may read but not write.  Root reads and writes
// every file whatever its mode, and CI runs the tests as root, so a test
// that only takes a mode away proves nothing there.  While an OrdinaryUser
// lives, the process meets the file system as an ordinary user (nobody)
// would: root gives up its powers for that time (its effective user and
// group, its extra groups) and takes them back at the end.  Run by an
// ordinary user already, it changes nothing: the modes alone do the work.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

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
