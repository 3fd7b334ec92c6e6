#include "engine/services/file_writer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"

namespace engine {

FileWriter::~FileWriter() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();  // the thread empties the queue before it stops
    }
    reportErrors();
}

void FileWriter::write(std::filesystem::path target, std::vector<std::uint8_t> bytes) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads (starting one aborts the page). Its data folder
    // is in memory and goes to the browser's storage afterwards, off the frame, so the
    // write is done here at once.
    if (std::optional<std::string> error = writeFileAtomic(target, bytes)) {
        std::lock_guard lock(mutex_);
        errors_.push_back(std::move(*error));
        hasErrors_ = true;
    }
#else
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(queued_.begin(), queued_.end(),
                                 [&](const Job& j) { return j.target == target; });
        if (same != queued_.end())
            same->bytes = std::move(bytes);
        else
            queued_.push_back({std::move(target), std::move(bytes)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
#endif
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (queued_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(queued_.front());
        queued_.erase(queued_.begin());
        writing_ = true;
        lock.unlock();
        std::optional<std::string> error = writeFileAtomic(job.target, job.bytes);
        lock.lock();
        writing_ = false;
        if (error) {
            errors_.push_back(std::move(*error));
            hasErrors_ = true;
        }
        changed_.notify_all();
    }
}

void FileWriter::finish() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queued_.empty() && !writing_; });
    }
    reportErrors();
}

void FileWriter::reportErrors() {
    if (!hasErrors_) return;
    std::vector<std::string> errors;
    {
        std::lock_guard lock(mutex_);
        errors.swap(errors_);
        hasErrors_ = false;
    }
    for (const std::string& e : errors) Log::error("save failed: " + e);
}

bool FileWriter::busy() const {
    std::lock_guard lock(mutex_);
    return writing_ || !queued_.empty();
}

}  // namespace engine
