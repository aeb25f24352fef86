#include "picture/floodfill.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zelvo {

namespace {

struct Seed {
    int x;
    int y;
};

// Kept between calls. `visited` holds one byte per pixel and is all zero
// whenever no fill is running: each fill clears what it marked.
struct Scratch {
    std::vector<std::uint8_t> visited;
    std::vector<Seed> stack;
};

thread_local Scratch scratch;

}  // namespace

void floodFillBorder(std::uint32_t* pixels, int width, int height, std::ptrdiff_t strideInPixels,
                     int x, int y, std::uint32_t fillRgb, std::uint32_t borderRgb) {
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    if (x < 0 || y < 0 || x >= width || y >= height) return;

    const std::uint32_t border = borderRgb & kRgbMask;
    const std::uint32_t fill = 0xFF000000u | (fillRgb & kRgbMask);
    const auto rowOf = [&](int r) { return pixels + static_cast<std::ptrdiff_t>(r) * strideInPixels; };
    const auto isBorder = [border](std::uint32_t p) { return (p & kRgbMask) == border; };

    if (isBorder(rowOf(y)[x])) return;

    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t area = w * static_cast<std::size_t>(height);
    // Growing keeps the all-zero invariant: new bytes are zero.
    if (scratch.visited.size() < area) scratch.visited.resize(area);
    std::uint8_t* const visited = scratch.visited.data();
    const auto visitedRowOf = [&](int r) { return visited + static_cast<std::size_t>(r) * w; };

    int minX = x, maxX = x, minY = y, maxY = y;
    // Restores the all-zero invariant over the rectangle that was marked,
    // also when the stack fails to grow.
    struct ClearMarks {
        std::uint8_t* visited;
        std::size_t width;
        const int &minX, &maxX, &minY, &maxY;
        ~ClearMarks() {
            for (int r = minY; r <= maxY; ++r)
                std::memset(visited + static_cast<std::size_t>(r) * width + static_cast<std::size_t>(minX), 0,
                            static_cast<std::size_t>(maxX - minX + 1));
        }
    } clearMarks{visited, w, minX, maxX, minY, maxY};

    std::vector<Seed>& stack = scratch.stack;
    stack.clear();
    stack.push_back({x, y});

    // A seed is a pixel that was not a border pixel when pushed. Marks are
    // set for whole runs of non-border pixels in a row, so one pixel tells
    // whether its run has been filled.
    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        std::uint8_t* const vrow = visitedRowOf(s.y);
        if (vrow[s.x] != 0) continue;

        std::uint32_t* const row = rowOf(s.y);
        int left = s.x;
        while (left > 0 && !isBorder(row[left - 1])) --left;
        int right = s.x;
        while (right + 1 < width && !isBorder(row[right + 1])) ++right;

        std::fill(row + left, row + right + 1, fill);
        std::memset(vrow + left, 1, static_cast<std::size_t>(right - left + 1));
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);

        // Queue each run of non-border pixels above and below the span that
        // has not been filled yet. (When the fill colour is the border colour,
        // filled runs read as border here and are skipped all the same.)
        for (const int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= height) continue;
            const std::uint32_t* const nrow = rowOf(ny);
            const std::uint8_t* const nvis = visitedRowOf(ny);
            int nx = left;
            while (nx <= right) {
                while (nx <= right && isBorder(nrow[nx])) ++nx;
                if (nx > right) break;
                if (nvis[nx] == 0) stack.push_back({nx, ny});
                while (nx <= right && !isBorder(nrow[nx])) ++nx;
            }
        }
    }
}

}  // namespace zelvo
