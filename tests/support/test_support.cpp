/*
 * Shared test helpers: temporary folders made with mkdtemp and removed whole, a clock fixed
 * through SetClock, a temporary file-size limit, and byte read, write and hex helpers. Each RAII
 * type undoes its change in its destructor.
 */
#include "tests/support/test_support.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ranvik::test {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& root) {
    // mkdtemp fills in the six X's in place, so the template must be a writable string.
    std::string tmpl = (std::filesystem::path(root) / "ranvik-test-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder under " + root);
    path_ = tmpl + "/";
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

FixedClock::FixedClock(Date today, int hour, int minute, int second) {
    SetClock([=] { return DateTime{today, hour, minute, second}; });
}

FixedClock::~FixedClock() { SetClock({}); }

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    // Ignored before the limit is set, an over-limit write fails with an error instead of ending
    // the process.
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Sixteen pairs per line: 17 bytes give 16 space-separated pairs, a newline, then the last
        // pair.
        if (i > 0) out += (i % 16 == 0) ? '\n' : ' ';
        const auto c = static_cast<unsigned char>(bytes[i]);
        // High nibble first, so byte 0xA7 prints as "A7".
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string FixturePath(std::string_view fixtureDir, std::string_view name) {
    return std::string(fixtureDir) + "/" + std::string(name);
}

}  // namespace ranvik::test
