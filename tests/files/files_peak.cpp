// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens one file through the session and reports what that cost the process:
//   files_peak <data|style> <path>
// prints "<peak memory growth in kB> <bytes read> <microseconds> <result>",
// the peak being VmHWM and the bytes read rchar of /proc/self.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "model/error.h"
#include "session/session.h"

namespace {

long long procField(const char* file, const char* field) {
    std::ifstream in(file);
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, length, field) == 0) return std::stoll(line.substr(length));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: files_peak <data|style> <path>\n");
        return 2;
    }
    zelvo::Session session;
    const bool style = std::strcmp(argv[1], "style") == 0;
    const long long peakBefore = procField("/proc/self/status", "VmHWM:");
    const long long readBefore = procField("/proc/self/io", "rchar:");
    const auto start = std::chrono::steady_clock::now();
    std::string result = "ok";
    try {
        const zelvo::Message message = style ? session.openStyle(argv[2]) : session.openMoveData(argv[2]);
        if (message) result = *message;
    } catch (const zelvo::ZelvoError& e) {
        result = e.what();
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    const long long readAfter = procField("/proc/self/io", "rchar:");
    const long long peakAfter = procField("/proc/self/status", "VmHWM:");
    std::printf("%lld %lld %lld %s\n", peakAfter - peakBefore, readAfter - readBefore, static_cast<long long>(micros),
                result.c_str());
    return 0;
}
