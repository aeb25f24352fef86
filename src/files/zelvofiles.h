// Text files, the move-data file and the colour-style file.
//
// Files are bytes, one byte per character; paths are native (UTF-8 bytes on
// Linux), so names with non-ASCII characters work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/zelvo.h"

namespace zelvo {

inline constexpr const char* kMoveDataHeader = "2X2 1";
inline constexpr const char* kStyleHeader = "z";
inline constexpr const char* kMsgNoDataToSave = "No data to save";
inline constexpr const char* kMsgDataSaved = "File(Zelvo data) was saved";
inline constexpr const char* kMsgStyleSaved = "File(Zelvo style) was saved";
inline constexpr const char* kMsgInvalidFile = "Invalid file";

// --- Text lines --------------------------------------------------------------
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

// --- Move-data file ---------------------------------------------------------
// The file's text for log rows 1..n (n = last filled row), or nothing when the
// log is empty.
std::string moveDataText(const Zelvo& model);
// "No data to save" or, after writing, "File(Zelvo data) was saved".
Message saveMoveData(const Zelvo& model, const std::filesystem::path& path);
// Reads and checks the file before touching anything: an unreadable file
// throws its open error, an empty one "List index out of bounds (0)", a style
// file gives "Invalid file"; in those cases nothing changes. Otherwise resets
// the cube, fills the log (at most 49 entries) and replays it.
Message openMoveData(Zelvo& model, const std::filesystem::path& path);
// The same from text already read (for tests and fuzzing).
Message loadMoveDataText(Zelvo& model, std::string_view text);

// --- Colour-style file ------------------------------------------------------
std::int32_t HexToInt(std::string_view text);
// Line 2 split into values at spaces, with the quote rule.
std::vector<std::string> splitStyleValues(std::string_view line);
std::string styleText(const FaceColorTable& colors);
// "File(Zelvo style) was saved".
Message saveStyle(const Zelvo& model, const std::filesystem::path& path);
// Returns "Invalid file" (nothing changed) or nothing when the colours were
// loaded. Throws the open error, "List index out of bounds (0|1)" or, for more
// than seven values, "Range check error"; in all of these nothing changes.
Message openStyle(Zelvo& model, const std::filesystem::path& path);
Message loadStyleText(Zelvo& model, std::string_view text);

}  // namespace zelvo
