// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commandline.h"

#include "zelvo_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "ui/mainwindow.h"

namespace zelvo::ui {

namespace {

// The options QGuiApplication, QApplication and the X11 (xcb) platform take
// for themselves, each also with two dashes: with their value as the next
// argument, with it after "=", or alone.
constexpr std::array<std::string_view, 16> kWindowOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title", "icon", "name", "visual"};
// Names that may carry their value after "=". "style" and "stylesheet" stand in both lists because
// either form can be used; "qmljsdebugger" stands only here, so "-qmljsdebugger x" stays on the
// line.
constexpr std::array<std::string_view, 3> kWindowOptionsWithJoinedValue = {"style", "stylesheet", "qmljsdebugger"};
constexpr std::array<std::string_view, 5> kWindowFlags = {"reverse", "widgetcount", "testability", "nograb",
                                                          "dograb"};

// The size is deduced, so one search serves the three lists of different lengths. The match is
// exact and case-sensitive: "Style" is not "style".
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, const QString& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](std::string_view listedName) { return name == QLatin1String(listedName); });
}

// "-style", "--style" -> "style"; anything else -> empty.
QString dashedName(const QString& argument) {
    if (!argument.startsWith(QLatin1Char('-'))) return {};
    // At most two dashes go. "---style" becomes "-style", which no list holds, and a lone "-"
    // becomes empty, so both stay among the arguments.
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

}  // namespace

// One pass copies whatever is not recognised: {"zelvo", "-style", "fusion", "--help"} becomes
// {"zelvo", "--help"}.
QStringList withoutWindowSystemOptions(const QStringList& arguments) {
    if (arguments.isEmpty()) return {};
    // The program's name is kept unread, because QCommandLineParser skips the first argument as
    // the name.
    QStringList left{arguments.front()};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) {  // the rest are files
            // mid(i) begins with the "--" itself, so the parser later sees it too and takes what
            // follows as files.
            left += arguments.mid(i);
            break;
        }
        const QString name = dashedName(argument);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        // For "style=fusion" equals is 5 and left(5) is "style". A name not listed for this form,
        // as in "-platform=xcb", falls through and is kept.
        if (equals > 0 && listed(kWindowOptionsWithJoinedValue, name.left(equals))) continue;  // -style=fusion
        if (listed(kWindowFlags, name)) continue;
        // The value is skipped without being read, so one that starts with a dash is not taken for
        // an option.
        if (listed(kWindowOptionsWithValue, name) && i + 1 < arguments.size()) {
            ++i;  // and its value
            continue;
        }
        left += argument;
    }
    return left;
}

// The order of the checks sets what wins: a value given to help or version, then help, then
// version, then parse errors and the file count. Help is tested before `parsed`, so "--help
// --bogus" still shows the help.
CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "zelvo::ui::CommandLine", "Zelvo Cube Simulator: a cube puzzle with six faces of 2x2 stickers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("zelvo::ui::CommandLine", "file"),
        QCoreApplication::translate("zelvo::ui::CommandLine",
                                    "A game (.ZEL move data) to replay, or a colour style file (its first character "
                                    "\"z\"), opened as \"Open Zelvo Data\" or \"Open Zelvo Style\" would open it."),
        QCoreApplication::translate("zelvo::ui::CommandLine", "[file]"));
    const QString tryHelp = QLatin1Char('\n') + QCoreApplication::translate("zelvo::ui::CommandLine", "Try --help.") +
                            QLatin1Char('\n');

    // parse() only reports failure, where process() would print and end the program itself; the
    // caller gets the answer as a CommandLine instead.
    const bool parsed = parser.parse(arguments);
    CommandLine line;
    // "--version=2": Qt reports the value, yet still counts the option as set.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    // The search stops at "--", or at the end when indexOf() gave -1, so a file named "--help=x"
    // after "--" is not refused.
    const bool answerGivenAValue =
        std::any_of(arguments.begin(), end < 0 ? arguments.end() : arguments.begin() + end, [](const QString& a) {
            return a.startsWith(QLatin1String("--help=")) || a.startsWith(QLatin1String("--help-all=")) ||
                   a.startsWith(QLatin1String("--version="));
        });
    if (answerGivenAValue) {
        line.action = CommandLine::Action::Fail;
        line.text = parser.errorText() + tryHelp;
        return line;
    }
    // addHelpOption() returns only the --help option, so --help-all has to be asked for by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        // The newline is part of the text, since printCommandLineAnswer() adds none.
        line.text = QStringLiteral("ZelvoCube " ZELVO_VERSION "\n");
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        line.action = CommandLine::Action::Fail;
        // A parse error is reported ahead of too many files.
        line.text = (parsed ? QCoreApplication::translate("zelvo::ui::CommandLine", "Only one file can be opened.")
                            : parser.errorText()) +
                    tryHelp;
        return line;
    }
    if (!files.isEmpty()) line.file = files.front();
    return line;
}

// Only Fail selects standard error and status 1; the other actions give 0.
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
    // The zero timer fires once the event loop runs, after this function has returned, so the
    // lambda holds its own copy of the name. With the window as context, the call is dropped if
    // the window is destroyed first.
    QTimer::singleShot(0, &window, [&window, file] { window.openFile(file); });
}

}  // namespace zelvo::ui
