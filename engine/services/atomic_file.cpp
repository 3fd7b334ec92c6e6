/*
 * Replaces and reads whole files through POSIX calls. writeFileAtomic names its temporary file
 * with tempSuffix, and removeStaleTemporaryFiles gets the process id back out of that name through
 * writerOf, so the two must agree on the format. Writing and reading report failure as a message
 * and success as an empty optional, while the clean-up ignores errors. Fd closes the descriptor on
 * the early returns.
 */
#include "engine/services/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

std::string failure(const std::string& what, const std::filesystem::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership so that the destructor does not close the number a second time, when
    // another thread may already have been given it for a different file.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// A temporary file is ".<target name>.tmp-<pid>-<count>-<clock>".
constexpr std::string_view kTempMark = ".tmp-";

// The process id separates running processes, the counter separates calls within one, and the
// clock's low 24 bits help when a process id is used again.
std::string tempSuffix() {
    static std::atomic<unsigned> counter{0};
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
           "-" + std::to_string(static_cast<unsigned long long>(now) & 0xFFFFFF);
}

// The process that made a temporary file of ours, or nothing for any other name.
std::optional<pid_t> writerOf(const std::string& name) {
    if (!name.starts_with('.')) return std::nullopt;
    // The last mark counts, as the target's own name may contain one. In ".save.tmp-812-0-77" the
    // mark is at 5, the digits start at 10 and parsing stops at the next dash with 812. A mark
    // below 2 leaves no target name after the leading dot.
    std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark < 2) return std::nullopt;
    const char* first = name.data() + mark + kTempMark.size();
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(first, last, pid);
    // `end == last` is tested before `*end` is read. Zero and negative ids are refused because
    // kill() takes them as process groups.
    if (ec != std::errc() || pid <= 0 || end == last || *end != '-') return std::nullopt;
    return pid;
}

}  // namespace

std::optional<std::string> writeFileAtomic(const std::filesystem::path& link,
                                           std::span<const std::uint8_t> bytes) {
    // A symbolic link is written through: its target is replaced, the link stays.
    std::filesystem::path target = link;
    std::error_code ec;
    if (std::filesystem::is_symlink(link, ec)) {
        target = std::filesystem::weakly_canonical(link, ec);
        if (ec) return "cannot write " + link.string() + ": " + ec.message();
    }
    // The new file keeps the permissions the player gave the old one.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return "cannot write " + target.string() + ": not a regular file";

    std::filesystem::path dir = target.parent_path();
    // A bare file name has no parent path, and the directory is opened by name further down.
    if (dir.empty()) dir = ".";
    if (target.filename().empty()) return "cannot write " + target.string() + ": not a file name";

    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = dir / ("." + target.filename().string() + tempSuffix());
        // O_EXCL fails on an existing name instead of opening that file. Only such a clash is
        // retried, and the next attempt gets a new name because the counter has moved on.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return failure("cannot create", temp, errno);
    }
    if (fd < 0) return "cannot create a temporary file beside " + target.string();

    // The message is built before this runs, so unlink cannot overwrite the errno it describes.
    auto abandon = [&](std::string message) {
        ::unlink(temp.c_str());
        return std::optional<std::string>(std::move(message));
    };
    {
        Fd file(fd);
        // fchmod is not subject to the umask, unlike the mode given to open, so the old
        // permissions carry over exactly. The mask drops the file type bits.
        if (replacing && ::fchmod(file.get(), old.st_mode & 07777) != 0)
            return abandon(failure("cannot set the permissions of", temp, errno));
        std::size_t done = 0;
        // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next call offers
        // the remaining 5904.
        while (done < bytes.size()) {
            ssize_t n = ::write(file.get(), bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return abandon(failure("cannot write", temp, errno));
            }
            done += static_cast<std::size_t>(n);
        }
        // The data must be on disk before the rename; otherwise a crash could leave the target's
        // name on a file with missing contents.
        if (::fsync(file.get()) != 0) return abandon(failure("cannot flush", temp, errno));
        // Closed by hand because the destructor would drop an error reported here.
        if (::close(file.release()) != 0) return abandon(failure("cannot close", temp, errno));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return abandon(failure("cannot replace", target, errno));

    // The rename changes the directory, which needs its own flush. The temporary name is gone by
    // now, so failures from here on return directly and do not go through abandon.
    Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.get() < 0) return failure("saved, but cannot open directory", dir, errno);
    // EINVAL means that the file system cannot flush a directory, which is not counted as a
    // failure.
    if (::fsync(d.get()) != 0 && errno != EINVAL)
        return failure("saved, but cannot flush directory", dir, errno);
#ifdef __EMSCRIPTEN__
    // In the browser the files are in memory: the page copies them to its lasting
    // storage (IndexedDB) after each completed write.
    EM_ASM({
        if (Module['persistData']) Module['persistData']();
    });
#endif
    return std::nullopt;
}

void removeStaleTemporaryFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        auto pid = writerOf(it->path().filename().string());
        if (!pid || *pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only checks that the process exists. EPERM also proves
        // that it exists, under another user, so only ESRCH lets the file be removed.
        if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;  // still running
        std::error_code removeError;
        if (it->is_regular_file(removeError)) std::filesystem::remove(it->path(), removeError);
    }
}

std::optional<std::string> readFileBounded(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::vector<std::uint8_t>& out) {
    // Keeps `maxBytes + 1` below from wrapping to zero.
    maxBytes = std::min<std::size_t>(maxBytes, SIZE_MAX - 1);
    // Non-blocking, so that a pipe at the path is refused below instead of waiting for
    // a writer; it makes no difference to a regular file.
    Fd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return failure("cannot open", path, errno);
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) return failure("cannot read", path, errno);
    if (!S_ISREG(st.st_mode)) return "cannot read " + path.string() + ": not a regular file";
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return "cannot read " + path.string() + ": " + std::to_string(st.st_size) +
               " bytes is more than " + std::to_string(maxBytes);
    // One spare byte shows whether the file grew since fstat. A short read that brings
    // exactly the size fstat gave is the end of a regular file: no extra read for EOF.
    std::size_t expected = static_cast<std::size_t>(st.st_size);
    // Earlier failures leave out untouched; later ones may leave partial data in it, so the
    // returned message has to be checked first.
    out.clear();
    out.resize(expected + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == out.size()) {
            if (out.size() > maxBytes) break;
            // Growth stops one byte past the limit, enough to prove the file too large. With a
            // size of 100 and a limit of 150 the buffer goes from 101 to 151 bytes; if those fill
            // up, the loop ends and the file is refused.
            out.resize(std::min(maxBytes + 1, out.size() * 2));
        }
        ssize_t n = ::read(file.get(), out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failure("cannot read", path, errno);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (done == expected && done < out.size()) break;
    }
    if (done > maxBytes)
        return "cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) +
               " bytes";
    out.resize(done);
    return std::nullopt;
}

}  // namespace engine
