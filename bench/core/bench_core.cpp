// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's hot paths: the scrambler's longest run followed by "Undo all",
// reading a full move-data file including its replay (from memory, and
// opened from disk through the bounded reader and its thread), and the
// coach's update after a move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "session/session.h"
#include "sessionaccess.h"
#include "solver/distance.h"
#include "solver/sampler.h"

namespace {

// The scrambler's bits from a fixed-seed generator, so every run is alike.
class FixedBits final : public zelvo::RandomSource {
public:
    void reseed() override {}
    bool bit() override { return (engine_() & 1U) != 0; }

private:
    std::mt19937 engine_{2024};
};

// 49 moves on all four rings, as "Save Zelvo Data" writes them.
std::string fortyNineMoves() {
    static const char* const kMoves[] = {"3 LT", "4 UP", "4 RT", "3 DN", "4 LT", "3 UP", "3 RT", "4 DN"};
    std::string text = "2X2 1\r\n";
    for (int i = 0; i < 49; ++i) text += std::string(kMoves[i % 8]) + "\r\n";
    return text;
}

void BM_ScrambleNineGroupsThenUndoAll(benchmark::State& state) {
    zelvo::Session model;
    FixedBits bits;
    for (auto _ : state) {
        model.scrambleFromText("9", bits);
        model.undoAll();
        benchmark::DoNotOptimize(model.net());
    }
    if (model.net() != zelvo::DefaultNet) state.SkipWithError("Undo all did not give the start layout");
}
BENCHMARK(BM_ScrambleNineGroupsThenUndoAll)->Unit(benchmark::kMicrosecond);

void BM_LoadFortyNineMoveFileWithReplay(benchmark::State& state) {
    const std::string text = fortyNineMoves();
    zelvo::Session model;
    for (auto _ : state) {
        const zelvo::Message message = testsession::loadMoveDataText(model, text);
        benchmark::DoNotOptimize(message);
        benchmark::DoNotOptimize(model.net());
    }
    if (model.log().lastEntryRow() != 49) state.SkipWithError("the file did not load 49 entries");
}
BENCHMARK(BM_LoadFortyNineMoveFileWithReplay)->Unit(benchmark::kMicrosecond);

// The same file opened from disk as "Open Zelvo Data" opens it: the read in
// a thread of its own, then the replay.
void BM_OpenFortyNineMoveFileWithReplay(benchmark::State& state) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_core_" + std::to_string(::getpid()) + ".ZEL");
    std::ofstream(path, std::ios::binary) << fortyNineMoves();
    zelvo::Session model;
    for (auto _ : state) {
        const zelvo::Message message = model.openMoveData(path);
        benchmark::DoNotOptimize(message);
        benchmark::DoNotOptimize(model.net());
    }
    std::filesystem::remove(path);
    if (model.log().lastEntryRow() != 49) state.SkipWithError("the file did not open with 49 entries");
}
BENCHMARK(BM_OpenFortyNineMoveFileWithReplay)->Unit(benchmark::kMicrosecond);

// One shift command in the core alone, for comparison with the window's.
void BM_ShiftCommand(benchmark::State& state) {
    zelvo::Session model;
    for (auto _ : state) {
        if (model.log().lastEntryRow() == zelvo::kLogCapacity) model.clearMoveLog();
        benchmark::DoNotOptimize(model.shift(zelvo::MoveDirection::Left));
    }
}
BENCHMARK(BM_ShiftCommand)->Unit(benchmark::kMicrosecond);

// A shift command, then what the coach shows after it: the distance, the
// verdict and the helpful moves. The cube wanders at random from a net 13
// moves out, where most nets lie.
void BM_CoachUpdateAfterMove(benchmark::State& state) {
    zelvo::Session model;
    std::mt19937 engine(2026);
    model.startChallenge(zelvo::randomPositionAtDistance(13, [&] { return (engine() & 1U) != 0; }));
    std::size_t helpful = 0;
    for (auto _ : state) {
        if (model.log().lastEntryRow() == zelvo::kLogCapacity) model.clearMoveLog();
        const zelvo::SolverMove move = zelvo::kCoachMoveOrder[engine() % zelvo::kCoachMoveOrder.size()];
        model.placeEntry(zelvo::ParsedEntry{move.index - 1, move.direction});
        model.shift(move.direction);
        benchmark::DoNotOptimize(model.game().distance());
        benchmark::DoNotOptimize(model.game().lastMove());
        helpful += model.game().helpfulMoves().size();
    }
    benchmark::DoNotOptimize(helpful);
    if (!model.game().distance()) state.SkipWithError("the coach measured no distance");
}
BENCHMARK(BM_CoachUpdateAfterMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
