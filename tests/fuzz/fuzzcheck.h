// What the fuzz targets use to report a broken property: print it, then
// abort so libFuzzer saves the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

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

}  // namespace fuzzcheck
