// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "base/Translate.h"

namespace {

// Replaces a file by building the new content under a temporary name beside it and renaming that
// over the target, and reads the stamp that identifies a file's state. The order is create, write,
// sync, rename, then sync the folder; a failure before the rename leaves the target untouched and
// removes the temporary file.
std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes its descriptor on every way out of the scope; -1 means nothing is open.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at the
        // fifth.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error) {
    std::filesystem::path dir = file.parent_path();
    std::random_device seed;
    std::string tmpPath;
    Fd tmp;
    for (int attempt = 0; attempt < 16 && tmp.fd < 0; ++attempt) {
        // Appended piece by piece: "." + std::string trips GCC 12's -Wrestrict
        // false positive (GCC bug 105329) at -O3.
        std::string name;
        name += '.';
        name += file.filename().string();
        name += '.';
        name += std::to_string(seed());
        name += ".tmp";
        tmpPath = (dir / name).string();
        // 0666 less the umask: the file a plain create would have made.
        tmp.fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL refuses a name already in use, and only that failure is worth another random
        // name.
        if (tmp.fd < 0 && errno != EEXIST)
            break;
    }
    if (tmp.fd < 0) {
        error = Tr("cannot create %1: %2", file.string(), ErrnoText(errno));
        return false;
    }
    bool ok = WriteAll(tmp.fd, bytes) && ::fsync(tmp.fd) == 0;
    // Saved at once, since the unlink below may overwrite errno before the message is made.
    int savedErrno = errno;
    if (ok) {
        ok = ::rename(tmpPath.c_str(), file.c_str()) == 0;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(tmpPath.c_str());
        error = Tr("cannot write %1: %2", file.string(), ErrnoText(savedErrno));
        return false;
    }
    Fd dirFd;
    dirFd.fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Makes the rename itself durable. The result is not reported, as the new file is already in
    // place.
    if (dirFd.fd >= 0)
        ::fsync(dirFd.fd);
    return true;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    return FileStamp{static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                     static_cast<std::uint64_t>(st.st_ino)};
}
