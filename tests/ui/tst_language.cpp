// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language, chosen by the locale (run by CTest under German,
// English and C locales, see CMakeLists.txt; ZELVO_EXPECT_LANGUAGE says
// which texts to expect): the menus, a message box, plurals, the captions,
// the texts only a screen reader or a dialog shows, and the command line's
// answers; a German caption fits its control's written rectangle.
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <random>

#include "ui/allsolutionsdialog.h"
#include "ui/coachpanel.h"
#include "ui/commandsummary.h"
#include "ui/geometry.h"
#include "ui/openfile.h"
#include "windowfixture.h"

namespace {

// Drives a live window through the fixture's click and trigger helpers and compares the text that
// comes back with an English or German literal, german() picking which of the two counts.
// Table-driven tests carry both languages in each row, so one table serves both runs. Messages and
// questions raised by the window are read from the fixture's prompts object, while the toolkit's
// own dialogs are opened for real and read from a timer by readModalDialog(). texts() hands its
// row tag to textOf(), which brings the window into the needed state first. The command line test
// starts the built program as a separate process instead.
bool german() { return qEnvironmentVariable("ZELVO_EXPECT_LANGUAGE") == QLatin1String("de"); }

// Runs `open` (which shows a modal dialog and returns once it closes) and
// gives what `read` made of the dialog before it was cancelled.
QString readModalDialog(const std::function<void()>& open, const std::function<QString(QWidget*)>& read) {
    // Stays the result if `open` returns without a visible modal dialog, so the comparison fails
    // with a readable text.
    QString seen = QStringLiteral("(no dialog)");
    QTimer poll;
    poll.setInterval(10);
    // The timer fires inside the dialog's own event loop, while `open` is still blocked. Capturing
    // by reference is sound for that reason: the locals outlive each tick.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // An early tick may come before the dialog is up. It does nothing, and the next one tries
        // again 10 ms later.
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before `read`, so that events handled during reading cannot start a second read
        // of the same dialog.
        poll.stop();
        seen = read(dialog);
        // Ends the dialog's event loop. Without it `open` would not return and the test would
        // hang.
        dialog->reject();
    });
    poll.start();
    open();
    return seen;
}

// A dialog's button texts, sorted.
QString buttonTexts(QWidget* dialog) {
    // The order of buttons in a box depends on the platform's style; sorting makes "Cancel/OK"
    // come out the same everywhere. The dialog must contain a QDialogButtonBox, as the lookup is
    // not checked.
    QStringList texts;
    for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons()) texts << b->text();
    texts.sort();
    return texts.join(QLatin1Char('/'));
}

}  // namespace

// QObject has to be the first base for moc. Qt Test runs the private slots as tests and pairs each
// with the slot of the same name ending in _data; textOf() and challenge() are plain methods, so
// they are not run by themselves.
class TestLanguage : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so every row begins with a
    // new window and nothing left over from the row before.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void menus();
    void messageBox();
    void plural();
    void coach();
    void captions_data();
    void captions();
    void texts_data();
    void texts();
    void commandLine_data();
    void commandLine();

private:
    // What the window says for the row `what` of texts().
    QString textOf(const QString& what);
    void challenge(int distance);
};

void TestLanguage::menus() {
    QStringList titles;
    for (QAction* m : w->menuBar()->actions()) titles << m->text();
    const QStringList want = german() ? QStringList{"&Datei", "&Bearbeiten", "&Lösen", "&Hilfe"}
                                      : QStringList{"&File", "&Edit", "&Solve", "&Help"};
    QCOMPARE(titles, want);
    QCOMPARE(find<QAction>("mnuOpenZelvodata")->text(),
             QString::fromUtf8(german() ? "Zelvo-Daten ö&ffnen" : "&Open Zelvo Data"));
    QCOMPARE(find<QAction>("mnuHowToPlay")->text(), QString::fromUtf8(german() ? "&Spielanleitung" : "&How to play"));
    // Each menu's letters differ.
    for (QAction* m : w->menuBar()->actions()) {
        // Starts empty for each menu: the same letter may appear in two menus, but not twice in
        // one.
        QStringList letters;
        for (QAction* a : m->menu()->actions()) {
            // The mnemonic is the character after the first ampersand, compared in lower case.
            // "Zelvo-Daten ö&ffnen" gives "f", so another entry with "&F" would fail. Entries
            // without an ampersand, such as separators, are skipped.
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (amp < 0) continue;
            const QString letter = a->text().mid(amp + 1, 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
            letters << letter;
        }
    }
    QCOMPARE(find<QTabWidget>("PageControl1")->tabText(1), QString::fromUtf8(german() ? "Farben" : "Colors"));
}

void TestLanguage::messageBox() {
    clickCell(0, 0);
    click("lbshleft");
    // Comparing the whole list also proves that exactly one message was shown.
    QCOMPARE(prompts->messages, QStringList{QString::fromUtf8(german() ? "Sie müssen Zeile 3 oder 4 wählen"
                                                                        : "you must select rows 3 or 4 only")});
}

void TestLanguage::plural() {
    // One shift is one move from solved, so the first solution has 1 move. It is not undone: the
    // shift up is added to it, and the second solution has 2. Both messages stay in the list in
    // that order.
    trigger("actShiftLeft");
    trigger("mnuShowSolution");
    trigger("actShiftUp");
    trigger("mnuShowSolution");
    QCOMPARE(prompts->messages.size(), 2);
    QVERIFY2(prompts->messages[0].endsWith(QString::fromUtf8(german() ? " (1 Zug)" : " (1 move)")), qPrintable(prompts->messages[0]));
    QVERIFY2(prompts->messages[1].endsWith(QString::fromUtf8(german() ? " (2 Züge)" : " (2 moves)")), qPrintable(prompts->messages[1]));
    // The moves themselves are never translated.
    QVERIFY2(prompts->messages[0].contains(QLatin1String("RT")), qPrintable(prompts->messages[0]));
}

void TestLanguage::coach() {
    trigger("actShiftLeft");
    const QStringList lines = find<zelvo::ui::CoachPanel>("CoachPanel")->lines();
    // Checked first so that a short list fails here and not as a puzzling mismatch below.
    QVERIFY(lines.size() >= 4);
    // The one shift leads away from the solved start: the distance goes from 0 to 1, which is why
    // the last move counts as farther and the shortest solution of the game is 0.
    const QStringList want = german()
        ? QStringList{"Abstand: 1", "Züge: 1", "Kürzeste: 0", "Letzter Zug: weiter weg"}
        : QStringList{"Distance: 1", "Moves: 1", "Shortest: 0", "Last move: farther"};
    QCOMPARE(lines.mid(0, 4), want);
}

void TestLanguage::captions_data() {
    using namespace zelvo::ui::geometry;
    // Column types must match the QFETCH types in captions() exactly. Qt Test turns the plain
    // literals streamed into a row into QString, decoding them as UTF-8.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("btnundo") << "btnundo" << kUndoButton << "Undo last" << "Zurück";
    QTest::newRow("btnclr") << "btnclr" << kClearButton << "clear" << "Leer";
    QTest::newRow("btnundoall") << "btnundoall" << kUndoAllButton << "Undo all" << "Anfang";
    QTest::newRow("Label1") << "Label1" << kScramblerLabel << "Randm(type)" << "Mischen";
    QTest::newRow("lbshdn") << "lbshdn" << kShiftDown << "Shift Dn" << "Runter";
    QTest::newRow("lbshrt") << "lbshrt" << kShiftRight << "Shift Rt" << "Rechts";
    QTest::newRow("lbshup") << "lbshup" << kShiftUp << "Shift Up" << "Hoch";
    QTest::newRow("lbshleft") << "lbshleft" << kShiftLeft << "Shift Lt" << "Links";
    // The line break belongs to the expected text, and captions() measures the two lines
    // separately.
    QTest::newRow("Label4") << "Label4" << kShiftHint << "Click on shift\ndirection" << "Richtung\nanklicken";
    QTest::newRow("btnresetcolors") << "btnresetcolors" << kResetColoursButton << "Reset colors" << "Standard";
}

void TestLanguage::captions() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, english);
    QFETCH(QString, deutsch);
    QWidget* control = find(name.toLatin1().constData());
    // Read through the property system because the rows mix buttons and labels, which share no
    // base class with a text() method.
    const QString text = control->property("text").toString();
    QCOMPARE(text, german() ? deutsch : english);
    // English stays as written, whatever its font makes of it. Every German
    // line lies within the written rectangle; a button keeps 2 pixels of
    // its frame on each side.
    if (!german()) return;
    const bool button = qobject_cast<QPushButton*>(control) != nullptr;
    const QFontMetrics metrics(control->font());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const int width = metrics.horizontalAdvance(line);
        QVERIFY2(width <= rect.width() - (button ? 4 : 0),
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels wide, its control %3").arg(line).arg(width).arg(rect.width())));
    }
    // Whole lines that fit the height: 30 pixels at a font height of 14 give 2, enough for a
    // caption with one line break. The lower bound of 1 lets a single line pass in a rectangle
    // lower than the font's height.
    QVERIFY(text.count(QLatin1Char('\n')) + 1 <= std::max(1, rect.height() / metrics.height()));
}

// Starts a random cube at the given distance, the same one on each run: the seed is fixed and the
// C++ standard defines the engine's output.
void TestLanguage::challenge(int distance) {
    std::mt19937 engine(20261215u);
    std::vector<bool> bits(200000);
    // Takes the top bit of each 32-bit number. The elements of vector<bool> are temporary proxies,
    // which `auto&` could not bind to; `auto&&` can.
    for (auto&& b : bits) b = (engine() >> 31) != 0;
    random->script(bits);
    // The answer has to be queued before the trigger, since the command asks for the number while
    // it runs.
    prompts->numberAnswers << distance;
    trigger("mnuRandomDistance");
}

// Texts that no caption shows: what a screen reader hears, the dialogs'
// texts, plurals at 1 and 2, the refusals of a drop. A row's parts are
// joined by " | ".
void TestLanguage::texts_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("log header") << "Entry | Index | Direction" << "Eintrag | Index | Richtung";
    QTest::newRow("colour swatch") << "Face 1 colour: yellow" << "Farbe der Seite 1: gelb";
    QTest::newRow("legend swatch") << "Legend, face 2: red" << "Legende, Seite 2: rot";
    // The bracketed range is not part of the label, as the next row shows; it comes with the
    // recorded question.
    QTest::newRow("number question") << "Moves from the start (1 to 18): [1..18]"
                                     << "Züge vom Start (1 bis 18): [1..18]";
    // The real dialogs: our texts, and Qt's own from its translation.
    QTest::newRow("number dialog") << "Zelvo Cube Simulator | Moves from the start (1 to 18): | Cancel/OK"
                                   << "Zelvo Cube Simulator | Züge vom Start (1 bis 18): | Abbrechen/OK";
    QTest::newRow("colour dialog") << "Select Color | Cancel/OK" << "Farbauswahl | Abbrechen/OK";
    QTest::newRow("file dialog") << "Zelvo files (*.ZEL)" << "Zelvo-Dateien (*.ZEL)";
    QTest::newRow("cells, 1") << "Scramble 1. 1 cell changed." << "Mischen 1. 1 Feld geändert.";
    QTest::newRow("cells, 2") << "Scramble 1. 2 cells changed." << "Mischen 1. 2 Felder geändert.";
    QTest::newRow("entries, 2") << "Undo all: 2 entries undone." << "Anfang: 2 Einträge zurückgenommen.";
    QTest::newRow("solutions, 1 move") << "1 shortest solution of 1 move | 3 RT (1 move)"
                                       << "1 kürzeste Lösung mit 1 Zug | 3 RT (1 Zug)";
    // German needs two plural forms here, "Zügen" after "mit" and "Züge" in the brackets, so one
    // shared translation for the count of moves would get one of them wrong.
    QTest::newRow("solutions, 2 moves") << "2 shortest solutions of 2 moves | 3 RT, 4 RT (2 moves)"
                                        << "2 kürzeste Lösungen mit 2 Zügen | 3 RT, 4 RT (2 Züge)";
    QTest::newRow("solutions, solved") << "The cube is already solved" << "Der Würfel ist schon gelöst";
    QTest::newRow("coach solved, 1 move") << "Solved in 1 move (shortest 1) | Solved in 1 move, shortest 1."
                                          << "Gelöst in 1 Zug (kürzeste 1) | Gelöst in 1 Zug, kürzeste 1.";
    QTest::newRow("coach solved, 2 moves") << "Solved in 2 moves (shortest 2) | Solved in 2 moves, shortest 2."
                                           << "Gelöst in 2 Zügen (kürzeste 2) | Gelöst in 2 Zügen, kürzeste 2.";
    // F takes the place of the temporary path, which differs on each run; textOf() puts it in.
    QTest::newRow("drop, folder") << "\"F\" is a folder. Only .ZEL files can be opened."
                                  << "„F“ ist ein Ordner. Nur .ZEL-Dateien können geöffnet werden.";
    QTest::newRow("drop, not .ZEL") << "\"F\" is not a .ZEL file. Only .ZEL files can be opened."
                                    << "„F“ ist keine .ZEL-Datei. Nur .ZEL-Dateien können geöffnet werden.";
    QTest::newRow("drop, two files") << "Drop one file at a time: 2 files were dropped."
                                     << "Bitte nur eine Datei ablegen: 2 Dateien wurden abgelegt.";
}

// Chooses its steps by the row's tag, so a tag in texts_data() and its branch here must be changed
// together. A tag without a branch falls through to a text that no row expects.
QString TestLanguage::textOf(const QString& what) {
    using zelvo::ui::CommandSummary;
    const QString sep = QStringLiteral(" | ");
    if (what == QLatin1String("log header")) {
        // The column headers as a screen reader finds them in the table.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(logView());
        QStringList names;
        // The table's accessible children include header cells and data cells alike; the role
        // picks out the column headers, in child order.
        for (int i = 0; i < table->childCount(); ++i)
            if (QAccessibleInterface* cell = table->child(i); cell->role() == QAccessible::ColumnHeader)
                names << cell->text(QAccessible::Name);
        return names.join(sep);
    }
    if (what == QLatin1String("colour swatch"))
        return QAccessible::queryAccessibleInterface(find("shyellow1"))->text(QAccessible::Name);
    if (what == QLatin1String("legend swatch"))
        return QAccessible::queryAccessibleInterface(find("Shape5"))->text(QAccessible::Name);
    if (what == QLatin1String("number question")) {
        trigger("mnuRandomDistance");
        // value(0) gives an empty string if no question was asked, so the row fails in the
        // comparison and not on an index out of range.
        return prompts->numberQuestions.value(0);
    }
    // The prompts that open actual dialogs, unlike the fixture's recording ones. These calls block
    // until the dialog closes and therefore need readModalDialog().
    zelvo::ui::QtPrompts real;
    // Looked up in MainWindow's translation context; tr() called on this test class would not find
    // the window's text.
    const QString label = MainWindow::tr("Moves from the start (1 to %1):").arg(18);
    if (what == QLatin1String("number dialog"))
        return readModalDialog([&] { real.askNumber(w, label, 1, 18); }, [&](QWidget* d) {
            return d->windowTitle() + sep + static_cast<QInputDialog*>(d)->labelText() + sep + buttonTexts(d);
        });
    if (what == QLatin1String("colour dialog"))
        return readModalDialog([&] { real.chooseColor(w, Qt::red); },
                               [&](QWidget* d) { return d->windowTitle() + sep + buttonTexts(d); });
    if (what == QLatin1String("file dialog"))
        return readModalDialog([&] { real.openFileName(w); },
                               [&](QWidget* d) { return static_cast<QFileDialog*>(d)->nameFilters().join(sep); });
    // Sets just the count of changed cells, so that the sentence composed from it depends on the
    // number alone.
    const auto cells = [](int n) {
        zelvo::ui::CommandChanges changes;
        changes.cellsChanged = n;
        return changes;
    };
    if (what == QLatin1String("cells, 1"))
        return CommandSummary::compose(MainWindow::tr("Scramble %1").arg(1), CommandSummary::Kind::Other, cells(1));
    if (what == QLatin1String("cells, 2"))
        return CommandSummary::compose(MainWindow::tr("Scramble %1").arg(1), CommandSummary::Kind::Other, cells(2));
    if (what == QLatin1String("entries, 2")) {
        zelvo::ui::CommandChanges changes;
        // The count in the sentence comes from the length of this list: two entries give "2
        // entries undone".
        changes.entriesRemoved = QStringList{"3 LT", "3 RT"};
        return CommandSummary::compose(MainWindow::tr("Undo all"), CommandSummary::Kind::Undo, changes);
    }
    // Three states come from one path. "1 move" shifts row 3 left, solved by 3 RT. "2 moves" also
    // shifts row 4; the two shifts do not affect each other, so they can be undone in either
    // order, which makes 2 solutions. "solved" shifts nothing, the list stays empty and the
    // summary stands alone.
    if (what.startsWith(QLatin1String("solutions, "))) {
        clickCell(2, 2);
        if (what != QLatin1String("solutions, solved")) click("lbshleft");
        clickCell(2, 3);
        if (what == QLatin1String("solutions, 2 moves")) click("lbshleft");
        // The dialog is built but not shown, so its texts can be read directly without a modal
        // loop.
        zelvo::ui::AllSolutionsDialog dialog(w->session().net());
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lstSolutions"));
        return list->count() == 0 ? dialog.summary() : dialog.summary() + sep + list->item(0)->text();
    }
    if (what.startsWith(QLatin1String("coach solved, "))) {
        // "2 moves" does not contain "1 move", so the test tells the two rows apart.
        challenge(what.contains(QLatin1String("1 move")) ? 1 : 2);
        trigger("mnuSolveCube");
        const QString line = find<zelvo::ui::CoachPanel>("CoachPanel")->lines().value(4);
        // The coach's fifth line ends in the elapsed time, which varies. The pattern cuts a tail
        // such as " in 0:01.2"; the earlier " in 1 move" has no colon and stays. The word "in" is
        // the same in German, so one pattern serves both languages.
        return line.section(QRegularExpression(QStringLiteral(" in \\d+:\\d\\d\\.\\d$")), 0, 0) + sep +
               zelvo::ui::CoachPanel::spokenSummary(w->session().game());
    }
    if (what.startsWith(QLatin1String("drop, "))) {
        const QTemporaryDir dir;
        QMimeData data;
        // Just the folder exists on disk. a.txt and b.ZEL are names only, which is enough for
        // these refusals.
        const QString folder = dir.path();
        const QString text = dir.filePath(QStringLiteral("a.txt"));
        if (what == QLatin1String("drop, folder")) data.setUrls({QUrl::fromLocalFile(folder)});
        if (what == QLatin1String("drop, not .ZEL")) data.setUrls({QUrl::fromLocalFile(text)});
        if (what == QLatin1String("drop, two files"))
            data.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(dir.filePath(QStringLiteral("b.ZEL")))});
        // The longer path must be replaced first. The folder is the beginning of the file's path,
        // so replacing it first would leave "F/a.txt" and the file's own replacement would no
        // longer match.
        return zelvo::ui::droppedZelvoFile(&data)
            .refusal.replace(text, QStringLiteral("F"))
            .replace(folder, QStringLiteral("F"));
    }
    return QStringLiteral("(no such row)");
}

void TestLanguage::texts() {
    QFETCH(QString, english);
    QFETCH(QString, deutsch);
    // The tag is the row's name from texts_data().
    QCOMPARE(textOf(QString::fromLatin1(QTest::currentDataTag())), german() ? deutsch : english);
}

// The program's answers on the command line, read before any window
// system: help, an unknown option, two files, a value where none is taken.
// English stays exactly as it was (the man page repeats the help).
void TestLanguage::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");  // 0: on standard output, 1: on standard error
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("deutsch");
    // Neighbouring literals join into one string, so the comparison covers every space and line
    // break of the help.
    QTest::newRow("help") << QStringList{"--help"} << 0
        << "Usage: zelvocube [options] [file]\n"
           "Zelvo Cube Simulator: a cube puzzle with six faces of 2x2 stickers.\n"
           "\n"
           "Options:\n"
           "  -h, --help     Displays help on commandline options.\n"
           "  --help-all     Displays help including Qt specific options.\n"
           "  -v, --version  Displays version information.\n"
           "\n"
           "Arguments:\n"
           "  file           A game (.ZEL move data) to replay, or a colour style file (its\n"
           "                 first character \"z\"), opened as \"Open Zelvo Data\" or \"Open\n"
           "                 Zelvo Style\" would open it.\n"
        << "Aufruf: zelvocube [Optionen] [Datei]\n"
           "Zelvo Cube Simulator: ein Würfelpuzzle mit sechs Seiten aus 2x2 Aufklebern.\n"
           "\n"
           "Optionen:\n"
           "  -h, --help     Zeigt Hilfe zu den Kommandozeilenoptionen an.\n"
           "  --help-all     Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.\n"
           "  -v, --version  Zeigt Versionsinformation an.\n"
           "\n"
           "Argumente:\n"
           "  Datei          Ein Spiel (.ZEL-Zugdaten) zum Nachspielen oder eine\n"
           "                 Farbstildatei (ihr erstes Zeichen „z“), geöffnet wie mit\n"
           "                 „Zelvo-Daten öffnen“ oder „Zelvo-Stil öffnen“.\n";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "Unknown option 'bogus'.\nTry --help.\n"
                                    << "Unbekannte Option 'bogus'.\nSiehe --help.\n";
    QTest::newRow("two files") << QStringList{"a.ZEL", "b.ZEL"} << 1 << "Only one file can be opened.\nTry --help.\n"
                               << "Es kann nur eine Datei geöffnet werden.\nSiehe --help.\n";
    QTest::newRow("value given") << QStringList{"--version=2"} << 1
                                 << "Unexpected value after '--version'.\nTry --help.\n"
                                 << "Wert unerwartet nach '--version'.\nSiehe --help.\n";
    // Built from this test's own application version, so no number has to be kept up to date here.
    // The line is the same in both languages.
    const QString version = "ZelvoCube " + QCoreApplication::applicationVersion() + "\n";
    QTest::newRow("version") << QStringList{"--version"} << 0 << version << version;
}

void TestLanguage::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, english);
    QFETCH(QString, deutsch);
    const QString program = qEnvironmentVariable("ZELVO_PROGRAM");
    // Fails with a clear message when the variable is unset or wrong, before a process is started.
    QVERIFY2(QFileInfo(program).isExecutable(), "ZELVO_PROGRAM names the program");
    // The locale as this test has it, and no window system at all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these gone the program cannot reach a display or a platform chosen for the tests, so an
    // answer shows that it was given without one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(program, arguments);
    // False after 30 seconds, and also when the program could not be started.
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), status);
    const QByteArray shown = status == 0 ? run.readAllStandardOutput() : run.readAllStandardError();
    // The other stream must be empty: a stray warning beside the help, or an error repeated on
    // standard output, fails the row.
    QCOMPARE(status == 0 ? run.readAllStandardError() : run.readAllStandardOutput(), QByteArray());
    // The usage line may name the program by the path it was started with; that path is shortened
    // to the name the table uses.
    QCOMPARE(QString::fromUtf8(shown).replace(program, QStringLiteral("zelvocube")), german() ? deutsch : english);
}

// The moc output is included after this because the class with Q_OBJECT is defined in a source
// file and not in a header.
ZELVO_WINDOW_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
