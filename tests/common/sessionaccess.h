// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only the tests (and the benchmarks) do to a session: put any net or
// log text in place, move a ring without the shift command's guard and log,
// open files from text already in memory, replay the log, look at the redo
// list. The session keeps these private and lets this class in; nothing in
// the program calls them. Standard library only, for the fuzzers and the
// benchmarks too.
#pragma once

#include <string>
#include <string_view>

#include "session/session.h"

namespace zelvo {

class SessionTestAccess {
public:
    static void setNet(Session& s, const Net& net) { s.setNet(net); }
    static void resetNet(Session& s) { s.resetNet(); }
    static void applyRingMove(Session& s, MoveDirection d) { s.applyRingMove(d); }
    static void setFaceColors(Session& s, const FaceColorTable& colors) { s.setFaceColors(colors); }
    static void setLogCell(Session& s, int row, LogColumn column, std::string text) {
        s.setLogCell(row, column, std::move(text));
    }
    static Message replayMoveLog(Session& s) { return s.replayMoveLog(); }
    static Message loadMoveDataText(Session& s, std::string_view text) { return s.loadMoveDataText(text); }
    static Message loadStyleText(Session& s, std::string_view text) { return s.loadStyleText(text); }
    static bool canRedo(const Session& s) { return !s.redo_.empty(); }
};

}  // namespace zelvo

// The same as free functions: testsession::setNet(model, net).
namespace testsession {

inline void setNet(zelvo::Session& s, const zelvo::Net& net) { zelvo::SessionTestAccess::setNet(s, net); }
// Copies DefaultNet into the net; the log stays.
inline void resetNet(zelvo::Session& s) { zelvo::SessionTestAccess::resetNet(s); }
// The ring move alone, as the current cell selects it: no guard, no log
// entry; each ring step is announced.
inline void applyRingMove(zelvo::Session& s, zelvo::MoveDirection d) { zelvo::SessionTestAccess::applyRingMove(s, d); }
// All seven colours at once, told as one loaded table.
inline void setFaceColors(zelvo::Session& s, const zelvo::FaceColorTable& colors) {
    zelvo::SessionTestAccess::setFaceColors(s, colors);
}
inline void setLogCell(zelvo::Session& s, int row, zelvo::LogColumn column, std::string text) {
    zelvo::SessionTestAccess::setLogCell(s, row, column, std::move(text));
}
inline zelvo::Message replayMoveLog(zelvo::Session& s) { return zelvo::SessionTestAccess::replayMoveLog(s); }
// "Open Zelvo Data" and "Open Zelvo Style" on a file's text.
inline zelvo::Message loadMoveDataText(zelvo::Session& s, std::string_view text) {
    return zelvo::SessionTestAccess::loadMoveDataText(s, text);
}
inline zelvo::Message loadStyleText(zelvo::Session& s, std::string_view text) {
    return zelvo::SessionTestAccess::loadStyleText(s, text);
}
inline bool canRedo(const zelvo::Session& s) { return zelvo::SessionTestAccess::canRedo(s); }

}  // namespace testsession
