// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HexToInt against what its reading rule implies, without computing it
// the same way: a text of hex digits reads as the standard library reads
// it in base 16; a text of up to six characters weighs its last character
// once and the rest sixteen times (so every character weighs 16^(len - p));
// a single character that is no hex digit counts code - 55 above '9' and
// code - 48 otherwise (as an unsigned byte); characters after the sixth
// never count.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "fuzzcheck.h"

namespace {

bool isHexDigit(unsigned char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

void checkSingleCharacter(unsigned char ch) {
    std::int64_t expected = 0;
    if (isHexDigit(ch)) {
        const char digit = static_cast<char>(ch);
        std::from_chars(&digit, &digit + 1, expected, 16);
    } else {
        expected = ch > '9' ? std::int64_t{ch} - 55 : std::int64_t{ch} - 48;
    }
    const std::int32_t got = zelvo::HexToInt(std::string_view(reinterpret_cast<const char*>(&ch), 1));
    if (got != expected)
        fuzzcheck::fail("HexToInt of character " + std::to_string(ch) + " = " + std::to_string(got) + ", expected " +
                        std::to_string(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzcheck::asText(data, size);
    const std::string_view read = text.substr(0, std::min<std::size_t>(text.size(), 6));
    const std::int32_t got = zelvo::HexToInt(text);
    if (read.empty()) {
        fuzzcheck::require(got == 0, "HexToInt of an empty text is not 0");
        return 0;
    }
    for (const char ch : read) checkSingleCharacter(static_cast<unsigned char>(ch));
    // The last character once, the ones before it sixteen times.
    const std::int64_t positional = 16 * std::int64_t{zelvo::HexToInt(read.substr(0, read.size() - 1))} +
                                    zelvo::HexToInt(read.substr(read.size() - 1));
    if (got != positional)
        fuzzcheck::fail("HexToInt(\"" + std::string(read) + "\") = " + std::to_string(got) + ", expected " +
                        std::to_string(positional) + " from its last character and the ones before");
    if (std::all_of(read.begin(), read.end(), [](char ch) { return isHexDigit(static_cast<unsigned char>(ch)); })) {
        std::int64_t standard = 0;
        std::from_chars(read.data(), read.data() + read.size(), standard, 16);
        fuzzcheck::require(got == standard, "HexToInt of hex digits differs from a base-16 reading");
    }
    // Characters after the sixth never count.
    fuzzcheck::require(zelvo::HexToInt(read) == got, "a character after the sixth changed the value");
    return 0;
}
