// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The move-data reader on any bytes, followed by the replay it performs.
//
// The model starts with one logged move, so "nothing changes" is visible.
// After every input: the net and log invariants hold; the outcome is the one
// the file's first lines call for; a refused file leaves net, log and current
// cell as they were; the log holds the file's entries (at most 49); and a
// replay that went through is undone completely by "Undo all".
#include <cstdint>
#include <optional>
#include <string>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "fuzzcheck.h"
#include "invariants.h"
#include "model/error.h"
#include "session/session.h"
#include "sessionaccess.h"

using namespace zelvo;
using fuzzcheck::require;
using fuzzcheck::requireNoViolation;

namespace {
// The parse of `t` as text (parsed() adds the error when it throws).
std::string parsedOnce(std::string_view t) {
    const auto rows = parseMoveData(t);
    if (!rows) return "none";
    std::string out;
    for (const MoveLog::Row& row : *rows)
        for (const std::string& cell : row) out += cell + '|';
    return out;
}
std::string parsed(std::string_view t) { return fuzzcheck::describedOrError(parsedOnce, t); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzcheck::asText(data, size);
    fuzzcheck::requireBoundedReadParsesAsWhole(
        text, parsed, [](std::string_view t, auto... chunk) { return boundedMoveDataText(t, chunk...); });

    Session model;
    model.setCurrent({2, 3});
    model.shift(MoveDirection::Left);
    const Net netBefore = model.net();
    const MoveLog logBefore = model.log();
    const GridCell cellBefore = model.current();

    Message message;
    std::optional<std::string> error;
    try {
        message = testsession::loadMoveDataText(model, text);
    } catch (const ZelvoError& e) {
        error = e.what();
    }

    int entries = -1;
    requireNoViolation(invariants::stateViolation(model, &entries), "after loading");

    const std::vector<std::string> lines = splitTextLines(text);
    const bool unchanged = model.net() == netBefore && model.log() == logBefore && model.current() == cellBefore;
    if (lines.empty()) {
        require(error == std::string("List index out of bounds (0)"), "an empty text must give list index error 0");
        require(unchanged, "an empty text changed the model");
        return 0;
    }
    if (!lines[0].empty() && lines[0][0] == 'z') {
        require(!error && message == std::string(kMsgInvalidFile), "a style file must give \"Invalid file\"");
        require(unchanged, "a style file changed the model");
        return 0;
    }

    // Accepted: the log holds the file's entries, each as written; a replay
    // that stopped at an entry keeps the entries up to that one only.
    const std::size_t inFile = std::min<std::size_t>(lines.size() - 1, kLogCapacity);
    const std::size_t expected = error ? static_cast<std::size_t>(entries) : inFile;
    require(expected <= inFile && (error ? expected >= 1 : true),
            "log has " + std::to_string(entries) + " entries, file has " + std::to_string(inFile));
    require(entries == static_cast<int>(expected),
            "log has " + std::to_string(entries) + " entries, file has " + std::to_string(inFile));
    for (std::size_t k = 1; k <= expected; ++k) {
        const int row = static_cast<int>(k);
        const MoveLog& log = model.log();
        require(log.cell(row, LogColumn::Index) == lines[k].substr(0, 1), "index text of row " + std::to_string(row));
        require(log.cell(row, LogColumn::Direction) == (lines[k].size() > 2 ? lines[k].substr(2, 2) : std::string()),
                "direction text of row " + std::to_string(row));
    }

    if (error) {
        require(*error == kGridIndexError, "unexpected error \"" + *error + "\"");
        // The entry that stopped the replay is the last one, and it cannot be
        // placed: its index is not a grid coordinate.
        const ParsedEntry last = model.log().parse(entries);
        require(last.v < 0 || last.v > 5, "the replay stopped at an entry it could place");
        return 0;
    }
    if (expected == 0) {
        require(message == std::string(kMsgNoDataFound), "a header-only file must say \"No data found\"");
        require(model.net() == DefaultNet, "a header-only file must leave the reset cube");
        return 0;
    }
    require(!message, "a replay that went through must say nothing, said \"" + message.value_or("") + "\"");

    // Every entry could be placed, so undoing all of them reaches the start.
    try {
        model.undoAll();
    } catch (const ZelvoError& e) {
        fuzzcheck::fail(std::string("Undo all after a clean replay threw \"") + e.what() + "\"");
    }
    requireNoViolation(invariants::stateViolation(model, &entries), "after Undo all");
    require(entries == 0, "Undo all left entries in the log");
    require(model.net() == DefaultNet, "Undo all after a clean replay did not give the start layout");
    return 0;
}
