// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: its own translation and Qt's, chosen by the
// system's locale as gettext chooses (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG; the C and POSIX locales stay untranslated), and the texts that the
// core makes, translated where the window shows them.
#pragma once

#include <QString>

class QCoreApplication;

namespace zelvo::ui {

// Installs the translators for the system's language. Without a
// translation for it, the English texts stay as they are written, their
// plurals included.
void installTranslations(QCoreApplication& app);

// A text made by the core (a message or an error), in the user's language;
// unknown texts, file names, moves and system error texts stay as they are.
QString coreText(const QString& text);

}  // namespace zelvo::ui
