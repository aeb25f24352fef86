// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program remembers between runs (QSettings, under the names that
// setupApplication() gives): the folder of the last file opened or saved and
// the window's place when it was closed, and the coach panel's two menu
// choices. Nothing else is stored; colours come only from style files.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

namespace zelvo::ui {

// Remembers the folder holding `filePath` (a file just opened or saved).
void rememberFolderOf(const QString& filePath);
// The remembered folder while it still exists; nothing before any file was
// used or after the folder went away.
std::optional<QString> rememberedFolder();

// Remembers the window frame's top-left corner.
void rememberWindowPlace(const QPoint& frameTopLeft);
// The remembered top-left corner for a frame of `frameSize` whose title bar
// is `titleHeight` pixels tall, when that title bar (at least 20 pixels of
// the frame's top, its whole width) lies inside one screen's available area;
// nothing otherwise, or before any place was remembered.
std::optional<QPoint> rememberedPlace(const QSize& frameSize, int titleHeight);

// "Solve > Coach" (shown until unchecked) and "Solve > Show helpful moves"
// (off until checked).
struct CoachChoices {
    bool shown = true;
    bool helpfulMoves = false;
};
CoachChoices rememberedCoachChoices();
void rememberCoachChoices(const CoachChoices& choices);

}  // namespace zelvo::ui
