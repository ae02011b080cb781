// Every test program runs inside an offscreen Qt application, so window
// tests need no display, and with the recording message service, so no test
// blocks on a message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Whether a worker thread of one of Qt's thread pools is still running.
bool PoolThreadRunning() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with("Thread (pooled)")) return true;
    }
    return false;
}

// The painter fills large areas on worker threads of a pool that ends only
// with the program, after main.  A worker still ending when the leak check
// runs at exit looks like a leak of its thread's data, in whichever test
// drew the last large picture.  Registered before any pool exists, this
// runs after the pools have gone and before the leak check, and waits
// (a few seconds at most) for their threads to be gone too.
void WaitForPoolThreads() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (PoolThreadRunning() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::atexit(WaitForPoolThreads);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The programs fix the logical resolution the same way, so text sizes in
    // the tests are those on every screen.
    setenv("QT_FONT_DPI", "96", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
