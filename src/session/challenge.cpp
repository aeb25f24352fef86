// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/challenge.h"

#include <stdexcept>

#include "files/movedata.h"
#include "files/textfiles.h"
#include "model/cube.h"
#include "model/error.h"
#include "session/session.h"

namespace zelvo {

namespace {

std::string moveLine(SolverMove move) { return std::to_string(move.index) + " " + std::string(directionText(move.direction)); }

// What opening `text` does to the cube: reset, fill the log, replay. False
// when the replay would stop at an entry it cannot place.
bool replaysTo(const std::string& text, const Net& target) {
    const auto rows = parseMoveData(text);
    if (!rows) return false;
    MoveLog log{};  // braces: clang 14 crashes on this default-initialised local
    for (std::size_t k = 0; k < rows->size(); ++k) log.setRow(static_cast<int>(k) + 1, (*rows)[k]);
    Cube cube;
    for (int r = 1; r <= kLogCapacity; ++r) {
        if (!log.hasEntry(r)) continue;
        const ParsedEntry entry = log.parse(r);
        try {
            cube.setCurrentRow(entry.v);
            cube.setCurrentCol(entry.v);
        } catch (const ZelvoError&) {
            return false;
        }
        for (int i = 0; i < ringStepsOf(entry.direction); ++i)
            isRowMove(entry.direction) ? cube.stepRowLeft() : cube.stepColumnUp();
    }
    return cube.net() == target;
}

}  // namespace

std::string challengeMoveDataText(const std::vector<SolverMove>& setup, const MoveLog& log, const Net& onScreen) {
    const int entries = log.lastEntryRow();
    if (static_cast<int>(setup.size()) + entries <= kLogCapacity) {
        std::vector<std::string> lines{kMoveDataHeader};
        for (const SolverMove& move : setup) lines.push_back(moveLine(move));
        for (int r = 1; r <= entries; ++r)
            lines.push_back(log.cell(r, LogColumn::Index) + " " + log.cell(r, LogColumn::Direction));
        std::string text = joinTextLines(lines);
        if (replaysTo(text, onScreen)) return text;
    }
    // The solution undone: its moves in reverse order, each the other way.
    const auto solution = solveNet(onScreen);
    if (!solution) throw std::logic_error("the net on screen cannot be reached by moves");
    std::vector<std::string> lines{kMoveDataHeader};
    for (auto it = solution->rbegin(); it != solution->rend(); ++it)
        lines.push_back(moveLine({it->index, inverseOf(it->direction)}));
    return joinTextLines(lines);
}

}  // namespace zelvo

namespace zelvo {

void Session::startChallenge(std::vector<SolverMove> setup) {
    clearMoveLog();
    Net net = DefaultNet;
    for (const SolverMove& move : setup) applySolverMove(net, move);
    cube_.setNet(net);
    notify([](SessionObserver& o) { o.netChanged(); });
    game_.beginChallenge(net, std::move(setup));
    notify([](SessionObserver& o) { o.gameChanged(); });
}

}  // namespace zelvo
