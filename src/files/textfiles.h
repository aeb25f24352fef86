// Text lines and whole-file reads and writes.
//
// Files are bytes, one byte per character; paths are native (UTF-8 bytes on
// Linux), so names with non-ASCII characters work.
#pragma once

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

// Whole file as bytes. Throws ZelvoError
// "Cannot open file \"<full path>\". <reason>".
std::string readFileBytes(const std::filesystem::path& path);
// Replaces the file atomically (temporary file in the same folder, then a
// rename). Throws ZelvoError "Cannot create file \"<full path>\". <reason>";
// the previous file survives a failed write.
void writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zelvo
