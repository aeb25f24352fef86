// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HexToInt against a reference written straight from the reading rule: only
// the first six characters count; the character at 1-based position p of
// those len characters weighs 16^(len - p); 'a'..'f' count 10..15, any other
// character with a code above '9' counts code - 55, the rest code - 48
// (characters as unsigned bytes).
#include <cstdint>
#include <string>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "fuzzcheck.h"

namespace {

std::int64_t digitValue(unsigned char ch) {
    if (ch >= 'a' && ch <= 'f') return 10 + (ch - 'a');
    if (ch > '9') return static_cast<std::int64_t>(ch) - 55;
    return static_cast<std::int64_t>(ch) - 48;
}

std::int64_t power16(std::size_t exponent) {
    std::int64_t p = 1;
    while (exponent-- > 0) p *= 16;
    return p;
}

std::int64_t reference(std::string_view text) {
    const std::size_t len = text.size() < 6 ? text.size() : 6;
    std::int64_t sum = 0;
    for (std::size_t pos = 1; pos <= len; ++pos)
        sum += digitValue(static_cast<unsigned char>(text[pos - 1])) * power16(len - pos);
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzcheck::asText(data, size);
    const std::int64_t expected = reference(text);
    // Six digits of at most 200 each stay far inside 32 bits.
    fuzzcheck::require(expected >= INT32_MIN && expected <= INT32_MAX, "reference out of 32-bit range");
    const std::int32_t got = zelvo::HexToInt(text);
    if (got != expected)
        fuzzcheck::fail("HexToInt(\"" + std::string(text.substr(0, 6)) + "\") = " + std::to_string(got) +
                        ", expected " + std::to_string(expected));
    // Characters after the sixth never count.
    if (text.size() > 6)
        fuzzcheck::require(zelvo::HexToInt(text.substr(0, 6)) == got, "a character after the sixth changed the value");
    return 0;
}
