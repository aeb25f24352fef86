// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work that waits until the frame being painted is on the screen: a key's
// frame shows the net first, and what follows from the move (the coach's
// lines, the picture, the spoken summary) comes in the frames after it.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace zelvo::ui {

// Runs `work` after the window's pending repaint (which Qt posts behind
// every other event) has been painted and pushed out to the display server;
// nothing when `context` is gone by then.
void afterFrame(QObject* context, std::function<void()> work);

// Repaints `widget` in the frame after the one being painted; once, however
// often it is asked before then.
void updateAfterFrame(QWidget* widget);

}  // namespace zelvo::ui
