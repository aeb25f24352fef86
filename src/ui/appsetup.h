// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide set-up shared by the program and the widget tests.
#pragma once

class QApplication;

namespace zelvo::ui {

// The desktop identity of the program.
inline constexpr const char* kApplicationId = "org.zelvocube.ZelvoCube";

// Names and version: what QSettings, the command line and the desktop use.
// Needs only a QCoreApplication.
void setupApplicationNames();

// The names above, the desktop file name and fonts. Where Tahoma is not
// installed, Wine's free Tahoma is used when present; otherwise the system
// substitutes a font.
void setupApplication(QApplication& app);

}  // namespace zelvo::ui
