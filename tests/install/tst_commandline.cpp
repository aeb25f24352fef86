// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program reads it before any window system is
// loaded: the options Qt takes for itself set aside, then the program's own
// parse, which must already know every error.
#include <QCoreApplication>
#include <QTest>

#include "ui/commandline.h"

namespace {

using zelvo::ui::CommandLine;
using Action = CommandLine::Action;

// Stands in for argv[0]. Both tests put it in front of a row's arguments, and the first test
// expects it to come out of the filter unchanged.
const QString kProgram = QStringLiteral("zelvocube");

}  // namespace

// Qt Test finds the private slots through the meta-object, runs each `_data` slot first, then its
// partner once per row. The pairing goes by name, so renaming one slot means renaming the other.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void windowSystemOptionsSetAside_data();
    void windowSystemOptionsSetAside();
    void answeredBeforeTheWindowSystem_data();
    void answeredBeforeTheWindowSystem();
};

void TestCommandLine::windowSystemOptionsSetAside_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<QStringList>("left");

    QTest::newRow("nothing") << QStringList{} << QStringList{};
    // The option and the argument after it go together: three arguments in, one left.
    QTest::newRow("platform and its value") << QStringList{"-platform", "offscreen", "game.ZEL"}
                                            << QStringList{"game.ZEL"};
    QTest::newRow("two dashes") << QStringList{"--platform", "offscreen", "--bogus"} << QStringList{"--bogus"};
    // With "=" the value is part of the same argument, so two arguments are two complete options.
    QTest::newRow("style, value after =") << QStringList{"-style=fusion", "--stylesheet=a.qss"} << QStringList{};
    QTest::newRow("style, value apart") << QStringList{"--style", "fusion", "a.ZEL"} << QStringList{"a.ZEL"};
    QTest::newRow("flags") << QStringList{"-reverse", "-widgetcount", "--testability", "-nograb", "-dograb"}
                           << QStringList{};
    // Seven options, each followed by its value. A value that was not taken along, such as "33",
    // would show up in the result.
    QTest::newRow("X11 options") << QStringList{"-display", ":0", "-geometry", "10x10", "-title", "t", "-icon",
                                                "i", "-name", "n", "-visual", "33", "-session", "s"}
                                 << QStringList{};
    QTest::newRow("window options") << QStringList{"-qwindowgeometry", "1x1", "-qwindowtitle", "t",
                                                   "-qwindowicon", "i", "-platformtheme", "x",
                                                   "-platformpluginpath", "/p", "-plugin", "p",
                                                   "-qmljsdebugger=port:1"}
                                    << QStringList{};
    // As Qt does: the next argument is the value, whatever it looks like.
    QTest::newRow("value that looks like an option") << QStringList{"-qwindowtitle", "--help", "-x"}
                                                     << QStringList{"-x"};
    // With nothing after it, the option stays in the list, so the program's own parse still gets
    // to see it.
    QTest::newRow("value missing: reported") << QStringList{"a.ZEL", "-platform"}
                                             << QStringList{"a.ZEL", "-platform"};
    // Unlike -style, these two names are matched only without "=", so both arguments pass through
    // whole.
    QTest::newRow("= where Qt takes none") << QStringList{"-platform=offscreen", "-title=t"}
                                           << QStringList{"-platform=offscreen", "-title=t"};
    // "-styles" begins with "-style" but is kept: a name has to match in full.
    QTest::newRow("not Qt's") << QStringList{"--bogus", "-x", "-styles", "-v", "x.ZEL"}
                              << QStringList{"--bogus", "-x", "-styles", "-v", "x.ZEL"};
    // Only the first -reverse goes. The "--" itself is kept, because the later parse needs it to
    // take what follows as file names.
    QTest::newRow("after --: files") << QStringList{"-reverse", "--", "-style", "fusion", "-reverse"}
                                     << QStringList{"--", "-style", "fusion", "-reverse"};
}

void TestCommandLine::windowSystemOptionsSetAside() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, left);
    QCOMPARE(zelvo::ui::withoutWindowSystemOptions(QStringList{kProgram} + arguments), QStringList{kProgram} + left);
}

// Here the expected values describe the parse of what the filter leaves over.
void TestCommandLine::answeredBeforeTheWindowSystem_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");     // null: none
    QTest::addColumn<QString>("textHas");  // part of the text to print

    QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Fail << QString()
                                    << "Unknown option 'bogus'.\nTry --help.\n";
    // Read letter by letter, "-reverse" held an -r... -v: the version.
    QTest::newRow("Qt's flag, then an error") << QStringList{"-reverse", "--bogus"} << Action::Fail << QString()
                                              << "Unknown option 'bogus'.";
    // Were only -visual removed, "33" would stay ahead of a.ZEL as a plain argument.
    QTest::newRow("Qt's option with a file") << QStringList{"-visual", "33", "a.ZEL"} << Action::Run << "a.ZEL"
                                             << QString();
    QTest::newRow("Qt's options, then help") << QStringList{"-platform", "xcb", "-style", "x", "-h"}
                                             << Action::ShowHelp << QString() << "Open Zelvo Data";
    QTest::newRow("--version with a value") << QStringList{"--version=2"} << Action::Fail << QString()
                                            << "Unexpected value after '--version'.\nTry --help.\n";
    // The error wins over the file: the action is Fail and no file is reported.
    QTest::newRow("--help with a value") << QStringList{"--help=all", "a.ZEL"} << Action::Fail << QString()
                                         << "Unexpected value after '--help'.";
    QTest::newRow("--help-all with a value") << QStringList{"--help-all=1"} << Action::Fail << QString()
                                             << "Unexpected value after '--help-all'.";
    // The same "--version=2" that fails above is a file name once it follows "--".
    QTest::newRow("a file after --") << QStringList{"--", "--version=2"} << Action::Run << "--version=2"
                                     << QString();
}

void TestCommandLine::answeredBeforeTheWindowSystem() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, file);
    QFETCH(QString, textHas);
    // Filter first, then parse: in the other order the parse would meet Qt's options and report
    // them as unknown or read them as letters.
    const CommandLine line =
        zelvo::ui::parseCommandLine(zelvo::ui::withoutWindowSystemOptions(QStringList{kProgram} + arguments));
    // QCOMPARE leaves the function when it fails, so file and text are compared only once the
    // action is right.
    QCOMPARE(line.action, action);
    // A null QString becomes nullopt, which keeps "no file" distinct from a file with an empty
    // name.
    QCOMPARE(line.file, file.isNull() ? std::nullopt : std::optional<QString>(file));
    // Every string contains the empty one, so rows with a null textHas put no condition on the
    // text. On failure the whole text is printed.
    QVERIFY2(line.text.contains(textHas), qPrintable(line.text));
}

// Creates a QCoreApplication instead of a QApplication, so the test loads no platform plugin and
// runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
