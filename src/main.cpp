// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zelvocube: the program's main block.
#include <QApplication>
#include <QCoreApplication>

#include "ui/appsetup.h"
#include "ui/commandline.h"
#include "ui/mainwindow.h"
#include "ui/openfile.h"
#include "ui/prompts.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
    using zelvo::ui::CommandLine;
    {
        // Help, version and any error in the options answer before a window
        // system is needed: the options Qt takes for itself are set aside.
        // They are said in the user's language.
        QCoreApplication probe(argc, argv);
        zelvo::ui::setupApplicationNames();
        zelvo::ui::installTranslations(probe);
        const CommandLine early =
            zelvo::ui::parseCommandLine(zelvo::ui::withoutWindowSystemOptions(QCoreApplication::arguments()));
        if (early.action != CommandLine::Action::Run) return zelvo::ui::printCommandLineAnswer(early);
    }
    QApplication app(argc, argv);
    zelvo::ui::setupApplication(app);
    // Read again without the options the window system took (those of its
    // platform only: under another platform than X11, "-display" is an error).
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
