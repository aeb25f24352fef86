/*
 * Solves the model's net, then plays the whole solution, plays just its first move, or only
 * describes it in text. Played moves go through the shift command, so they are logged like manual
 * ones while the log has room.
 */
#include "model/solvecommands.h"

#include "solver/solver.h"

namespace zelvo {

namespace {

std::string movesText(std::size_t n) { return std::to_string(n) + (n == 1 ? " move" : " moves"); }

// Places the move's ring as undo and replay do, then runs the shift command.
void perform(Zelvo& model, const SolverMove& move) {
    // The solver's index is 1-based and the entry's coordinate 0-based, so index 3 becomes 2.
    // Placing comes first because shift takes its ring from the current cell.
    model.placeEntry(ParsedEntry{move.index - 1, move.direction});
    model.shift(move.direction);
}

}  // namespace

Message solveCube(Zelvo& model) {
    const auto solution = solveNet(model.net());
    if (!solution) return std::string(kMsgNoSolution);
    if (solution->empty()) return std::string(kMsgAlreadySolved);
    for (const SolverMove& move : *solution) perform(model, move);
    return "Solved in " + movesText(solution->size());
}

Message hintMove(Zelvo& model) {
    const auto solution = solveNet(model.net());
    if (!solution) return std::string(kMsgNoSolution);
    if (solution->empty()) return std::string(kMsgAlreadySolved);
    perform(model, solution->front());
    return std::nullopt;
}

Message describeSolution(const Zelvo& model) {
    const auto solution = solveNet(model.net());
    if (!solution) return std::string(kMsgNoSolution);
    if (solution->empty()) return std::string(kMsgAlreadySolved);
    return formatSolution(*solution) + " (" + movesText(solution->size()) + ")";
}

}  // namespace zelvo
