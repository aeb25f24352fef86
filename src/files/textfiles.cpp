// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/textfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "model/error.h"

namespace zelvo {

namespace {

constexpr const char* kNotRegular = "Not a regular file";

std::string fullPath(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path abs = std::filesystem::absolute(path, ec);
    return (ec ? path : abs).string();
}

[[noreturn]] void throwFileError(const char* what, const std::filesystem::path& path, const char* reason) {
    throw ZelvoError(std::string(what) + " \"" + fullPath(path) + "\". " + reason);
}

[[noreturn]] void throwFileError(const char* what, const std::filesystem::path& path, int err) {
    throwFileError(what, path, std::strerror(err));
}

// A folder keeps its system reason ("Is a directory"); anything else that is
// not a regular file (FIFO, device, socket) is refused before a byte moves.
void requireRegular(const char* what, const std::filesystem::path& path, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) throwFileError(what, path, EISDIR);
    if (!S_ISREG(st.st_mode)) throwFileError(what, path, kNotRegular);
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

void clearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// 0 or the errno of the failed write.
int writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// The name a save writes: `path` with every symbolic link of its last part
// followed, so the link is kept and a dangling link gets its target created.
// A loop ends with the system's reason.
std::filesystem::path followLinks(std::filesystem::path path, const std::filesystem::path& given) {
    static constexpr const char* kWhat = "Cannot create file";
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;  // a new name; a missing folder shows when creating
            throwFileError(kWhat, given, errno);
        }
        if (!S_ISLNK(st.st_mode)) return path;
        if (hops == 40) throwFileError(kWhat, given, ELOOP);  // the kernel's own limit
        std::error_code ec;
        const std::filesystem::path link = std::filesystem::read_symlink(path, ec);
        if (ec) throwFileError(kWhat, given, ec.value());
        // Relative to the link's folder, never normalised by hand: ".." must
        // go up from where the link really lies.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
}

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) return false;
    for (const char c : name.substr(prefix.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Removes the temporary files "<prefix>XXXXXX" in `folder` that saves killed
// between creating and renaming them left behind. A save in progress holds a
// lock on its temporary file, so only files nobody locks are removed.
void removeLeftovers(const std::filesystem::path& folder, std::string_view prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isTemporaryName(name, prefix)) continue;
        Fd file{::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
        if (file.fd < 0) continue;
        struct stat opened {}, named {};
        if (::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
        if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) continue;  // a live save
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev ||
            named.st_ino != opened.st_ino)
            continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// The one save that is not atomic: where the folder refuses the temporary
// file (a read-only folder) or its rename over the target (another user's
// file in a sticky folder) but the file itself may be written, the existing
// file is opened without creating it and rewritten in place, as a plain save
// would. A failure part way can leave it partly written; it is still
// reported as an error, never as saved. Writing first and truncating after
// keeps a full disk from emptying the file.
void rewriteInPlace(const std::filesystem::path& target, const std::filesystem::path& given, std::string_view bytes) {
    static constexpr const char* kWhat = "Cannot create file";
    Fd file{::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) throwFileError(kWhat, given, errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) throwFileError(kWhat, given, errno);
    requireRegular(kWhat, given, st);
    clearNonBlocking(file.fd);
    if (const int err = writeAll(file.fd, bytes)) throwFileError(kWhat, given, err);
    if (::ftruncate(file.fd, static_cast<off_t>(bytes.size())) != 0) throwFileError(kWhat, given, errno);
    if (::fsync(file.fd) != 0) throwFileError(kWhat, given, errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) throwFileError(kWhat, given, errno);
}

// The folder, not the file, refused: worth writing the file in place.
bool refusedByFolder(int err) { return err == EACCES || err == EPERM; }

}  // namespace

std::vector<std::string> splitTextLines(std::string_view text) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        lines.emplace_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            start = end + 2;
        else
            start = end + 1;
    }
    return lines;
}

std::string joinTextLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// --- Streaming lines ---------------------------------------------------------------

bool LineStream::feed(std::string_view chunk) {
    if (done_) return false;
    std::size_t i = 0;
    const std::size_t n = chunk.size();
    while (i < n) {
        const char c = chunk[i];
        if (afterCr_) {
            afterCr_ = false;
            if (c == '\n') {  // the LF of a CR LF
                ++i;
                continue;
            }
        }
        if (c == '\0') {
            finish();
            return false;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            lineOpen_ = false;
            afterCr_ = c == '\r';
            if (!reader_.lineEnd()) {
                done_ = true;
                return false;
            }
            continue;
        }
        std::size_t end = i + 1;
        while (end < n && chunk[end] != '\r' && chunk[end] != '\n' && chunk[end] != '\0') ++end;
        lineOpen_ = true;
        if (!reader_.text(chunk.substr(i, end - i))) {
            done_ = true;  // finish() still ends the open line
            return false;
        }
        i = end;
    }
    return true;
}

void LineStream::finish() {
    done_ = true;
    if (lineOpen_) {
        lineOpen_ = false;
        reader_.lineEnd();
    }
}

void streamText(std::string_view text, LineStream& stream, std::size_t chunk) {
    if (chunk == 0) chunk = 1;
    for (std::size_t at = 0; at < text.size(); at += chunk)
        if (!stream.feed(text.substr(at, chunk))) break;
    stream.finish();
}

// --- Reading -------------------------------------------------------------------------

void readFileLines(const std::filesystem::path& path, LineStream& stream) {
    static constexpr const char* kWhat = "Cannot open file";
    // Look before opening: opening a FIFO waits for a writer, and opening a
    // device can act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throwFileError(kWhat, path, errno);
    requireRegular(kWhat, path, st);
    // The name may have changed since; O_NONBLOCK keeps even a FIFO put in
    // its place from blocking the open, and fstat sees what was opened.
    Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) throwFileError(kWhat, path, errno);
    if (::fstat(file.fd, &st) != 0) throwFileError(kWhat, path, errno);
    requireRegular(kWhat, path, st);
    clearNonBlocking(file.fd);

    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throwFileError(kWhat, path, errno);
        }
        if (got == 0) break;
        if (!stream.feed(std::string_view(buffer, static_cast<std::size_t>(got)))) break;
    }
    stream.finish();
}

// --- Writing -------------------------------------------------------------------------

void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    static constexpr const char* kWhat = "Cannot create file";
    // An empty name cannot be created, like open("") it is "no such file".
    if (path.empty()) throwFileError(kWhat, path, ENOENT);
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) throwFileError(kWhat, path, ec.value());
    const std::filesystem::path target = followLinks(absolute, path);

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        requireRegular(kWhat, path, st);
        // A file the user may not write is refused, as writing it in place would be.
        if (::access(target.c_str(), W_OK) != 0) throwFileError(kWhat, path, errno);
    } else if (errno != ENOENT) {
        throwFileError(kWhat, path, errno);
    }

    // The temporary name repeats at most 64 bytes of the target's name (cut
    // at a UTF-8 character boundary), so it stays within the name length
    // limit even when the target's name is close to it.
    std::string stem = target.filename().string();
    if (stem.size() > 64) {
        std::size_t cut = 64;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    const std::filesystem::path folder = target.parent_path();
    const std::string prefix = "." + stem + ".";
    std::string tmpl = (folder / (prefix + "XXXXXX")).string();
    Fd tmp{::mkostemp(tmpl.data(), O_CLOEXEC)};
    if (tmp.fd < 0) {
        const int err = errno;
        if (!exists || !refusedByFolder(err)) throwFileError(kWhat, path, err);
        rewriteInPlace(target, path, bytes);
        return;
    }
    // Held until the rename is done: tells other saves this file is no leftover.
    ::flock(tmp.fd, LOCK_EX | LOCK_NB);

    auto fail = [&](int err) {
        ::unlink(tmpl.c_str());
        throwFileError(kWhat, path, err);
    };

    // Keep the permissions of a file we replace; a new file gets the usual
    // 0666 less the umask instead of mkstemp's 0600.
    mode_t mode = 0;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(tmp.fd, mode) != 0) fail(errno);
    if (const int err = writeAll(tmp.fd, bytes)) fail(err);
    if (::fsync(tmp.fd) != 0) fail(errno);
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        if (!exists || !refusedByFolder(err)) throwFileError(kWhat, path, err);
        rewriteInPlace(target, path, bytes);
        removeLeftovers(folder, prefix);
        return;
    }
    // The data is on disk (fsync above); the descriptor only holds the lock.
    const int fd = tmp.fd;
    tmp.fd = -1;
    ::close(fd);
    removeLeftovers(folder, prefix);
}

}  // namespace zelvo
