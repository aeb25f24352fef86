// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-style file: line 1 "z", line 2 the seven colour values in hex.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/net.h"

namespace zelvo {

inline constexpr const char* kStyleHeader = "z";

// Hex digits of the first six characters; upper- and lower-case a-f are
// digits, every other character counts as its code less 55 (above "9") or
// less 48.
std::int32_t HexToInt(std::string_view text);
// Line 2 split into values at spaces; a quote runs to its partner.
std::vector<std::string> splitStyleValues(std::string_view line);
std::string styleText(const FaceColorTable& colors);

// The colours a style text gives when loaded over `current`: its values
// replace the first entries. Nothing when it is not a style file. Throws
// "List index out of bounds (0|1)" for a missing line and "Range check
// error" for more than seven values.
std::optional<FaceColorTable> parseStyle(std::string_view text, const FaceColorTable& current);

// The part of a style file that parseStyle uses: the first byte of line 1,
// then line 2 cut down to the first six bytes of each value (a quote cut open
// is closed after them), read only as far as the eighth value, which makes
// the file too long. parseStyle gives the same result for it as for the whole
// file; neither memory nor time grow with the file. Throws the open error.
std::string readStyleText(const std::filesystem::path& path);
// The same for a text in memory, read in chunks of `chunk` bytes.
std::string boundedStyleText(std::string_view text, std::size_t chunk = 65536);

}  // namespace zelvo
