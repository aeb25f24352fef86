// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zelvo_cubegen: writes the cube picture (assets/cube.bmp).
//
//   zelvo_cubegen OUTPUT.bmp        write the bitmap
//   zelvo_cubegen --check FILE.bmp  exit 0 if FILE.bmp matches byte for byte
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "picture/cubeart.h"

namespace {

// Builds the whole bitmap in memory first, then either compares it with an existing file or writes
// it out, reporting the outcome through the exit status.
int usage() {
    std::fputs("usage: zelvo_cubegen OUTPUT.bmp | zelvo_cubegen --check FILE.bmp\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::uint8_t> bytes = zelvo::cubegen::cubeBitmapBytes();
    if (argc == 3 && std::string_view(argv[1]) == "--check") {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "zelvo_cubegen: cannot read %s\n", argv[2]);
            return 1;
        }
        // Stream-buffer iterators copy raw bytes without skipping whitespace; a char of -1
        // converts to 255, so bytes above 127 still compare equal.
        const std::vector<std::uint8_t> existing{std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()};
        if (existing != bytes) {
            std::fprintf(stderr, "zelvo_cubegen: %s differs from the generated picture\n", argv[2]);
            return 1;
        }
        return 0;
    }
    // A lone --check, or another argument with a leading dash, ends here instead of becoming a
    // file name.
    if (argc != 2 || std::string_view(argv[1]).starts_with("-")) return usage();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the test below also catches a failed flush, besides a
    // failed open or write.
    out.close();
    if (!out) {
        std::fprintf(stderr, "zelvo_cubegen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
