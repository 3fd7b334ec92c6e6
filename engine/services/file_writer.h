#pragma once
// Whole-file writes (writeFileAtomic, atomic_file.h) done on a thread of their own, so
// that the frame that saves never waits on the disk: flushing a file and its directory
// can take tens of milliseconds on a busy machine, and far longer on a phone's flash.
//
// The game thread hands over the bytes; a newer write to the same file replaces one
// that has not begun, so a burst of saves writes the last one (and perhaps the first).
// finish() waits for everything handed over, and what the writer reports (a failed
// write, with its path and cause) reaches the log on the game thread: at finish() and
// at reportErrors(), which the owner calls once a frame. The thread starts with the
// first write; destruction finishes what is pending first, so quitting loses nothing.
// The browser build, which has no threads, writes at once on the game thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::filesystem::path target, std::vector<std::uint8_t> bytes);
    // Returns once every write handed over so far is done, after logging its errors.
    void finish();
    // Logs the errors of the writes done since the last call. Cheap when there are none.
    void reportErrors();
    // Whether a write is queued or under way.
    bool busy() const;

private:
    struct Job {
        std::filesystem::path target;
        std::vector<std::uint8_t> bytes;
    };

    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> queued_;  // at most one per target, oldest first
    bool writing_ = false;
    bool stopping_ = false;
    std::atomic<bool> hasErrors_ = false;  // errors_ is not empty, read without the lock
    std::vector<std::string> errors_;
    std::thread thread_;
};

}  // namespace engine
