// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text lines and file reads and writes.
//
// Files are bytes, one byte per character; paths are native (UTF-8 bytes on
// Linux), so names with non-ASCII characters work.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo {

// Splits at CR LF, LF or CR; a final line break makes no extra empty line; a
// NUL byte ends the text.
std::vector<std::string> splitTextLines(std::string_view text);
// Every line followed by CR LF.
std::string joinTextLines(const std::vector<std::string>& lines);

// What a file format does with the lines of a text, fed to it piece by piece
// so that it keeps only the bytes it uses and stops reading once it has what
// it needs. Either call returns false when no more input is wanted.
class LineReader {
public:
    virtual ~LineReader() = default;
    // More bytes (never empty, never a line break) of the current line.
    virtual bool text(std::string_view piece) = 0;
    // The current line ends; it may have had no text.
    virtual bool lineEnd() = 0;
};

// Splits bytes given in chunks into the lines splitTextLines gives for the
// whole text, and hands them to a LineReader.
class LineStream {
public:
    explicit LineStream(LineReader& reader) : reader_(reader) {}
    // False once the text has ended (a NUL byte) or the reader wants no more.
    bool feed(std::string_view chunk);
    // The end of the input: ends a line that has text but no line break.
    void finish();

private:
    LineReader& reader_;
    bool afterCr_ = false;   // the last byte was a CR that ended a line
    bool lineOpen_ = false;  // the current line has text
    bool done_ = false;
};

// Feeds a text held in memory to `stream` in chunks of `chunk` bytes (as a
// file would arrive), then finishes it.
void streamText(std::string_view text, LineStream& stream, std::size_t chunk = 65536);

// Opens a regular file (or a link to one) without ever waiting for another
// process, and feeds it to `stream` until the stream wants no more or the
// file ends, then finishes the stream. A read is bounded: it ends after
// 16 kB, at a line longer than 1 kB, or after half a second (a file that
// never ends), and what was read by then counts as the whole file.
// Throws ZelvoError "Cannot open file \"<full path>\". <reason>", the reason
// "Not a regular file" for a FIFO, device or socket.
void readFileLines(const std::filesystem::path& path, LineStream& stream);

// What a format's reader (a LineReader with a `kept` text) keeps of a file,
// or of a text in memory arriving in chunks of `chunk` bytes.
template <typename Reader>
std::string keptOfFile(const std::filesystem::path& path) {
    Reader reader;
    LineStream stream(reader);
    readFileLines(path, stream);
    return std::move(reader.kept);
}
template <typename Reader>
std::string keptOfText(std::string_view text, std::size_t chunk) {
    Reader reader;
    LineStream stream(reader);
    streamText(text, stream, chunk);
    return std::move(reader.kept);
}

// Writes `bytes` as the file's whole content. Only a regular file or a new
// name is written. A symbolic link is followed by the kernel, so its link
// protections apply, and by the same rule here: a link in a sticky,
// world-writable folder is followed only when it belongs to the saving user
// or to the folder's owner. A dangling link gets its target created where
// the kernel creates it; the link stays. The file is replaced atomically
// (a temporary file in the same folder, then a rename, keeping mode, owner
// and group), so the previous file survives a failed write. It is rewritten
// in place instead where the folder refuses the temporary file or the
// rename, where the user may not give the new file the old one's owner or
// group, and where the file has more than one hard link. Temporary files
// that earlier, killed saves of the same target left behind are removed.
// Throws ZelvoError "Cannot create file \"<full path>\". <reason>".
void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zelvo
