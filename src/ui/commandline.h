// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version and one optional file.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo::ui {

class MainWindow;

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    // The file to open once the window shows (Run only).
    std::optional<QString> file;
    // What to print: the help, "ZelvoCube <version>" or the error with a hint.
    QString text;
};

// Reads `arguments` (the program's name first). --help and --version win
// over anything else on the line, unless given a value ("--version=2" is an
// error). Needs a QCoreApplication (for the help's program name); reads the
// version from the build. The texts are in the language of the translators
// installed (installTranslations), Qt's own parts from Qt's translation.
CommandLine parseCommandLine(const QStringList& arguments);

// `arguments` without the options that Qt's application objects and its X11
// platform take for themselves (-platform, -style, -display, -reverse...), in
// the one- and two-dash forms Qt accepts, each with its value. Nothing after
// "--" is touched, and an option whose value is missing stays, so that it is
// reported. What is left is what the program itself must understand: read
// before any window system is loaded, an error in it never needs a display.
QStringList withoutWindowSystemOptions(const QStringList& arguments);

// Prints the text of a ShowHelp or ShowVersion line to standard output, or
// a Fail line's to standard error, and gives the exit status (0 or 1).
int printCommandLineAnswer(const CommandLine& line);

// Once the window is shown and the event loop runs, opens the line's file as
// a drop would (MainWindow::openFile). Nothing without a file.
void openOnStart(MainWindow& window, const CommandLine& line);

}  // namespace zelvo::ui
