/*
 * Holds the cube's net, current cell and face colours, and turns rings of stickers on request. A
 * shift takes its ring from the current cell, refuses unsuitable rows or columns, then moves the
 * ring and logs the move. Net and cell changes are announced to the observer once made; face
 * colour changes are not.
 */
#include "model/zelvo.h"

#include <chrono>
#include <random>

#include "model/error.h"

namespace zelvo {

std::string listIndexError(long long index) {
    return "List index out of bounds (" + std::to_string(index) + ")";
}

struct ClockRandomSource::Impl {
    std::mt19937 engine;
};

ClockRandomSource::ClockRandomSource() : impl_(std::make_unique<Impl>()) { reseed(); }
ClockRandomSource::~ClockRandomSource() = default;

void ClockRandomSource::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    impl_->engine.seed(static_cast<std::mt19937::result_type>(static_cast<unsigned long long>(ticks)));
}

// The engine yields 32-bit values, so shifting by 31 leaves just the top bit.
bool ClockRandomSource::bit() { return (impl_->engine() >> 31) != 0; }

Zelvo::Zelvo() : net_(DefaultNet) {}

void Zelvo::notifyNet() {
    if (observer_) observer_->netRepaintRequested();
}

void Zelvo::notifyLog() {
    if (observer_) observer_->logChanged();
}

void Zelvo::resetNet() {
    net_ = DefaultNet;
    notifyNet();
}

void Zelvo::setNet(const Net& net) {
    net_ = net;
    notifyNet();
}

void Zelvo::setCurrentRow(long long row) {
    if (row < 0 || row >= kNetRows) throw ZelvoError(kGridIndexError);
    current_.row = static_cast<int>(row);
    if (observer_) observer_->currentCellChanged();
}

void Zelvo::setCurrentCol(long long col) {
    if (col < 0 || col >= kNetCols) throw ZelvoError(kGridIndexError);
    current_.col = static_cast<int>(col);
    if (observer_) observer_->currentCellChanged();
}

void Zelvo::setCurrent(GridCell cell) {
    // A bad column throws after the row has already been changed and announced.
    setCurrentRow(cell.row);
    setCurrentCol(cell.col);
}

ColorValue Zelvo::faceColor(int index) const {
    if (index < 0 || index >= kFaceColorCount) throw ZelvoError(kRangeCheckError);
    return colors_[static_cast<std::size_t>(index)];
}

void Zelvo::setFaceColor(int index, ColorValue value) {
    if (index < 0 || index >= kFaceColorCount) throw ZelvoError(kRangeCheckError);
    colors_[static_cast<std::size_t>(index)] = value;
}

void Zelvo::setFaceColors(const FaceColorTable& colors) { colors_ = colors; }

void Zelvo::resetFaceColors() { colors_ = DefaultFaceColors; }

void Zelvo::shiftRowLeft() {
    // A row without a ring gives null: the net stays as it is and no repaint is requested.
    if (const Ring* ring = rowRing(current_.row)) {
        ringStep(net_, snapshot_, *ring);
        notifyNet();
    }
}

void Zelvo::shiftRowRight() {
    // Relies on four steps bringing a ring back to its start, so three left steps equal one right
    // step. Observers get a repaint request for each step.
    for (int i = 0; i < 3; ++i) shiftRowLeft();
}

void Zelvo::shiftColumnUp() {
    if (const Ring* ring = colRing(current_.col)) {
        ringStep(net_, snapshot_, *ring);
        notifyNet();
    }
}

void Zelvo::shiftColumnDown() {
    for (int i = 0; i < 3; ++i) shiftColumnUp();
}

void Zelvo::applyRingMove(MoveDirection d) {
    switch (d) {
        case MoveDirection::Left: shiftRowLeft(); break;
        case MoveDirection::Right: shiftRowRight(); break;
        case MoveDirection::Up: shiftColumnUp(); break;
        case MoveDirection::Down: shiftColumnDown(); break;
    }
}

Message Zelvo::shift(MoveDirection d) {
    const int coordinate = isRowMove(d) ? current_.row : current_.col;
    // Coordinates are 0-based, so 2 and 3 are the rows or columns 3 and 4 named in the message.
    // Returning here leaves net and log untouched.
    if (coordinate != 2 && coordinate != 3)
        return std::string(isRowMove(d) ? kMsgSelectRows : kMsgSelectColumns);
    applyRingMove(d);
    logMove(coordinate, d);
    return std::nullopt;
}

void Zelvo::resetCube() {
    // Log and net are reset together, since old entries would make undo turn rings on a net they
    // don't belong to.
    clearMoveLog();
    resetNet();
}

}  // namespace zelvo
