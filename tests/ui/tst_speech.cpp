// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window gives a screen reader to say: one summary per command,
// in its words, through the announcer; the names of the swatches, the log's
// rows and the shift commands. Orca itself hears them in tests/ui/orca; the
// events on a real accessibility bus are checked in tests/ui/a11y.
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QAction>
#include <QTest>

#include "ui/announcer.h"
#include "ui/commandsummary.h"
#include "ui/geometry.h"
#include "testfiles.h"
#include "windowfixture.h"

namespace {

using zelvo::GridCell;
using zelvo::ui::Announcer;
using zelvo::ui::CommandChanges;
using zelvo::ui::CommandSummary;
using Kind = zelvo::ui::CommandSummary::Kind;

// Drives the window with keys, clicks and menu actions, and checks the words a screen reader is
// given. Most tests take one path: a command runs, the event loop turns, the summary is composed
// with the coach's sentence behind it, and the announcer emits it and holds it as its text.
// Nothing is spoken before the event loop runs, so the tests wait with QTRY macros, and let one
// command be heard before the next unless they want the two joined. The tests of swatches, log
// rows and shift labels read accessible names and descriptions directly instead.
CommandChanges changes(int cells, QStringList added = {}, QStringList removed = {}) {
    CommandChanges c;
    c.cellsChanged = cells;
    c.entriesAdded = std::move(added);
    c.entriesRemoved = std::move(removed);
    return c;
}

// The commands a user runs in oneSummaryPerCommand, each after its set-up.
enum class Command {
    ShiftLeftKey,
    ShiftDownKey,
    ShiftLeftLabel,
    // Sends the same key as ShiftLeftKey; the 49 shifts its data row asks for beforehand are what
    // fill the log.
    ShiftWithFullLog,
    UndoLast,
    UndoLastOnEmptyLog,
    UndoAll,
    Redo,
    Clear,
    ResetCube,
    ScrambleDigit,
    Hint,
    SolveCube,
    RandomPositionAtDistance,
};

}  // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta-type system. The macro has to stand
// at global scope, so it comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(CommandChanges)
Q_DECLARE_METATYPE(Kind)

class TestSpeech : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the log or the position another one left.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void composedWords_data();
    void composedWords();
    void oneSummaryPerCommand_data();
    void oneSummaryPerCommand();
    void sameCommandTwiceHeardTwice();
    void commandsBeforeTheEventLoopSpeakOfTheirOwnState();
    void openSaysWhatTheFileChanged();
    void refusedShiftLeavesItToTheMessage();
    void contributorsFollowTheSummary();
    void announcementIsANotificationInAStatusBar();
    void announcementGoesAfterItsHoldTime();
    void altLetterInTheScramblerOpensAMenu();
    void swatchesSayTheirColour();
    void logRowsSayTheirEntry();
    void shiftCommandsDescribedByTheirKeyOnly();

private:
    Announcer& announcer() { return w->announcer(); }
    void run(Command command);
    // Acts on the row of the current cell. From the start cell, column 3 and row 3 counted from 0,
    // it turns what the words and the log call row 4.
    void shiftLeft() { QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier); }
};

// The kind picks the wording for the same changes: one added entry is "redone" for Redo and
// "logged" for Other, while a Shift does not mention it, as its title already names the move.
void TestSpeech::composedWords_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<CommandChanges>("changes");
    QTest::addColumn<QString>("said");
    QTest::newRow("shift") << "Shift Lt, row 4" << Kind::Shift << changes(8, {"4 LT"})
                           << "Shift Lt, row 4. 8 cells changed.";
    // No entry is passed here. A Shift that changed cells but added no entry is what makes
    // compose() say the log is full.
    QTest::newRow("shift, log full") << "Shift Up, column 3" << Kind::Shift << changes(8)
                                     << "Shift Up, column 3. 8 cells changed. Not logged: the log is full.";
    QTest::newRow("undo one") << "Undo last" << Kind::Undo << changes(8, {}, {"4 LT"})
                              << "Undo last: 4 LT undone. 8 cells changed.";
    // A single entry is named by its text; from two on only their number is said.
    QTest::newRow("undo many") << "Undo all" << Kind::Undo << changes(20, {}, {"4 LT", "3 UP", "3 DN"})
                               << "Undo all: 3 entries undone. 20 cells changed.";
    QTest::newRow("redo one") << "Redo" << Kind::Redo << changes(8, {"3 DN"}) << "Redo: 3 DN redone. 8 cells changed.";
    // With 0 cells changed the sentence about cells is left out altogether, not said as "0 cells
    // changed".
    QTest::newRow("log only") << "Clear" << Kind::Other << changes(0, {}, {"4 LT", "3 UP"})
                              << "Clear: 2 entries removed.";
    // Removals come before additions, and each side chooses between text and number by itself: one
    // removed entry is named, the three added ones are counted.
    QTest::newRow("log replaced") << "Open Zelvo Data" << Kind::Other << changes(14, {"3 LT", "4 UP", "3 RT"}, {"4 DN"})
                                  << "Open Zelvo Data: 4 DN removed, 3 entries logged. 14 cells changed.";
    QTest::newRow("one entry logged") << "Hint" << Kind::Other << changes(8, {"4 RT"})
                                      << "Hint: 4 RT logged. 8 cells changed.";
    // Checks the singular "1 cell". Without entries to report, the title ends in a full stop and
    // not a colon.
    QTest::newRow("cells only") << "Undo last" << Kind::Undo << changes(1) << "Undo last. 1 cell changed.";
    QTest::newRow("nothing") << "Undo all" << Kind::Undo << changes(0) << "Undo all: nothing changed.";
}

// Calls compose() directly, with no command, event loop or coach involved, so the expected words
// carry no distance and are compared exactly.
void TestSpeech::composedWords() {
    QFETCH(QString, title);
    QFETCH(Kind, kind);
    QFETCH(CommandChanges, changes);
    QFETCH(QString, said);
    QCOMPARE(CommandSummary::compose(title, kind, changes), said);
}

// Each command goes in the way a user gives it: a key, a click or a menu item. The set-up that
// tells similar cases apart is done by oneSummaryPerCommand() before this is called.
void TestSpeech::run(Command command) {
    switch (command) {
        case Command::ShiftLeftKey: shiftLeft(); break;
        case Command::ShiftDownKey: QTest::keyClick(w, Qt::Key_Down, Qt::ControlModifier); break;
        case Command::ShiftLeftLabel: click("lbshleft"); break;
        case Command::ShiftWithFullLog: shiftLeft(); break;
        // Both cases press Ctrl+Z; whether there is anything to undo depends on the row's
        // shiftsBefore, 1 or 0.
        case Command::UndoLast:
        case Command::UndoLastOnEmptyLog: QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); break;
        case Command::UndoAll: click("btnundoall"); break;
        case Command::Redo: QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier); break;
        case Command::Clear: click("btnclr"); break;
        case Command::ResetCube: trigger("mnuResetcube"); break;
        case Command::ScrambleDigit: {
            auto* edit = find<QLineEdit>("edtrandom");
            edit->setFocus();
            // The field already holds a 0, so the typed 1 has to replace the selection; otherwise
            // the two digits would stand together. The scramble starts on the digit itself, with
            // no Enter sent.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_1);
            break;
        }
        case Command::Hint: trigger("mnuHint"); break;
        case Command::SolveCube: trigger("mnuSolveCube"); break;
        case Command::RandomPositionAtDistance:
            // The answer has to be queued before the menu item is triggered, because the prompt
            // asks for it while the command runs.
            prompts->numberAnswers << 1;
            trigger("mnuRandomDistance");
            break;
    }
}

// The patterns are anchored at both ends, so an extra sentence fails a row just as a missing one
// does. "Farther" and "closer" compare with the distance the set-up left.
void TestSpeech::oneSummaryPerCommand_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("shiftsBefore");  // Shift Lt on row 4 before the command
    QTest::addColumn<int>("undosBefore");
    QTest::addColumn<QString>("said");      // a regular expression
    // The coach (shown at start) adds its sentence where the game changed.
    QTest::newRow("Ctrl+Left") << Command::ShiftLeftKey << 0 << 0 << "^Shift Lt, row 4\\. 8 cells changed\\. Distance 1, farther\\.$";
    QTest::newRow("Ctrl+Down") << Command::ShiftDownKey << 0 << 0 << "^Shift Dn, column 4\\. 8 cells changed\\. Distance 1, farther\\.$";
    QTest::newRow("click on Shift Lt") << Command::ShiftLeftLabel << 0 << 0
                                       << "^Shift Lt, row 4\\. 8 cells changed\\. Distance 1, farther\\.$";
    // Four equal quarter turns cancel out, so 49 shifts leave the cube one move from solved. The
    // 50th is still made, though not logged, and gives distance 2.
    QTest::newRow("shift, log full") << Command::ShiftWithFullLog << 49 << 0
                                     << "^Shift Lt, row 4\\. 8 cells changed\\. Not logged: the log is full\\. Distance 2, farther\\.$";
    QTest::newRow("undo last") << Command::UndoLast << 1 << 0 << "^Undo last: 4 LT undone\\. 8 cells changed\\. Distance 0, closer\\.$";
    QTest::newRow("undo last, empty log") << Command::UndoLastOnEmptyLog << 0 << 0 << "^Undo last: nothing changed\\.$";
    // Cells are compared before and after the whole command, not added up per move: undoing two
    // shifts of the same row reports 8 cells, not 16.
    QTest::newRow("undo all") << Command::UndoAll << 2 << 0 << "^Undo all: 2 entries undone\\. 8 cells changed\\. Distance 0, closer\\.$";
    // Needs one shift and one undo first, so that there is an entry to redo.
    QTest::newRow("redo") << Command::Redo << 1 << 1 << "^Redo: 4 LT redone\\. 8 cells changed\\. Distance 1, farther\\.$";
    // Clear empties the log and leaves the cube as it is, so neither a cell count nor a distance
    // follows.
    QTest::newRow("clear") << Command::Clear << 1 << 0 << "^Clear: 4 LT removed\\.$";
    // The distance drops from 1 to 0 here, yet it is said without "closer": a reset is not judged
    // as a move.
    QTest::newRow("reset cube") << Command::ResetCube << 1 << 0 << "^Reset cube: 4 LT removed\\. 8 cells changed\\. Distance 0\\.$";
    // With the scripted bits all 0, one group is one Shift Lt on row 3.
    QTest::newRow("scramble 1") << Command::ScrambleDigit << 0 << 0 << "^Scramble 1: 3 LT logged\\. 8 cells changed\\. Distance 1\\.$";
    QTest::newRow("hint") << Command::Hint << 1 << 0 << "^Hint: 4 RT logged\\. 8 cells changed\\. Distance 0, closer\\.$";
    QTest::newRow("solve cube") << Command::SolveCube << 1 << 0 << "^Solve cube: 4 RT logged\\. 8 cells changed\\. Distance 0, closer\\.$";
    // A challenge: its set-up moves are not logged; the coach says how far it is.
    QTest::newRow("random position at distance 1")
        << Command::RandomPositionAtDistance << 0 << 0
        << "^Random position at distance 1\\. 8 cells changed\\. Distance 1\\.$";
}

void TestSpeech::oneSummaryPerCommand() {
    QFETCH(Command, command);
    QFETCH(int, shiftsBefore);
    QFETCH(int, undosBefore);
    QFETCH(QString, said);
    for (int i = 0; i < shiftsBefore; ++i) shiftLeft();
    for (int i = 0; i < undosBefore; ++i) QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    // The expected words name row 4 and column 4, which holds only while the current cell is still
    // the start cell.
    QCOMPARE(w->session().current(), (GridCell{3, 3}));
    QSignalSpy heard(&announcer(), &Announcer::announced);
    // What the set-up said goes first.
    QCoreApplication::processEvents();
    // The set-up shifts and undos are announced too. Forgetting them here leaves the count at 0,
    // so that the command alone accounts for what follows.
    heard.clear();

    run(command);
    QTRY_COMPARE(heard.count(), 1);
    // QTRY_COMPARE stops at the first announcement; another turn of the event loop gives a second
    // one the chance to show up and fail the next check.
    QCoreApplication::processEvents();
    QCOMPARE(heard.count(), 1);
    const QString text = heard.front().front().toString();
    QVERIFY2(QRegularExpression(said).match(text).hasMatch(), qPrintable(text));
    QCOMPARE(announcer().text(), text);
}

// The two texts are equal, so an announcer that emitted only when its text changed would stay
// silent the second time.
void TestSpeech::sameCommandTwiceHeardTwice() {
    find("CoachPanel")->hide();  // its distance would tell the two apart
    QSignalSpy heard(&announcer(), &Announcer::announced);
    shiftLeft();
    // Waiting here puts the shifts in separate turns of the event loop; without it both summaries
    // would be joined into one announcement.
    QTRY_COMPARE(heard.count(), 1);
    shiftLeft();
    QTRY_COMPARE(heard.count(), 2);
    QCOMPARE(heard[0].front().toString(), heard[1].front().toString());
}

// Summaries are written when they are spoken; two commands in one turn of
// the event loop are still each told with the distance it left.
void TestSpeech::commandsBeforeTheEventLoopSpeakOfTheirOwnState() {
    QSignalSpy heard(&announcer(), &Announcer::announced);
    // Triggering the action runs the command at once and returns without turning the event loop,
    // so both commands are done before anything is spoken. The distances must still read 1 and
    // then 2, not 2 twice.
    w->findChild<QAction*>(QStringLiteral("actShiftLeft"))->trigger();
    w->findChild<QAction*>(QStringLiteral("actShiftLeft"))->trigger();
    QTRY_COMPARE(heard.count(), 1);
    QCOMPARE(heard.front().front().toString(),
             QStringLiteral("Shift Lt, row 4. 8 cells changed. Distance 1, farther. "
                            "Shift Lt, row 4. 8 cells changed. Distance 2, farther."));
}

void TestSpeech::openSaysWhatTheFileChanged() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.ZEL"));
    QVERIFY(testfiles::writeBytes(path, "2X2 1\r\n4 LT\r\n3 DN\r\n"));
    shiftLeft();
    // The shift's own summary has to be out before the spy is made, or it would be counted as
    // something the open command said.
    QTRY_VERIFY(!announcer().text().isEmpty());
    QSignalSpy heard(&announcer(), &Announcer::announced);
    // A cancelled dialog opens nothing and says nothing.
    trigger("mnuOpenZelvodata");
    QCoreApplication::processEvents();
    QCOMPARE(heard.count(), 0);
    // The first entry is the one already there: only the second is news.
    prompts->openAnswers << path;
    trigger("mnuOpenZelvodata");
    QTRY_COMPARE(heard.count(), 1);
    // Cells and distance are measured from the position before the open, one shift from solved.
    // The 3 DN accounts for the 8 cells, and the distance is told without "farther".
    QCOMPARE(heard.front().front().toString(), QStringLiteral("Open Zelvo Data: 3 DN logged. 8 cells changed. Distance 2."));
}

void TestSpeech::refusedShiftLeavesItToTheMessage() {
    // Column 2, row 0: a shift up or down would be allowed from here, but a shift left needs one
    // of the lower two rows.
    clickCell(2, 0);
    QSignalSpy heard(&announcer(), &Announcer::announced);
    shiftLeft();
    QCOMPARE(prompts->messages, QStringList{zelvo::kMsgSelectRows});
    // The message is already there when the key click returns. The event loop is turned only to
    // show that no summary comes after it.
    QCoreApplication::processEvents();
    QCOMPARE(heard.count(), 0);
    // A command whose message box speaks still has its summary when it changed something.
    clickCell(3, 3);
    shiftLeft();
    QTRY_VERIFY(!announcer().text().isEmpty());  // each command in its own turn of the event loop
    trigger("mnuSolveCube");
    QCOMPARE(prompts->messages.last(), QStringLiteral("Solved in 1 move"));
    QTRY_COMPARE(announcer().text(), QStringLiteral("Solve cube: 4 RT logged. 8 cells changed. Distance 0, closer."));
}

void TestSpeech::contributorsFollowTheSummary() {
    find("CoachPanel")->hide();  // the coach's own sentence stays out of this one
    int calls = 0;
    // The contributor is handed the command's changes, and its sentence goes behind the summary.
    // Building it from entriesAdded, which holds one entry after a shift, shows that the right
    // changes arrive.
    w->commandSummary().addContributor([&calls](const CommandChanges& c) {
        ++calls;
        return QStringLiteral("Distance %1, closer.").arg(c.entriesAdded.size());
    });
    // An empty string adds nothing, not even a trailing space, as the exact comparison below
    // shows.
    w->commandSummary().addContributor([](const CommandChanges&) { return QString(); });
    shiftLeft();
    QTRY_COMPARE(announcer().text(), QStringLiteral("Shift Lt, row 4. 8 cells changed. Distance 1, closer."));
    QCOMPARE(calls, 1);
}

void TestSpeech::announcementIsANotificationInAStatusBar() {
    shiftLeft();
    QTRY_VERIFY(!announcer().text().isEmpty());
    // The announcer itself is the status bar, and the spoken text is the name of its single child.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(&announcer());
    QVERIFY(line);
    QCOMPARE(line->role(), QAccessible::StatusBar);
    QCOMPARE(line->childCount(), 1);
    QAccessibleInterface* message = line->child(0);
    QCOMPARE(message->role(), QAccessible::Notification);
    QCOMPARE(message->text(QAccessible::Name), announcer().text());
    QVERIFY(!message->state().invisible);
    // It never takes the focus and shows nothing.
    QCOMPARE(announcer().focusPolicy(), Qt::NoFocus);
    // The widget takes no room, yet its message must not count as invisible while it holds text,
    // as checked above.
    QCOMPARE(announcer().size(), QSize(0, 0));
}

void TestSpeech::announcementGoesAfterItsHoldTime() {
    // Set before the first announcement, and short, so that the wait for the text to go does not
    // slow the test.
    announcer().setHoldTime(50);
    QSignalSpy heard(&announcer(), &Announcer::announced);
    // Two texts given in one turn of the event loop are joined by a space and emitted once.
    announcer().announce(QStringLiteral("One."));
    announcer().announce(QStringLiteral("Two."));
    QCOMPARE(announcer().text(), QString());  // not before the event loop
    QTRY_COMPARE(heard.count(), 1);
    QCOMPARE(heard.front().front().toString(), QStringLiteral("One. Two."));
    QTRY_COMPARE(announcer().text(), QString());
    // The child stays in place once the text has gone; it loses its name and becomes invisible.
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(&announcer())->child(0);
    QCOMPARE(message->text(QAccessible::Name), QString());
    QVERIFY(message->state().invisible);
}

void TestSpeech::altLetterInTheScramblerOpensAMenu() {
    // Gives the hint at the end a move to find: 4 RT takes back this 4 LT.
    shiftLeft();
    QTRY_VERIFY(!announcer().text().isEmpty());
    auto* edit = find<QLineEdit>("edtrandom");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // The field has the focus, but Alt+S belongs to the Solve menu. The field's text staying "0"
    // shows that the letter did not reach it.
    QTest::keyClick(edit, Qt::Key_S, Qt::AltModifier);
    QMenu* solve = find<QMenu>("Solve1");
    QTRY_VERIFY(solve->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("0"));
    // H picks Hint in the open menu, so the command runs from the keyboard alone.
    QTest::keyClick(solve, Qt::Key_H);
    QTRY_COMPARE(announcer().text(), QStringLiteral("Hint: 4 RT logged. 8 cells changed. Distance 0, closer."));
}

void TestSpeech::swatchesSayTheirColour() {
    auto nameOf = [this](const char* objectName) {
        return QAccessible::queryAccessibleInterface(find(objectName))->text(QAccessible::Name);
    };
    // The array counts from 0 and the faces from 1, so face 6 is at index 5. Each entry names two
    // widgets showing the same colour, one to click and one in the legend.
    const auto& face1 = zelvo::ui::geometry::kFaceSwatches[0];
    const auto& face2 = zelvo::ui::geometry::kFaceSwatches[1];
    QCOMPARE(nameOf(face1.coloursName), QStringLiteral("Face 1 colour: yellow"));
    QCOMPARE(nameOf(face1.legendName), QStringLiteral("Legend, face 1: yellow"));
    QCOMPARE(nameOf(face2.coloursName), QStringLiteral("Face 2 colour: red"));
    QCOMPARE(nameOf(face2.legendName), QStringLiteral("Legend, face 2: red"));
    QCOMPARE(nameOf(zelvo::ui::geometry::kFaceSwatches[5].coloursName), QStringLiteral("Face 6 colour: silver"));
    // A new colour: the same name as the net's cells give it.
    prompts->colorAnswers << QColor(0xFF, 0x80, 0x00);
    // The click asks for a colour and takes the queued answer. Red 255, green 128 and blue 0 are
    // then named #FF8000, and the legend and the net's cells follow.
    click(face1.coloursName);
    QCOMPARE(nameOf(face1.coloursName), QStringLiteral("Face 1 colour: #FF8000"));
    QCOMPARE(nameOf(face1.legendName), QStringLiteral("Legend, face 1: #FF8000"));
    QCOMPARE(QAccessible::queryAccessibleInterface(netView())->tableInterface()->cellAt(0, 2)->text(QAccessible::Name),
             QStringLiteral("#FF8000 1"));
}

void TestSpeech::logRowsSayTheirEntry() {
    QAccessibleTableInterface* log = QAccessible::queryAccessibleInterface(logView())->tableInterface();
    QVERIFY(log);
    // cellAt() takes the row first and then the column, the other way round from GridCell.
    auto cellName = [log](int row, int col) { return log->cellAt(row, col)->text(QAccessible::Name); };
    QCOMPARE(cellName(0, 0), QStringLiteral("Entry 1: empty"));
    shiftLeft();
    QTest::keyClick(w, Qt::Key_Down, Qt::ControlModifier);
    // The first column says whether the row is in use; the next two hold the parts of the entry,
    // so 4 LT reads "4" and "LT".
    QCOMPARE(cellName(0, 0), QStringLiteral("Entry 1"));
    QCOMPARE(cellName(0, 1), QStringLiteral("4"));
    QCOMPARE(cellName(0, 2), QStringLiteral("LT"));
    QCOMPARE(cellName(1, 0), QStringLiteral("Entry 2"));
    QCOMPARE(cellName(1, 2), QStringLiteral("DN"));
    QCOMPARE(cellName(2, 0), QStringLiteral("Entry 3: empty"));
    // Row 48 is the 49th entry, the last one the log has room for.
    QCOMPARE(cellName(48, 0), QStringLiteral("Entry 49: empty"));
}

void TestSpeech::shiftCommandsDescribedByTheirKeyOnly() {
    for (const char* name : {"lbshleft", "lbshrt", "lbshup", "lbshdn"}) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(find(name));
        const QString description = label->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QStringLiteral("Ctrl+")), qPrintable(description));
        // A screen reader can say both name and description, so the name must not come up again in
        // the description.
        QVERIFY2(!description.contains(label->text(QAccessible::Name)), qPrintable(description));
    }
    // The net's cells leave their row and column to the table.
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(netView())->tableInterface()->cellAt(3, 3);
    QCOMPARE(cell->text(QAccessible::Description), QString());
}

ZELVO_WINDOW_TEST_MAIN(TestSpeech)

#include "tst_speech.moc"
