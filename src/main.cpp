// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ZelvoCube: the program's main block.
#include <QApplication>
#include <QCoreApplication>

#include "ui/appsetup.h"
#include "ui/commandline.h"
#include "ui/mainwindow.h"
#include "ui/openfile.h"
#include "ui/prompts.h"

int main(int argc, char* argv[]) {
    using zelvo::ui::CommandLine;
    {
        // --help and --version answer before any window system is needed.
        QCoreApplication probe(argc, argv);
        zelvo::ui::setupApplicationNames();
        const CommandLine early = zelvo::ui::parseCommandLine(QCoreApplication::arguments());
        if (early.action == CommandLine::Action::ShowHelp || early.action == CommandLine::Action::ShowVersion)
            return zelvo::ui::printCommandLineAnswer(early);
    }
    QApplication app(argc, argv);
    zelvo::ui::setupApplication(app);
    // Read again without the options the window system took.
    CommandLine line = zelvo::ui::parseCommandLine(QApplication::arguments());
    if (line.action != CommandLine::Action::Run) return zelvo::ui::printCommandLineAnswer(line);
    // The file's name with its bytes as given, even where they are not UTF-8.
    if (line.file) line.file = zelvo::ui::fileArgument(argc, argv, *line.file);

    zelvo::ui::QtPrompts prompts;
    zelvo::ui::MainWindow window(prompts);
    window.show();
    zelvo::ui::openOnStart(window, line);
    return QApplication::exec();
}
