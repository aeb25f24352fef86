// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/textfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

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

// --- Reading bounds ----------------------------------------------------------------

// No file this program writes comes near these: a move-data file is at most
// 350 bytes in lines of 7, a style file 55. A read stops at whichever comes
// first, and what was read by then counts as the whole file.
constexpr std::size_t kMaxFileBytes = 16384;
constexpr std::size_t kMaxLineBytes = 1024;
constexpr auto kMaxReadTime = std::chrono::milliseconds(500);

// What a reading thread hands over: the bytes so far and how it ended.
struct ReadResult {
    std::mutex mutex;
    std::condition_variable changed;
    std::string bytes;
    bool finished = false;
    bool abandoned = false;  // the reader has stopped waiting
    int error = 0;
    const char* reason = nullptr;  // instead of error's text
};

// Opens `path` without ever waiting for another process (a FIFO or device is
// refused before it is opened, and again after, in case the name changed)
// and reads at most kMaxFileBytes into `result`.
void readBounded(const std::filesystem::path& path, const std::shared_ptr<ReadResult>& result) {
    auto fail = [&](int err, const char* reason) {
        const std::lock_guard lock(result->mutex);
        result->error = err;
        result->reason = reason;
        result->finished = true;
        result->changed.notify_all();
    };
    auto notRegular = [](const struct stat& st) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        return S_ISREG(st.st_mode) ? 0 : -1;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail(errno, nullptr);
    if (const int bad = notRegular(st)) return fail(bad > 0 ? bad : 0, bad > 0 ? nullptr : kNotRegular);
    Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return fail(errno, nullptr);
    if (::fstat(file.fd, &st) != 0) return fail(errno, nullptr);
    if (const int bad = notRegular(st)) return fail(bad > 0 ? bad : 0, bad > 0 ? nullptr : kNotRegular);
    clearNonBlocking(file.fd);

    char buffer[16384];
    std::size_t total = 0;
    while (total < kMaxFileBytes) {
        const ssize_t got = ::read(file.fd, buffer, std::min(sizeof buffer, kMaxFileBytes - total));
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(errno, nullptr);
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
        const std::lock_guard lock(result->mutex);
        if (result->abandoned) return;
        result->bytes.append(buffer, static_cast<std::size_t>(got));
        result->changed.notify_all();
    }
    const std::lock_guard lock(result->mutex);
    result->finished = true;
    result->changed.notify_all();
}

// Where a line runs past kMaxLineBytes, the text ends.
std::string_view cutLongLine(std::string_view text) {
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lineStart = i + 1;
        } else if (i - lineStart == kMaxLineBytes) {
            return text.substr(0, i);
        }
    }
    return text;
}

// --- Saving ---------------------------------------------------------------------------

// Temporary files of a save are named ".<target name>.zelvo-save-XXXXXX",
// a name no user picks, and the sweep removes only those that nobody holds
// and that are old enough not to belong to a save just starting.
constexpr const char* kTemporaryMark = ".zelvo-save-";
constexpr int kTemporaryLetters = 6;
constexpr time_t kLeftoverAgeSeconds = 10;

bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kTemporaryLetters || name.substr(0, prefix.size()) != prefix) return false;
    for (const char c : name.substr(prefix.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Removes, in the folder `dirFd`, the temporary files "<prefix>XXXXXX" that
// saves killed between creating and renaming them left behind: ours, not
// held by a running save (it keeps a lock on its file) and not fresh.
void removeLeftovers(int dirFd, std::string_view prefix) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isTemporaryName(name, prefix)) continue;
        Fd file{::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
        if (file.fd < 0) continue;
        struct stat opened {}, named {};
        if (::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) continue;
        if (opened.st_uid != ::geteuid()) continue;
        if (now - opened.st_mtime < kLeftoverAgeSeconds) continue;
        if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) continue;  // a live save
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev ||
            named.st_ino != opened.st_ino)
            continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new temporary file "<prefix>XXXXXX" in the folder, or -1 with errno.
int createTemporary(int dirFd, const std::string& prefix, std::string& name) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kTemporaryLetters];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
        name = prefix;
        for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
        const int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The kernel's rule for symbolic links in sticky, world-writable folders
// (fs.protected_symlinks), applied here too so that a machine without it
// is just as safe: such a link is followed only when its owner is the
// saving user or the folder's owner.
bool mayFollowLink(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// Checks every link of the chain starting at `path` against mayFollowLink;
// the errno of the first one refused, or 0. The links are followed here only
// to check them; the save itself is opened by the kernel.
int checkLinkChain(std::filesystem::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return 0;
        struct stat folder {};
        const std::filesystem::path parent = path.parent_path();
        if (::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0) return 0;
        if (!mayFollowLink(folder, link)) return EACCES;
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return 0;
        path = next.is_absolute() ? next : parent / next;
    }
    return 0;  // the kernel reports the loop
}

// Where an opened file lies: its folder (opened) and its name there, as the
// kernel names the descriptor. Empty when it cannot tell.
struct Place {
    Fd folder;
    std::string name;
};
bool placeOf(int fd, const struct stat& st, Place& place) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::read_symlink(link, ec);
    if (ec || !where.is_absolute()) return false;
    place.folder.fd = ::open(where.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (place.folder.fd < 0) return false;
    place.name = where.filename().string();
    struct stat named {};
    return ::fstatat(place.folder.fd, place.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == st.st_dev && named.st_ino == st.st_ino;
}

// The file behind an O_PATH descriptor, opened again for writing; the
// kernel checks the permission as for any open. Without /proc, the name is
// opened again and must still be the same file.
int reopenForWriting(int pathFd, const struct stat& st, int dirFd, const std::string& name) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", pathFd);
    const int fd = ::open(link, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT || std::filesystem::exists("/proc/self/fd")) return fd;
    Fd again{::openat(dirFd, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat now {};
    if (again.fd < 0 || ::fstat(again.fd, &now) != 0) return -1;
    if (now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
        errno = EAGAIN;
        return -1;
    }
    clearNonBlocking(again.fd);
    const int result = again.fd;
    again.fd = -1;
    return result;
}

// The one save that is not atomic, through the descriptor already opened
// for writing: where the folder refuses the temporary file or its rename,
// where the new file could not get the old one's owner, and for a file with
// more than one hard link. A failure part way can leave it partly written;
// it is still reported as an error, never as saved. Writing first and
// truncating after keeps a full disk from emptying the file.
void rewriteInPlace(Fd& file, const std::filesystem::path& given, std::string_view bytes) {
    static constexpr const char* kWhat = "Cannot create file";
    if (const int err = writeAll(file.fd, bytes)) throwFileError(kWhat, given, err);
    if (::ftruncate(file.fd, static_cast<off_t>(bytes.size())) != 0) throwFileError(kWhat, given, errno);
    if (::fsync(file.fd) != 0) throwFileError(kWhat, given, errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) throwFileError(kWhat, given, errno);
}

// The folder, not the file, refused: worth writing the file in place.
bool refusedByFolder(int err) { return err == EACCES || err == EPERM; }

// The temporary files' prefix for a target name: at most 64 bytes of the
// name (cut at a UTF-8 character boundary), so it stays within the name
// length limit even when the target's name is close to it.
std::string temporaryPrefix(const std::string& target) {
    std::string stem = target;
    if (stem.size() > 64) {
        std::size_t cut = 64;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    return "." + stem + kTemporaryMark;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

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
    // The file is read by a thread of its own: a read that never ends (a file
    // on a stalled network or user-space file system) is left behind after
    // kMaxReadTime, with what it had read by then.
    auto result = std::make_shared<ReadResult>();
    std::thread(readBounded, path, result).detach();
    std::string bytes;
    {
        std::unique_lock lock(result->mutex);
        result->changed.wait_until(lock, std::chrono::steady_clock::now() + kMaxReadTime,
                                   [&] { return result->finished; });
        if (result->finished && result->reason) throwFileError(kWhat, path, result->reason);
        if (result->finished && result->error) throwFileError(kWhat, path, result->error);
        result->abandoned = true;
        bytes.swap(result->bytes);
    }
    const std::string_view text = cutLongLine(bytes);
    stream.feed(text);
    stream.finish();
}

// --- Writing -------------------------------------------------------------------------

namespace {

// One attempt at writeFileAtomic; false when a linked target changed while
// it was being saved, and the save should start again.
bool saveOnce(int dirFd, const std::string& name, const std::filesystem::path& linkPath,
              const std::filesystem::path& given, std::string_view bytes) {
    static constexpr const char* kWhat = "Cannot create file";
    struct stat named {};
    Fd opened;             // the target (O_PATH), when it exists
    Fd writer;             // the same file opened for writing
    bool created = false;  // a dangling link's target, created here
    struct stat st {};
    Place place;           // where the target lies, when it is not `name` in `dirFd`
    const bool exists = ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) throwFileError(kWhat, given, errno);

    if (exists && S_ISLNK(named.st_mode)) {
        if (const int err = checkLinkChain(linkPath)) throwFileError(kWhat, given, err);
        // The kernel follows the link, with whatever protections it applies.
        opened.fd = ::openat(dirFd, name.c_str(), O_PATH | O_CLOEXEC);
        if (opened.fd < 0 && errno == ENOENT) {
            // A dangling link: its target is created where the kernel would
            // create it, then replaced as any other file.
            writer.fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
            if (writer.fd < 0) throwFileError(kWhat, given, errno);
            created = true;
            opened.fd = ::dup(writer.fd);
        }
        if (opened.fd < 0) throwFileError(kWhat, given, errno);
    } else if (exists) {
        opened.fd = ::openat(dirFd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (opened.fd < 0) {
            if (errno == ENOENT) return false;  // gone meanwhile
            throwFileError(kWhat, given, errno);
        }
    }

    if (opened.fd >= 0) {
        if (::fstat(opened.fd, &st) != 0) throwFileError(kWhat, given, errno);
        if (!S_ISLNK(named.st_mode) && S_ISLNK(st.st_mode)) return false;  // became a link meanwhile
        requireRegular(kWhat, given, st);
        if (writer.fd < 0) {
            // A file the user may not write is refused, as writing it in place would be.
            writer.fd = reopenForWriting(opened.fd, st, dirFd, name);
            if (writer.fd < 0) throwFileError(kWhat, given, errno);
        }
        if (S_ISLNK(named.st_mode) && !placeOf(opened.fd, st, place)) {
            // Moved or removed while saving: start again. Without /proc to
            // tell where the file lies, it is written in place.
            if (place.folder.fd >= 0) return false;
            rewriteInPlace(writer, given, bytes);
            return true;
        }
    }
    const int folderFd = place.folder.fd >= 0 ? place.folder.fd : dirFd;
    const std::string target = place.folder.fd >= 0 ? place.name : name;
    // A dangling link's new target is removed again when the save fails.
    auto undoCreated = [&] {
        struct stat now {};
        if (created && ::fstatat(folderFd, target.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_ino == st.st_ino && now.st_dev == st.st_dev && now.st_size == 0)
            ::unlinkat(folderFd, target.c_str(), 0);
    };
    const bool existed = opened.fd >= 0 && !created;

    // Another hard link would keep the old text: write the one file in place.
    if (existed && st.st_nlink > 1) {
        rewriteInPlace(writer, given, bytes);
        return true;
    }

    const std::string prefix = temporaryPrefix(target);
    std::string tmpName;
    Fd tmp{createTemporary(folderFd, prefix, tmpName)};
    if (tmp.fd < 0) {
        const int err = errno;
        if (!existed || !refusedByFolder(err)) {
            undoCreated();
            throwFileError(kWhat, given, err);
        }
        rewriteInPlace(writer, given, bytes);
        return true;
    }
    // Held until the rename is done: tells other saves this file is no leftover.
    ::flock(tmp.fd, LOCK_EX | LOCK_NB);

    auto fail = [&](int err) {
        ::unlinkat(folderFd, tmpName.c_str(), 0);
        undoCreated();
        throwFileError(kWhat, given, err);
    };

    if (existed) {
        // The new file gets the old one's owner and group where the user may
        // give them; where not (another user's file), the file is written in
        // place, which keeps them.
        struct stat fresh {};
        if (::fstat(tmp.fd, &fresh) != 0) fail(errno);
        if ((fresh.st_uid != st.st_uid || fresh.st_gid != st.st_gid) && ::fchown(tmp.fd, st.st_uid, st.st_gid) != 0) {
            ::unlinkat(folderFd, tmpName.c_str(), 0);
            rewriteInPlace(writer, given, bytes);
            return true;
        }
    }
    // Keep the permissions of a file we replace (after the owner: a change
    // of owner clears set-id bits); a new file gets the usual 0666 less the
    // umask instead of 0600.
    if (::fchmod(tmp.fd, existed || created ? (st.st_mode & 07777) : newFileMode()) != 0) fail(errno);
    if (const int err = writeAll(tmp.fd, bytes)) fail(err);
    if (::fsync(tmp.fd) != 0) fail(errno);
    if (::renameat(folderFd, tmpName.c_str(), folderFd, target.c_str()) != 0) {
        const int err = errno;
        ::unlinkat(folderFd, tmpName.c_str(), 0);
        if (!existed || !refusedByFolder(err)) {
            undoCreated();
            throwFileError(kWhat, given, err);
        }
        rewriteInPlace(writer, given, bytes);
        removeLeftovers(folderFd, prefix);
        return true;
    }
    // The data is on disk (fsync above); the descriptor only holds the lock.
    const int fd = tmp.fd;
    tmp.fd = -1;
    ::close(fd);
    removeLeftovers(folderFd, prefix);
    return true;
}

}  // namespace

void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    static constexpr const char* kWhat = "Cannot create file";
    // An empty name cannot be created, like open("") it is "no such file".
    if (path.empty()) throwFileError(kWhat, path, ENOENT);
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) throwFileError(kWhat, path, ec.value());
    const std::string name = absolute.filename().string();
    if (name.empty() || name == "." || name == "..") {
        struct stat st {};
        throwFileError(kWhat, path, ::stat(absolute.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : ENOENT);
    }
    // The folder is opened once; the file is then found and replaced in it,
    // whatever happens to the folder's path meanwhile.
    Fd folder{::open(absolute.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0) throwFileError(kWhat, path, errno);
    for (int attempt = 0; attempt < 20; ++attempt)
        if (saveOnce(folder.fd, name, absolute, path, bytes)) return;
    throwFileError(kWhat, path, EAGAIN);
}

}  // namespace zelvo
