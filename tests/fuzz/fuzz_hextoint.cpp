// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HexToInt against values worked out by hand and properties of its reading
// rule, never against a second computation of it:
//   - a number written in hex by std::to_chars, in any mix of cases, with or
//     without leading zeros, reads back as that number;
//   - only the first six characters count;
//   - a character's weight depends on its place only: a text reads as its
//     first part times 16 to the length of the rest, plus the rest;
//   - single characters: the table below, and neighbouring codes read
//     neighbouring values except where the rule changes (after '9', and
//     around the hex letters a-f).
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

#include "files/style.h"
#include "fuzzcheck.h"

namespace {

std::int32_t hexToInt(std::string_view text) { return zelvo::HexToInt(text); }

std::string shown(std::string_view text) {
    std::string out;
    for (const char ch : text) out += std::to_string(static_cast<unsigned char>(ch)) + " ";
    return "codes { " + out + "}";
}

// Single characters, each worked out by hand from the written rule: hex
// digits in either case read as themselves, any other character above '9'
// as its code less 55, any other as its code less 48.
struct Known {
    unsigned char ch;
    std::int32_t value;
};
constexpr std::array<Known, 20> kKnown{{
    {0, -48},    {'\t', -39}, {' ', -16}, {'/', -1},  {'0', 0},   {'9', 9},   {':', 3},
    {'@', 9},    {'A', 10},   {'F', 15},  {'G', 16},  {'Z', 35},  {'`', 41},  {'a', 10},
    {'f', 15},   {'g', 48},   {'z', 67},  {127, 72},  {128, 73},  {255, 200},
}};

void checkKnownValues() {
    for (const Known& k : kKnown) {
        const char ch = static_cast<char>(k.ch);
        const std::int32_t got = hexToInt(std::string_view(&ch, 1));
        if (got != k.value)
            fuzzcheck::fail("HexToInt of character " + std::to_string(k.ch) + " = " + std::to_string(got) +
                            ", the table says " + std::to_string(k.value));
    }
    fuzzcheck::require(hexToInt("") == 0, "HexToInt of an empty text is not 0");
}

bool isHexLetter(unsigned code) { return (code >= 'a' && code <= 'f') || (code >= 'A' && code <= 'F'); }

// Codes `code` and code + 1 read values one apart, unless the rule changes
// between them.
void checkNeighbour(unsigned code) {
    if (code >= 255 || code == '9' || isHexLetter(code) || isHexLetter(code + 1)) return;
    const char a = static_cast<char>(code);
    const char b = static_cast<char>(code + 1);
    const std::int64_t step = std::int64_t{hexToInt(std::string_view(&b, 1))} - hexToInt(std::string_view(&a, 1));
    if (step != 1)
        fuzzcheck::fail("characters " + std::to_string(code) + " and " + std::to_string(code + 1) + " read " +
                        std::to_string(step) + " apart, not 1");
}

// `value` written in hex, read back: lower case, upper case, cases mixed
// by `caseBits`, and six digits with leading zeros followed by `tail`.
void checkRoundTrip(std::uint32_t value, std::uint32_t caseBits, std::string_view tail) {
    std::array<char, 8> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16).ptr;
    const std::string lower(buffer.data(), end);
    std::string upper = lower;
    std::string mixed = lower;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(lower[i])));
        if ((caseBits >> i) & 1u) mixed[i] = upper[i];
    }
    const std::string padded = std::string(6 - lower.size(), '0') + mixed + std::string(tail);
    for (const std::string& text : {lower, upper, mixed, padded}) {
        const std::int32_t got = hexToInt(text);
        if (got < 0 || static_cast<std::uint32_t>(got) != value)
            fuzzcheck::fail("HexToInt(\"" + text.substr(0, 6) + "\"...) = " + std::to_string(got) + ", written from " +
                            std::to_string(value));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool checked = (checkKnownValues(), true);
    (void)checked;

    const std::string_view text = fuzzcheck::asText(data, size);
    const std::string_view read = text.substr(0, std::min<std::size_t>(text.size(), 6));
    const std::int32_t got = hexToInt(text);

    fuzzcheck::require(got == hexToInt(read), "a character after the sixth changed the value of " + shown(text));

    for (std::size_t k = 1; k < read.size(); ++k) {
        std::int64_t weight = 1;
        for (std::size_t i = k; i < read.size(); ++i) weight *= 16;
        const std::int64_t joined = std::int64_t{hexToInt(read.substr(0, k))} * weight + hexToInt(read.substr(k));
        if (joined != got)
            fuzzcheck::fail("HexToInt of " + shown(read) + " = " + std::to_string(got) + ", its first " +
                            std::to_string(k) + " characters and the rest give " + std::to_string(joined));
    }

    for (const char ch : read) {
        const unsigned code = static_cast<unsigned char>(ch);
        checkNeighbour(code);
        if (code > 0) checkNeighbour(code - 1);
    }

    // A 24-bit value and a choice of cases from the input's first bytes.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 3); ++i) value = value << 8 | static_cast<std::uint32_t>(data[i]);
    const std::uint32_t caseBits = size > 3 ? data[3] : 0u;
    checkRoundTrip(value, caseBits, text);
    return 0;
}
