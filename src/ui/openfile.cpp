// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/openfile.h"

#include <QCoreApplication>

#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

#include "files/style.h"
#include "files/textfiles.h"
#include "model/error.h"

namespace zelvo::ui {

namespace {

// Added to a byte that is not part of valid UTF-8, so 0xFF becomes 0xDCFF. Bytes below 0x80 are
// characters by themselves, which leaves only 0xDC80 to 0xDCFF in use.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at`, or 0.
int utf8Length(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char b = byte(at);
    if (b < 0x80) return 1;
    int length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so the range starts at 0xC2 and the
    // check after the loop can pass over length 2.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        code = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the name counts as invalid, which also keeps the loop
    // below inside the array.
    if (at + length > bytes.size()) return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) return 0;
    // ED B2 80 would give 0xDC80, the very unit that stands for the single byte 0x80, and the way
    // back to bytes would be ambiguous.
    if (code >= 0xD800 && code <= 0xDFFF) return 0;
    return length;
}

// The local file a URL names, as bytes: percent escapes are undone byte by
// byte, so a name that is not UTF-8 keeps its bytes.
QByteArray localFileBytes(const QUrl& url) {
    if (!url.host().isEmpty()) return url.toLocalFile().toUtf8();
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and an escape such as %E9
    // comes out as the one byte 0xE9.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

// Keeps the first byte of a file.
class FirstByte final : public LineReader {
public:
    bool text(std::string_view piece) override {
        first = piece.front();
        return false;
    }
    bool lineEnd() override { return false; }
    // Stays 0 when no text arrives, as from an empty file, and fileKind then answers MoveData.
    char first = 0;
};

}  // namespace

// Takes a whole valid sequence at a time, else escapes one byte and tries again at the next: 61 FF
// 62 becomes "a", U+DCFF, "b".
QString fileNameFromNative(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        if (const int length = utf8Length(bytes, at)) {
            name += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        } else {
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return name;
}

// The inverse of fileNameFromNative: the text between escapes is encoded as UTF-8 in whole runs,
// and each escape gives back its one byte.
QByteArray nativeFileName(const QString& fileName) {
    QByteArray bytes;
    bytes.reserve(fileName.size());
    qsizetype runStart = 0;
    // Runs one step past the last character so that the text after the last escape is written too;
    // the bounds tests keep that step from reading the name.
    for (qsizetype i = 0; i <= fileName.size(); ++i) {
        // A low surrogate that follows a high one is half of a real character: U+1F480 is D83D
        // DC80 and must not turn into the byte 0x80.
        const bool escaped = i < fileName.size() && fileName[i].unicode() >= kEscapeBase + 0x80 &&
                             fileName[i].unicode() <= kEscapeBase + 0xFF &&
                             !(i > 0 && fileName[i - 1].isHighSurrogate());
        if (i < fileName.size() && !escaped) continue;
        bytes += QStringView(fileName).mid(runStart, i - runStart).toUtf8();
        if (escaped) bytes += static_cast<char>(fileName[i].unicode() - kEscapeBase);
        runStart = i + 1;
    }
    return bytes;
}

std::filesystem::path nativePath(const QString& fileName) { return std::filesystem::path(nativeFileName(fileName).toStdString()); }

// Decodes each argument the way `decoded` is expected to have been made and compares the results.
// The first match wins when two arguments decode alike; without a match the decoded text itself is
// returned.
QString fileArgument(int argc, char** argv, const QString& decoded) {
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == decoded) return fileNameFromNative(QByteArray(argv[i]));
    return decoded;
}

FileKind fileKind(const QString& path) {
    FirstByte reader;
    LineStream stream(reader);
    try {
        readFileLines(nativePath(path), stream);
    } catch (const ZelvoError&) {
        return FileKind::MoveData;
    }
    return reader.first == kStyleHeader[0] ? FileKind::Style : FileKind::MoveData;
}

// A drop without URLs returns a Drop with neither file nor refusal, so the caller can tell
// "nothing to do" from "refused".
Drop droppedZelvoFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty()) return {};
    if (const int dropped = static_cast<int>(urls.size()); dropped != 1)
        return {std::nullopt, QCoreApplication::translate("zelvo::ui::OpenFile",
                                                          "Drop one file at a time: %n file(s) were dropped.", nullptr,
                                                          dropped)};
    if (!urls.front().isLocalFile())
        return {std::nullopt,
                QCoreApplication::translate("zelvo::ui::OpenFile", "Only a file on this computer can be opened: %1")
                    .arg(urls.front().toDisplayString())};
    const QString path = fileNameFromNative(localFileBytes(urls.front()));
    struct stat st {};
    // Tested before the suffix, so a folder named cube.ZEL is called a folder. When stat fails the
    // name passes on, and a missing file is not refused here.
    if (::stat(nativeFileName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return {std::nullopt,
                QCoreApplication::translate("zelvo::ui::OpenFile", "\"%1\" is a folder. Only .ZEL files can be opened.")
                    .arg(path)};
    if (!path.endsWith(QStringLiteral(".ZEL"), Qt::CaseInsensitive))
        return {std::nullopt, QCoreApplication::translate("zelvo::ui::OpenFile",
                                                          "\"%1\" is not a .ZEL file. Only .ZEL files can be opened.")
                                  .arg(path)};
    return {path, {}};
}

}  // namespace zelvo::ui
