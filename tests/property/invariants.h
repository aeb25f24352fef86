// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Invariants of the cube state that every operation must keep, written
// without Qt so the fuzz targets share them with the property test. Each
// check returns an empty string when it holds, else what is wrong.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/net.h"
#include "session/session.h"

namespace zelvo::invariants {

// The 24 cells outside the cross hold 0 and the 24 sticker codes are exactly
// the start layout's codes, each once.
inline std::string netViolation(const Net& net) {
    std::vector<CellCode> stickers;
    std::vector<CellCode> start;
    for (int r = 0; r < kNetRows; ++r) {
        for (int c = 0; c < kNetCols; ++c) {
            const CellCode code = net[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (isNetCell({c, r})) {
                stickers.push_back(code);
                start.push_back(DefaultNet[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            } else if (code != 0) {
                return "cell (row " + std::to_string(r) + ", col " + std::to_string(c) + ") outside the net holds " +
                       std::to_string(code);
            }
        }
    }
    std::sort(stickers.begin(), stickers.end());
    std::sort(start.begin(), start.end());
    if (stickers != start) return "the sticker codes are not a permutation of the start layout's";
    return {};
}

// Row 0 is empty; rows 1..n each carry their row number, rows after n are
// empty in all three columns, and n <= 49. `n` receives the entry count.
inline std::string logViolation(const Session& model, int* entryCount = nullptr) {
    for (int c = 0; c < kLogCols; ++c)
        if (!model.log().row(0)[static_cast<std::size_t>(c)].empty())
            return "header row 0 holds text in column " + std::to_string(c);
    int n = 0;
    while (n < kLogCapacity && !model.log().cell(n + 1, LogColumn::Number).empty()) ++n;
    for (int r = 1; r <= n; ++r)
        if (model.log().cell(r, LogColumn::Number) != std::to_string(r))
            return "row " + std::to_string(r) + " is numbered \"" + model.log().cell(r, LogColumn::Number) + "\"";
    for (int r = n + 1; r < kLogRows; ++r)
        if (model.log().row(r) != MoveLog::Row{})
            return "row " + std::to_string(r) + " holds text after the last entry " + std::to_string(n) +
                   " (a gap in the log)";
    if (model.log().lastEntryRow() != n)
        return "lastEntryRow() is " + std::to_string(model.log().lastEntryRow()) + ", the log has " + std::to_string(n);
    if (entryCount) *entryCount = n;
    return {};
}

inline std::string stateViolation(const Session& model, int* entryCount = nullptr) {
    if (std::string v = netViolation(model.net()); !v.empty()) return v;
    return logViolation(model, entryCount);
}

}  // namespace zelvo::invariants
