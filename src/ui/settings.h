// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program remembers between runs (QSettings, under the names that
// setupApplication() gives): the folder of the last file opened or saved and
// the window's place when it was closed, and the coach panel's two menu
// choices. Nothing else is stored; colours come only from style files. The
// settings file is read and written only while it is a regular file (or does
// not exist yet): anything else in its place (a FIFO, a device, a folder) is
// left alone, and the program runs on defaults.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QScreen;

namespace zelvo::ui {

// Remembers the folder holding `filePath` (a file just opened or saved).
void rememberFolderOf(const QString& filePath);
// The remembered folder while it still exists; nothing before any file was
// used or after the folder went away.
std::optional<QString> rememberedFolder();

// Remembers the window frame's top-left corner.
void rememberWindowPlace(const QPoint& frameTopLeft);

// Whether a frame at `frame` with a title bar `titleHeight` pixels tall
// lies mostly inside the available area `area`: its whole title bar (at
// least 20 pixels of the frame's top, its whole width) and at least half of
// the frame's area.
bool mostlyInside(const QRect& frame, int titleHeight, const QRect& area);

// Where the window's frame (of `frameSize`, its title bar `titleHeight`
// pixels tall) goes when it first shows: the remembered place while the
// window lies mostly on one screen there (mostlyInside); otherwise centred
// on `screen`'s available area, its top-left corner kept on that area.
QPoint initialWindowPlace(const QSize& frameSize, int titleHeight, const QScreen* screen);

// "Solve > Coach" (shown until unchecked) and "Solve > Show helpful moves"
// (off until checked).
struct CoachChoices {
    bool shown = true;
    bool helpfulMoves = false;
};
CoachChoices rememberedCoachChoices();
void rememberCoachChoices(const CoachChoices& choices);

}  // namespace zelvo::ui
