// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets use to report a broken property: print it, then
// abort so libFuzzer saves the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/error.h"

namespace fuzzcheck {

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "PROPERTY BROKEN: %s\n", what.c_str());
    std::abort();
}

inline void require(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// An empty string means the invariant holds.
inline void requireNoViolation(const std::string& violation, const char* when) {
    if (!violation.empty()) fail(std::string(when) + ": " + violation);
}

inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// describe(t), or the reader's error when it throws one.
template <typename Describe>
std::string describedOrError(Describe describe, std::string_view t) {
    try {
        return describe(t);
    } catch (const zelvo::ZelvoError& e) {
        return std::string("error: ") + e.what();
    }
}

// What a file read keeps of a text parses as the whole text does, whatever
// the chunks the file arrives in. `describe` gives a text's parse or its
// error; `bounded(text, chunk)` is what the read keeps of the text arriving
// in chunks of that size, `bounded(text)` in the read's own chunks.
template <typename Describe, typename Bounded>
void requireBoundedReadParsesAsWhole(std::string_view text, Describe describe, Bounded bounded) {
    const std::string whole = describe(text);
    const std::size_t chunk = text.empty() ? 1 : 1 + static_cast<unsigned char>(text[0]) % 7;
    require(describe(bounded(text, chunk)) == whole, "the bounded read parses differently (small chunks)");
    require(describe(bounded(text)) == whole, "the bounded read parses differently");
}

}  // namespace fuzzcheck
