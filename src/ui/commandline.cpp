// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commandline.h"

#include "zelvo_version.h"

#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

#include "ui/mainwindow.h"

namespace zelvo::ui {

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zelvo Cube Simulator: a cube puzzle with six faces of 2x2 stickers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A game (.ZEL move data) to replay, or a colour style file (its first character \"z\"), "
                       "opened as \"Open Zelvo Data\" or \"Open Zelvo Style\" would open it."),
        QStringLiteral("[file]"));

    const bool parsed = parser.parse(arguments);
    CommandLine line;
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.text = QStringLiteral("ZelvoCube " ZELVO_VERSION "\n");
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        line.action = CommandLine::Action::Fail;
        line.text = (parsed ? QStringLiteral("Only one file can be opened.") : parser.errorText()) +
                    QStringLiteral("\nTry --help.\n");
        return line;
    }
    if (!files.isEmpty()) line.file = files.front();
    return line;
}

int printCommandLineAnswer(const CommandLine& line) {
    const QByteArray text = line.text.toLocal8Bit();
    const bool failed = line.action == CommandLine::Action::Fail;
    std::FILE* out = failed ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), out);
    std::fflush(out);
    return failed ? 1 : 0;
}

void openOnStart(MainWindow& window, const CommandLine& line) {
    if (!line.file) return;
    const QString file = *line.file;
    QTimer::singleShot(0, &window, [&window, file] { window.openFile(file); });
}

}  // namespace zelvo::ui
