// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// splitTextLines on any bytes: no line holds CR, LF or NUL; only the text
// before the first NUL counts; the lines hold every other character in
// order; their number is the number of line breaks (CR LF, LF or CR), plus
// one for a last line without a break; and joining them with CR LF and
// splitting again gives the same lines.
#include <cstdint>
#include <string>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "fuzzcheck.h"

using fuzzcheck::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole = fuzzcheck::asText(data, size);
    const std::vector<std::string> lines = zelvo::splitTextLines(whole);

    std::string_view text = whole;
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);

    std::string content;
    for (const std::string& line : lines) {
        require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                "a line holds CR, LF or NUL");
        content += line;
    }

    // Independent count of the breaks and of the characters between them.
    std::size_t breaks = 0;
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ++breaks;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            ++breaks;
        } else {
            kept += text[i];
        }
    }
    const bool openLastLine = !text.empty() && text.back() != '\r' && text.back() != '\n';
    require(lines.size() == breaks + (openLastLine ? 1 : 0),
            "got " + std::to_string(lines.size()) + " lines for " + std::to_string(breaks) + " line breaks");
    require(content == kept, "the lines do not hold the text's characters in order");

    require(zelvo::splitTextLines(text) == lines, "text after the first NUL changed the lines");
    require(zelvo::splitTextLines(zelvo::joinTextLines(lines)) == lines, "join then split changed the lines");
    return 0;
}
