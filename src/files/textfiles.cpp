#include "files/textfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "model/error.h"

namespace zelvo {

namespace {

std::string fullPath(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path abs = std::filesystem::absolute(path, ec);
    return (ec ? path : abs).string();
}

[[noreturn]] void throwFileError(const char* what, const std::filesystem::path& path, int err) {
    throw ZelvoError(std::string(what) + " \"" + fullPath(path) + "\". " + std::strerror(err));
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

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

std::string readFileBytes(const std::filesystem::path& path) {
    static constexpr const char* kWhat = "Cannot open file";
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throwFileError(kWhat, path, errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) throwFileError(kWhat, path, errno);
    if (S_ISDIR(st.st_mode)) throwFileError(kWhat, path, EISDIR);

    // The text ends at the first NUL byte, so reading stops there.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throwFileError(kWhat, path, errno);
        }
        if (got == 0) break;
        const std::string_view chunk(buffer, static_cast<std::size_t>(got));
        const auto nul = chunk.find('\0');
        bytes.append(chunk.substr(0, nul));
        if (nul != std::string_view::npos) break;
    }
    return bytes;
}

void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    static constexpr const char* kWhat = "Cannot create file";
    // An empty name cannot be created, like open("") it is "no such file".
    if (path.empty()) throwFileError(kWhat, path, ENOENT);
    std::error_code ec;
    std::filesystem::path target = std::filesystem::absolute(path, ec);
    if (ec) throwFileError(kWhat, path, ec.value());
    // Saving through a symbolic link replaces the file it points to and
    // keeps the link.
    if (std::filesystem::is_symlink(target, ec)) {
        std::error_code linkError;
        const std::filesystem::path real = std::filesystem::weakly_canonical(target, linkError);
        if (!linkError) target = real;
    }
    // A file the user may not write is refused, as writing it in place would be.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        throwFileError(kWhat, path, errno);
    // The temporary name repeats at most 64 bytes of the target's name (cut
    // at a UTF-8 character boundary), so it stays within the name length
    // limit even when the target's name is close to it.
    std::string stem = target.filename().string();
    if (stem.size() > 64) {
        std::size_t cut = 64;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    std::string tmpl = (target.parent_path() / ("." + stem + ".XXXXXX")).string();
    Fd tmp{::mkstemp(tmpl.data())};
    if (tmp.fd < 0) throwFileError(kWhat, path, errno);

    auto fail = [&](int err) {
        ::unlink(tmpl.c_str());
        throwFileError(kWhat, path, err);
    };

    // Keep the permissions of a file we replace; a new file gets the usual
    // 0666 less the umask instead of mkstemp's 0600.
    mode_t mode = 0;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) fail(EISDIR);
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(tmp.fd, mode) != 0) fail(errno);

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(tmp.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(tmp.fd) != 0) fail(errno);
    if (::close(tmp.fd) != 0) {
        tmp.fd = -1;
        fail(errno);
    }
    tmp.fd = -1;
    if (::rename(tmpl.c_str(), target.c_str()) != 0) fail(errno);
}

}  // namespace zelvo
