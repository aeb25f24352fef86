// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text lines, the move-data file and the colour-style file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "coretest.h"
#include "filesizelimit.h"
#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "model/error.h"
#include "session/session.h"
#include "sessionaccess.h"
#include "testfiles.h"

using namespace zelvo;
using coretest::logDump;
using coretest::logEntries;
using testfiles::folderEntries;
using testfiles::fsPath;
using testfiles::raw;
using testfiles::readBytes;
using testfiles::writeBytes;
using testnets::netFromRows;
using coretest::netText;

namespace {

// GridCell takes the column first, then the row. The current cell picks the ring that a later
// shift turns: its row for Left and Right, its column for Up and Down.
void placeAt(Session& model, int col, int row) { model.setCurrent(GridCell{col, row}); }

// "Shift Lt" on row ring 3, then "Shift Dn" on column ring 2.
void leftThenDown(Session& model) {
    placeAt(model, 2, 3);
    model.shift(MoveDirection::Left);
    // The current cell is still column 2, row 3, so this turns column ring 2. A logged index is
    // the ring number plus one, so the two moves read "4 LT" and "3 DN" in the log and in a saved
    // file.
    model.shift(MoveDirection::Down);
}

// DefaultNet after leftThenDown, worked out by hand.
const Net kLeftThenDown = netFromRows({"0 0 42 21 0 0", "0 0 36 41 0 0", "12 22 11 23 14 24", "33 43 31 44 26 16",
                                       "0 0 13 25 0 0", "0 0 34 45 0 0", "0 0 15 32 0 0", "0 0 35 46 0 0"});

// A state far from the start, to see whether an operation touched it.
void disturb(Session& model) {
    // Row ring 2 takes the left move and column ring 3 the two up moves, so both the net and the
    // log differ from those of a new Session before the operation under test runs.
    placeAt(model, 3, 2);
    model.shift(MoveDirection::Left);
    model.shift(MoveDirection::Up);
    model.shift(MoveDirection::Up);
    // This cell lies outside the stickers and off the diagonal. Loading an entry puts the current
    // cell on the diagonal, so a load that moved it cannot go unnoticed.
    placeAt(model, 4, 6);
    // These seven values must stay equal to kStartColours, which the tests compare with after an
    // operation that should leave the colours alone.
    testsession::setFaceColors(model, {0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777});
}

// What a refused operation has to leave alone, copied when constructed: net, log and current cell
// as text, and the colour table. Take one before the operation and compare it with a second one
// taken afterwards.
struct Snapshot {
    QString net, log, cell;
    FaceColorTable colours;
    explicit Snapshot(const Session& m)
        : net(netText(m.net())), log(logDump(m)), cell(coretest::cellText(m.current())), colours(m.faceColors()) {}
    // The defaulted comparison goes member by member, so a field added here is checked by the
    // tests that use Snapshot without further change.
    bool operator==(const Snapshot&) const = default;
};

// DefaultNet turned by `d` on the ring of column v / row v.
Net turnedDefault(int v, MoveDirection d) {
    // A fresh Session starts from DefaultNet. Placing it on the diagonal cell (v, v) lets one
    // number name either ring: Left and Right turn row v, Up and Down turn column v. The move goes
    // through applyRingMove, not through the file reader being tested.
    Session reference;
    placeAt(reference, v, v);
    testsession::applyRingMove(reference, d);
    return reference.net();
}

// Copies the colour table into a QList of plain numbers, which QCOMPARE can set against the
// expected lists in the data tables.
QList<uint> coloursOf(const Session& model) {
    QList<uint> list;
    for (ColorValue c : model.faceColors()) list << c;
    return list;
}

// The colours that disturb() sets, not those of a new Session. "Start" means before the file is
// opened.
const QList<uint> kStartColours = {0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777};


}  // namespace

// Runs the core's file functions against real files in a temporary folder. Qt Test calls the
// private slots in order of declaration, and a slot with a partner ending in _data runs once for
// each row of that table. Opening and saving report in two ways, both checked here: a Message for
// ordinary outcomes, and a ZelvoError, caught as text by zelvoErrorOf, for failures. An open that
// succeeds returns no Message, while a save that succeeds returns one.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Text lines
    void splitTextLines_data();
    void splitTextLines();

    // Move-data file
    void saveMoveDataBytes();
    void saveMoveDataWithoutEntries();
    void openMoveDataLineBreaks_data();
    void openMoveDataLineBreaks();
    void openMoveDataEntryLine_data();
    void openMoveDataEntryLine();
    void openMoveDataHeaders_data();
    void openMoveDataHeaders();
    void openMoveDataHeaderOnly();
    void openMoveDataReadsAtMost49Entries();
    void openMoveDataRefused_data();
    void openMoveDataRefused();
    void openErrorNamesFullPath();
    void openMoveDataFailingEntry();
    void moveDataRoundTrip();
    void moveDataWrittenBackAsRead_data();
    void moveDataWrittenBackAsRead();

    // Saving
    void saveToBadPath_data();
    void saveToBadPath();
    void saveOntoFolder();
    void failedWriteKeepsOldFile();
    void saveReplacesWholeFile();
    void saveLongFileName();
    void saveThroughSymlinkKeepsTheLink();
    void nonAsciiPaths();

    // Colour-style file
    void saveStyleBytes_data();
    void saveStyleBytes();
    void hexToInt_data();
    void hexToInt();
    void splitStyleValues_data();
    void splitStyleValues();
    void openStyle_data();
    void openStyle();
    void openStyleMissingFile();
    void styleRoundTrip();

private:
    // Gives the full path of a name inside the current test's folder, so it is valid only between
    // init() and cleanup().
    QString path(const QString& name) const { return dir_->filePath(name); }
    // Owns the folder. It is a pointer so that init() can put a new folder in place for each run.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Qt Test calls this before each test function and before each data row, so a row starts with an
// empty folder and the checks of folder entries can list exact names.
void TestFiles::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Destroying the QTemporaryDir deletes the folder with its contents. Qt Test calls cleanup() after
// a failed test as well.
void TestFiles::cleanup() { dir_.reset(); }

// --- Text lines -------------------------------------------------------------------

void TestFiles::splitTextLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");

    // The three break styles and the text without a final break share this result: a break at the
    // very end closes the last line and does not open another.
    const QList<QByteArray> ab = {"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << ab;
    QTest::newRow("LF") << QByteArray("a\nb\n") << ab;
    QTest::newRow("CR") << QByteArray("a\rb\r") << ab;
    QTest::newRow("no final break") << QByteArray("a\r\nb") << ab;
    QTest::newRow("mixed breaks") << QByteArray("a\rb\nc\r\nd") << QList<QByteArray>{"a", "b", "c", "d"};
    // Only the last break is absorbed. The one before it closes an empty line, which is why the
    // result ends in "".
    QTest::newRow("empty lines") << QByteArray("a\r\n\r\nb\r\n\r\n") << QList<QByteArray>{"a", "", "b", ""};
    // The LF ends "a"; the CR LF after it counts as one break and ends an empty line.
    QTest::newRow("LF CR LF") << QByteArray("a\n\r\nb") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("CR CR") << QByteArray("a\r\rb") << QList<QByteArray>{"a", "", "b"};
    // Only CR followed by LF forms a pair. In the reverse order each character ends a line, which
    // leaves an empty one between them.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("empty text") << QByteArray("") << QList<QByteArray>{};
    QTest::newRow("one break") << QByteArray("\r\n") << QList<QByteArray>{""};
    QTest::newRow("spaces kept") << QByteArray(" a \r\n\tb") << QList<QByteArray>{" a ", "\tb"};
    // raw() takes the length from the array, so the bytes after the NUL really reach the splitter,
    // which has to stop there by itself.
    QTest::newRow("NUL ends the text") << raw("a\r\nb\0c\r\nd") << ab;
    // The CR has already ended "a" when the NUL stops the reading, so neither an empty line nor
    // "b" follows.
    QTest::newRow("NUL between CR and LF") << raw("a\r\0\nb") << QList<QByteArray>{"a"};
    // No line at all, not one empty line. The file tests below see this as "List index out of
    // bounds (0)".
    QTest::newRow("NUL first") << raw("\0a\r\n") << QList<QByteArray>{};
}

void TestFiles::splitTextLines() {
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    QList<QByteArray> got;
    // The view is built with an explicit size. Built from the pointer alone it would end at the
    // first NUL, and the NUL rows would prove nothing about the splitter.
    for (const std::string& line : zelvo::splitTextLines(std::string_view(text.constData(), std::size_t(text.size()))))
        got << QByteArray::fromStdString(line);
    QCOMPARE(got, lines);
}

// --- Move-data file -----------------------------------------------------------

void TestFiles::saveMoveDataBytes() {
    Session model;
    leftThenDown(model);
    const QString file = path("moves.zd");
    const Message m = model.saveMoveData(fsPath(file));
    // The Message carries the success text here. An empty optional becomes "", so a missing
    // message fails the comparison instead of being dereferenced.
    QCOMPARE(QString::fromStdString(m.value_or("")), QStringLiteral("File(Zelvo data) was saved"));
    // A fixed header, then one line for each log entry, with CR LF after each line, the last
    // included.
    QCOMPARE(readBytes(file), QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n"));
    // folderEntries also lists hidden names, so a leftover temporary file would show up here.
    QCOMPARE(folderEntries(dir_->path()), QStringList{"moves.zd"});
}

void TestFiles::saveMoveDataWithoutEntries() {
    Session model;
    const QString fresh = path("fresh.zd");
    // "No data to save" arrives as a Message, just as success does, so has_value() alone does not
    // tell a written file from a skipped one.
    QCOMPARE(QString::fromStdString(model.saveMoveData(fsPath(fresh)).value_or("")), QStringLiteral("No data to save"));
    QVERIFY(!QFileInfo::exists(fresh));

    // An existing file is left alone too.
    const QString old = path("old.zd");
    QVERIFY(writeBytes(old, "2X2 1\r\n3 UP\r\n"));
    // A changed net with an empty log still counts as nothing to save: the entries decide, not the
    // state of the cube.
    testsession::setNet(model, coretest::distinctNet());
    QCOMPARE(QString::fromStdString(model.saveMoveData(fsPath(old)).value_or("")), QStringLiteral("No data to save"));
    QCOMPARE(readBytes(old), QByteArray("2X2 1\r\n3 UP\r\n"));
    QCOMPARE(folderEntries(dir_->path()), QStringList{"old.zd"});
}

void TestFiles::openMoveDataLineBreaks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF") << QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n");
    QTest::newRow("LF") << QByteArray("2X2 1\n4 LT\n3 DN\n");
    QTest::newRow("CR") << QByteArray("2X2 1\r4 LT\r3 DN\r");
    QTest::newRow("no final break") << QByteArray("2X2 1\r\n4 LT\r\n3 DN");
    // The literal is split after \0 because "\04" would be read as one octal escape and the NUL
    // would be lost.
    QTest::newRow("NUL after the entries") << raw("2X2 1\r\n4 LT\r\n3 DN\r\n\0" "4 UP\r\n");
    // The NUL takes the place of the line break, so "3 DN" must be accepted as an unfinished last
    // line and "4 UP" ignored.
    QTest::newRow("NUL right after the last entry") << raw("2X2 1\r\n4 LT\r\n3 DN\0\r\n4 UP");
}

void TestFiles::openMoveDataLineBreaks() {
    QFETCH(QByteArray, bytes);
    const QString file = path("moves.zd");
    QVERIFY(writeBytes(file, bytes));
    Session model;
    // Starting from a disturbed model shows that opening resets net and log first. Without the
    // reset, the old moves would mix with the two that are read.
    disturb(model);
    const Message m = model.openMoveData(fsPath(file));
    // The conditional keeps c_str() from being called on an empty Message, which is the expected
    // case.
    QVERIFY2(!m, m ? m->c_str() : "");
    QCOMPARE(logEntries(model), (QStringList{"1|4|LT", "2|3|DN"}));
    QCOMPARE(netText(model.net()), netText(kLeftThenDown));
    // Each entry places the current cell on the diagonal of its ring. The last one, "3 DN", means
    // ring 2 and so cell (2, 2).
    QCOMPARE(model.current(), (GridCell{2, 2}));
    // Move data holds no colours, so those set by disturb() must survive the load.
    QCOMPARE(coloursOf(model), kStartColours);
}

// An entry is read by position: the first character is the index, the second is skipped whatever
// it is, and the third and fourth are the direction. The index and direction columns hold the
// logged text, v and move the turn that follows from it.
void TestFiles::openMoveDataEntryLine_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("v");
    QTest::addColumn<MoveDirection>("move");

    QTest::newRow("4 RT") << QByteArray("4 RT") << "4" << "RT" << 3 << MoveDirection::Right;
    // The direction is recognised in lower case too, but the log keeps the text as it was read.
    QTest::newRow("3 up") << QByteArray("3 up") << "3" << "up" << 2 << MoveDirection::Up;
    QTest::newRow("3 LTX") << QByteArray("3 LTX") << "3" << "LT" << 2 << MoveDirection::Left;
    // The index is "3" and the "4" falls on the skipped position, so the direction is " L". A
    // direction that is not recognised turns Down.
    QTest::newRow("34 LT") << QByteArray("34 LT") << "3" << " L" << 2 << MoveDirection::Down;
    QTest::newRow("4xUP") << QByteArray("4xUP") << "4" << "UP" << 3 << MoveDirection::Up;
    QTest::newRow("4 U") << QByteArray("4 U") << "4" << "U" << 3 << MoveDirection::Down;
    QTest::newRow("4 and a space") << QByteArray("4 ") << "4" << "" << 3 << MoveDirection::Down;
    QTest::newRow("4 alone") << QByteArray("4") << "4" << "" << 3 << MoveDirection::Down;
    // Even an empty line makes an entry: both texts are empty, the ring falls back to 2 and the
    // direction to Down.
    QTest::newRow("empty line") << QByteArray("") << "" << "" << 2 << MoveDirection::Down;
    // An index that is not a number also falls back to ring 2, while the direction is still
    // obeyed.
    QTest::newRow("letter index") << QByteArray("x RT") << "x" << "RT" << 2 << MoveDirection::Right;
    QTest::newRow("index 1") << QByteArray("1 UP") << "1" << "UP" << 0 << MoveDirection::Up;
    QTest::newRow("tab kept") << QByteArray("4\tLT") << "4" << "LT" << 3 << MoveDirection::Left;
}

void TestFiles::openMoveDataEntryLine() {
    QFETCH(QByteArray, line);
    QFETCH(QString, index);
    QFETCH(QString, direction);
    QFETCH(int, v);
    QFETCH(MoveDirection, move);

    Session model;
    disturb(model);
    // The line gets a header before it and a break after it, so the empty row arrives as a real
    // second line and not as a missing one.
    const Message m = testsession::loadMoveDataText(model, QByteArray("2X2 1\r\n" + line + "\r\n").toStdString());
    QVERIFY2(!m, m ? m->c_str() : "");
    QCOMPARE(logEntries(model), QStringList{QStringLiteral("1|%1|%2").arg(index, direction)});
    // The net is compared with a single move made on a fresh Session, so it also shows that
    // nothing of disturb() is left.
    QCOMPARE(netText(model.net()), netText(turnedDefault(v, move)));
    QCOMPARE(model.current(), (GridCell{v, v}));
}

void TestFiles::openMoveDataHeaders_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2X2 1") << QByteArray("2X2 1") << true;
    QTest::newRow("upper-case Z") << QByteArray("Z") << true;
    QTest::newRow("any text") << QByteArray("hello") << true;
    QTest::newRow("empty first line") << QByteArray("") << true;
    QTest::newRow("space then z") << QByteArray(" z") << true;
    // The first character alone decides: a lower-case z marks a colour-style file. An upper-case Z
    // or a space before the z is therefore accepted as move data.
    QTest::newRow("z") << QByteArray("z") << false;
    QTest::newRow("zelvo") << QByteArray("zelvo") << false;
}

void TestFiles::openMoveDataHeaders() {
    QFETCH(QByteArray, header);
    QFETCH(bool, accepted);
    const QString file = path("moves.zd");
    QVERIFY(writeBytes(file, header + "\r\n4 LT\r\n3 DN\r\n"));
    Session model;
    disturb(model);
    const Snapshot before(model);
    const Message m = model.openMoveData(fsPath(file));
    if (accepted) {
        QVERIFY2(!m, m ? m->c_str() : "");
        QCOMPARE(netText(model.net()), netText(kLeftThenDown));
        QCOMPARE(logEntries(model), (QStringList{"1|4|LT", "2|3|DN"}));
    } else {
        QCOMPARE(QString::fromStdString(m.value_or("")), QStringLiteral("Invalid file"));
        // The header is judged before the reset, so a refused file leaves net, log, current cell
        // and colours as they were.
        QVERIFY(Snapshot(model) == before);
    }
}

void TestFiles::openMoveDataHeaderOnly() {
    // With or without the final break the text is a single line, so both forms must give the same
    // answer.
    for (const QByteArray& bytes : {QByteArray("2X2 1\r\n"), QByteArray("2X2 1")}) {
        const QString file = path("moves.zd");
        QVERIFY(writeBytes(file, bytes));
        Session model;
        disturb(model);
        const Message m = model.openMoveData(fsPath(file));
        QCOMPARE(QString::fromStdString(m.value_or("")), QStringLiteral("No data found"));
        // The cube was reset before the empty log was found.
        QCOMPARE(netText(model.net()), netText(DefaultNet));
        QCOMPARE(logDump(model), logDump(Session{}));
    }
}

void TestFiles::openMoveDataReadsAtMost49Entries() {
    // Four steps bring a ring back to its start, so the 48 left steps cancel out and the net shows
    // only the single up move of entry 49.
    QByteArray bytes = "2X2 1\r\n";
    for (int k = 2; k <= 49; ++k) bytes += "3 LT\r\n";  // 48 left steps: a full turn 12 times
    bytes += "4 UP\r\n";                                 // line 50, entry 49
    for (int k = 51; k <= 60; ++k) bytes += "9 UP\r\n";  // never read: would fail if placed
    const QString file = path("long.zd");
    QVERIFY(writeBytes(file, bytes));

    Session model;
    const Message m = model.openMoveData(fsPath(file));
    QVERIFY2(!m, m ? m->c_str() : "");
    QCOMPARE(model.log().lastEntryRow(), 49);
    QCOMPARE(logEntries(model).size(), qsizetype(49));
    QCOMPARE(logEntries(model).first(), QStringLiteral("1|3|LT"));
    QCOMPARE(logEntries(model).last(), QStringLiteral("49|4|UP"));
    QCOMPARE(netText(model.net()), netText(turnedDefault(3, MoveDirection::Up)));
}

// Each row fills either error or message, never both, since a refusal comes as a thrown ZelvoError
// or as a returned Message. The empty one states that the other way was not used.
void TestFiles::openMoveDataRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // not written when the name ends in "missing"
    QTest::addColumn<QString>("error");     // %1: the full path
    QTest::addColumn<QString>("message");

    QTest::newRow("missing file") << "missing" << QByteArray() << "Cannot open file \"%1\". No such file or directory"
                                  << QString();
    QTest::newRow("a folder") << "folder" << QByteArray() << "Cannot open file \"%1\". Is a directory" << QString();
    // An empty file has no lines, so reading the header already fails, at index 0.
    QTest::newRow("empty file") << "empty.zd" << QByteArray("") << "List index out of bounds (0)" << QString();
    QTest::newRow("NUL first") << "nul.zd" << raw("\0" "2X2 1\r\n4 LT\r\n")
                               << "List index out of bounds (0)" << QString();
    // These are the bytes that saveStyle writes for the default colours. The z that opens them
    // keeps a style file from being loaded as moves.
    QTest::newRow("style file") << "style.zs" << QByteArray("z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n")
                                << QString() << "Invalid file";
    QTest::newRow("z header with entries") << "z.zd" << QByteArray("zz\r\n4 LT\r\n") << QString() << "Invalid file";
}

void TestFiles::openMoveDataRefused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(QString, message);

    const QString file = path(name);
    // The name picks the setup: "folder" becomes a directory, "missing" is left absent, and other
    // names are written as files.
    if (name == "folder")
        QVERIFY(QDir(dir_->path()).mkdir(name));
    else if (name != "missing")
        QVERIFY(writeBytes(file, bytes));

    Session model;
    disturb(model);
    const Snapshot before(model);
    coretest::CountingObserver observer;
    // Attached after disturb(), so the counters hold only what the open itself reports.
    model.addObserver(&observer);

    Message m;
    // If the call throws, m is never assigned and stays empty, which matches the empty message
    // column of the error rows.
    const QString thrown = coretest::zelvoErrorOf([&] { m = model.openMoveData(fsPath(file)); });
    // arg() is applied only where the text has a %1, because QString warns when there is no marker
    // to replace.
    QCOMPARE(thrown, error.contains(QLatin1String("%1")) ? error.arg(file) : error);
    QCOMPARE(QString::fromStdString(m.value_or("")), message);
    QVERIFY(Snapshot(model) == before);
    // A refusal must not notify either; observers would otherwise redraw for a change that never
    // took place.
    QCOMPARE(observer.netChanges, 0);
    QCOMPARE(observer.logChanges, 0);
}

void TestFiles::openErrorNamesFullPath() {
    // The working folder belongs to the whole process. It is put back before the comparisons,
    // because a failing QCOMPARE returns at once and would leave later tests inside a folder that
    // cleanup() deletes.
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
    Session model;
    // The relative name is passed as it is. The expected text has the full path, so the core must
    // resolve it against the working folder.
    const QString moveError = coretest::zelvoErrorOf([&] { model.openMoveData("missing.zd"); });
    const QString styleError = coretest::zelvoErrorOf([&] { model.openStyle("missing.zs"); });
    QVERIFY(QDir::setCurrent(saved));
    QCOMPARE(moveError, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path("missing.zd")));
    QCOMPARE(styleError, QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path("missing.zs")));
}

void TestFiles::openMoveDataFailingEntry() {
    const QString file = path("bad.zd");
    // Index 9 means ring 8, beyond the net's rows 0 to 7, so the second of the three entries
    // cannot be placed.
    QVERIFY(writeBytes(file, "2X2 1\r\n4 LT\r\n9 UP\r\n3 DN\r\n"));
    Session model;
    disturb(model);
    QCOMPARE(coretest::zelvoErrorOf([&] { model.openMoveData(fsPath(file)); }),
             QStringLiteral("Grid index out of range"));
    // Moves before the failing entry stay applied; the log keeps the entries
    // up to the failing one and drops the later ones, never applied.
    QCOMPARE(netText(model.net()), netText(turnedDefault(3, MoveDirection::Left)));
    QCOMPARE(logEntries(model), (QStringList{"1|4|LT", "2|9|UP"}));
    // Log row 3 would have held "3 DN", the entry after the failing one.
    QCOMPARE(model.log().cell(3, LogColumn::Index), std::string());
    // The failing entry does not move the current cell, which stays where "4 LT" put it.
    QCOMPARE(model.current(), (GridCell{3, 3}));
}

void TestFiles::moveDataRoundTrip() {
    Session source;
    struct Step {
        int col, row;
        MoveDirection d;
    };
    // The steps use all four directions and start from different cells of the rings. A log index
    // comes from the row for Left and Right and from the column for Up and Down: column 0, row 3,
    // Right is logged as "4 RT".
    const Step steps[] = {{0, 3, MoveDirection::Right}, {2, 0, MoveDirection::Up},    {3, 2, MoveDirection::Left},
                          {3, 5, MoveDirection::Down},  {2, 2, MoveDirection::Down},  {4, 3, MoveDirection::Left},
                          {3, 0, MoveDirection::Up},    {5, 2, MoveDirection::Right}, {2, 7, MoveDirection::Up}};
    for (const Step& s : steps) {
        placeAt(source, s.col, s.row);
        // shift() returns a value that is false on success, so each step is known to have been
        // made.
        QVERIFY(!source.shift(s.d));
    }
    const QString file = path("round.zd");
    QVERIFY(source.saveMoveData(fsPath(file)).has_value());

    Session target;
    disturb(target);
    const Message m = target.openMoveData(fsPath(file));
    QVERIFY2(!m, m ? m->c_str() : "");
    // The current cells are not compared with each other, since the file keeps only ring and
    // direction: the source ends on column 2, row 7, the target on the diagonal.
    QCOMPARE(netText(target.net()), netText(source.net()));
    QCOMPARE(logDump(target), logDump(source));
    QCOMPARE(target.current(), (GridCell{2, 2}));  // placed by the last entry, "3 UP"

    // Saved again, the file is the same.
    const QString again = path("again.zd");
    QVERIFY(target.saveMoveData(fsPath(again)).has_value());
    QCOMPARE(readBytes(again), readBytes(file));
}

void TestFiles::moveDataWrittenBackAsRead_data() {
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("as saved") << QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n") << QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n");
    // Saving joins the stored index, a space and the stored direction, not the original line. "34
    // LT" was kept as "3" and " L" and so comes back as "3  L" with two spaces; the empty line
    // comes back as a lone space.
    QTest::newRow("odd texts") << QByteArray("2X2 1\n34 LT\n3 LTX\n\n4\n3 up\n4 U \n")
                               << QByteArray("2X2 1\r\n3  L\r\n3 LT\r\n \r\n4 \r\n3 up\r\n4 U \r\n");
    // The header that was read is not remembered; saving writes its own.
    QTest::newRow("other header") << QByteArray("Zelvo\r4 RT") << QByteArray("2X2 1\r\n4 RT\r\n");
}

void TestFiles::moveDataWrittenBackAsRead() {
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, written);
    Session model;
    QVERIFY(!testsession::loadMoveDataText(model, read.toStdString()));
    const QString file = path("back.zd");
    QCOMPARE(QString::fromStdString(model.saveMoveData(fsPath(file)).value_or("")),
             QStringLiteral("File(Zelvo data) was saved"));
    QCOMPARE(readBytes(file), written);
}

// --- Saving ------------------------------------------------------------------------

void TestFiles::saveToBadPath_data() {
    QTest::addColumn<bool>("style");
    QTest::addColumn<QString>("target");  // relative to the test folder; "" is the empty path
    QTest::newRow("move data, missing folder") << false << "no such folder/file.zd";
    QTest::newRow("style, missing folder") << true << "no such folder/file.zs";
    QTest::newRow("move data, empty path") << false << "";
    QTest::newRow("style, empty path") << true << "";
}

void TestFiles::saveToBadPath() {
    QFETCH(bool, style);
    QFETCH(QString, target);
    Session model;
    leftThenDown(model);
    // An empty target has to stay an empty path. path("") would name the test folder itself and
    // give a different error.
    const QString file = target.isEmpty() ? QString() : path(target);
    QString error;
    // A std::filesystem call may throw its own exception type. Catching it here fails the row with
    // that exception's text, since callers are to see only a ZelvoError.
    try {
        error = coretest::zelvoErrorOf([&] {
            if (style)
                model.saveStyle(fsPath(file));
            else
                model.saveMoveData(fsPath(file));
        });
    } catch (const std::exception& e) {
        QFAIL(qPrintable(QStringLiteral("not a ZelvoError: ") + QString::fromLocal8Bit(e.what())));
    }
    QCOMPARE(error, QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(file));
    // The missing parent folder must not be created as a side effect.
    QCOMPARE(folderEntries(dir_->path()), QStringList{});
}

void TestFiles::saveOntoFolder() {
    Session model;
    leftThenDown(model);
    const QString target = path("target");
    QVERIFY(QDir(dir_->path()).mkdir("target"));
    // A file inside shows that the folder was neither replaced nor emptied.
    QVERIFY(writeBytes(target + "/inside.txt", "keep"));

    for (bool style : {false, true}) {
        const QString error = coretest::zelvoErrorOf([&] {
            if (style)
                model.saveStyle(fsPath(target));
            else
                model.saveMoveData(fsPath(target));
        });
        // Both kinds of save must give the same error, with the target's own path in it and not
        // that of a temporary file.
        QCOMPARE(error, QStringLiteral("Cannot create file \"%1\". Is a directory").arg(target));
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(readBytes(target + "/inside.txt"), QByteArray("keep"));
        QCOMPARE(folderEntries(dir_->path()), QStringList{"target"});  // no temporary file left
    }
}

void TestFiles::failedWriteKeepsOldFile() {
    const QString file = path("moves.zd");
    const QByteArray old = "2X2 1\r\n3 UP\r\n";
    QVERIFY(writeBytes(file, old));

    Session model;
    placeAt(model, 2, 2);
    // Each entry takes 6 bytes and the header 7, so 49 entries make 301 bytes, well over the limit
    // of 64 set below.
    for (int i = 0; i < kLogCapacity; ++i) model.shift(MoveDirection::Left);  // about 300 bytes to write

    QString error;
    {
        // The limit holds for this block only. The error text is kept outside it, so the checks
        // and the second save run with the normal limit back in place.
        FileSizeLimit limit(64);
        if (!limit.ok()) QSKIP("cannot lower the file size limit here");
        error = coretest::zelvoErrorOf([&] { model.saveMoveData(fsPath(file)); });
    }
    QCOMPARE(error, QStringLiteral("Cannot create file \"%1\". File too large").arg(file));
    // The old bytes are intact although the write began and failed, so a save must not truncate
    // the target before the new content is complete.
    QCOMPARE(readBytes(file), old);
    QCOMPARE(folderEntries(dir_->path()), QStringList{"moves.zd"});

    // With room again the same save works.
    QCOMPARE(QString::fromStdString(model.saveMoveData(fsPath(file)).value_or("")),
             QStringLiteral("File(Zelvo data) was saved"));
    QVERIFY(readBytes(file).startsWith("2X2 1\r\n3 LT\r\n"));
    // One break for the header and one for each of the 49 entries.
    QCOMPARE(readBytes(file).count("\r\n"), qsizetype(50));
}

void TestFiles::saveReplacesWholeFile() {
    const QString file = path("moves.zd");
    // The old content is far longer than the 19 bytes that replace it, so a write over the start
    // without truncation would leave a tail of x.
    QVERIFY(writeBytes(file, QByteArray(1000, 'x')));
    Session model;
    leftThenDown(model);
    QVERIFY(model.saveMoveData(fsPath(file)).has_value());
    QCOMPARE(readBytes(file), QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n"));

    // The style goes to the same .zd file: the name's ending plays no part, and the earlier move
    // data must be gone entirely.
    QVERIFY(model.saveStyle(fsPath(file)).has_value());
    QCOMPARE(readBytes(file), QByteArray("z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n"));
    QCOMPARE(folderEntries(dir_->path()), QStringList{"moves.zd"});
}

void TestFiles::saveLongFileName() {
    // Near the 255-byte limit of a name; the temporary file must not exceed it.
    const QString moves = path(QString(240, QLatin1Char('m')) + QStringLiteral("\u00e9\u00e9\u00e9\u00e9.zd"));
    // 250 letters and ".zs" make 253 bytes, which leaves room for only two more.
    const QString style = path(QString(250, QLatin1Char('s')) + QStringLiteral(".zs"));
    Session model;
    leftThenDown(model);
    Message saved;
    QCOMPARE(coretest::zelvoErrorOf([&] { saved = model.saveMoveData(fsPath(moves)); }), QString());
    QCOMPARE(QString::fromStdString(saved.value_or("")), QStringLiteral("File(Zelvo data) was saved"));
    QCOMPARE(coretest::zelvoErrorOf([&] { saved = model.saveStyle(fsPath(style)); }), QString());
    QCOMPARE(QString::fromStdString(saved.value_or("")), QStringLiteral("File(Zelvo style) was saved"));
    QCOMPARE(readBytes(moves), QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n"));
    QCOMPARE(readBytes(style), QByteArray("z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n"));
    QCOMPARE(folderEntries(dir_->path()).size(), qsizetype(2));
}

void TestFiles::saveThroughSymlinkKeepsTheLink() {
    const QString real = path("real.zd");
    const QString link = path("link.zd");
    QVERIFY(writeBytes(real, "old"));
    QVERIFY(QFile::link(real, link));
    Session model;
    leftThenDown(model);
    // Renaming a finished temporary file onto the link's own path would replace the link and leave
    // real.zd with "old". The save has to write to the file that the link points to.
    QVERIFY(model.saveMoveData(fsPath(link)).has_value());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(real), QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n"));
    QCOMPARE(folderEntries(dir_->path()), (QStringList{"link.zd", "real.zd"}));
}

void TestFiles::nonAsciiPaths() {
    // The folder and file names mix letters with umlauts or accents and a symbol outside Latin-1,
    // so a conversion through a narrower encoding would damage them.
    const QString folder = QStringLiteral("W\u00fcrfel \u2713");
    QVERIFY(QDir(dir_->path()).mkdir(folder));
    const QString moves = path(folder + QStringLiteral("/Z\u00fcge \u00e9.zd"));
    const QString style = path(folder + QStringLiteral("/Farben \u00e9.zs"));

    Session source;
    leftThenDown(source);
    // One colour is changed so that the style read back can be told from the defaults a new
    // Session already has.
    source.setFaceColor(3, 0x0A0B0C);
    QVERIFY(source.saveMoveData(fsPath(moves)).has_value());
    QVERIFY(source.saveStyle(fsPath(style)).has_value());
    // Qt finds them under the same names.
    QCOMPARE(readBytes(moves), QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n"));
    QVERIFY(readBytes(style).startsWith("z\r\n"));

    Session target;
    QVERIFY(!target.openMoveData(fsPath(moves)));
    QVERIFY(!target.openStyle(fsPath(style)));
    QCOMPARE(netText(target.net()), netText(kLeftThenDown));
    QCOMPARE(target.faceColors()[3], ColorValue{0x0A0B0C});

    const QString missing = path(folder + QStringLiteral("/fehlt \u00e9.zd"));
    // The path must also survive the way back into the error text, not only the opening of the
    // file.
    QCOMPARE(coretest::zelvoErrorOf([&] { target.openMoveData(fsPath(missing)); }),
             QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
}

// --- Colour-style file ---------------------------------------------------------

void TestFiles::saveStyleBytes_data() {
    QTest::addColumn<QList<uint>>("colours");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("defaults") << QList<uint>{0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0x000080, 0x008000, 0xA0A0A0}
                              << QByteArray("z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n");
    // Values are padded with zeros to at least six digits but never cut: 0x0F becomes 00000F,
    // while 0x1000000 keeps its seven digits. A space follows each value, the last included.
    QTest::newRow("short and long values")
        << QList<uint>{0, 1, 0xABCDEF, 0xFFFFFFFF, 0x1000000, 0x0F, 0x80000000}
        << QByteArray("z\r\n000000 000001 ABCDEF FFFFFFFF 1000000 00000F 80000000 \r\n");
}

void TestFiles::saveStyleBytes() {
    QFETCH(QList<uint>, colours);
    QFETCH(QByteArray, bytes);
    Session model;
    for (int i = 0; i < kFaceColorCount; ++i) model.setFaceColor(i, colours[i]);
    leftThenDown(model);  // the net plays no part
    const QString file = path("colours.zs");
    QCOMPARE(QString::fromStdString(model.saveStyle(fsPath(file)).value_or("")),
             QStringLiteral("File(Zelvo style) was saved"));
    QCOMPARE(readBytes(file), bytes);
}

void TestFiles::hexToInt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("six digits") << QByteArray("A0B1C2") << 0xA0B1C2;
    // Only the first six characters count; the rest is dropped from the right, not from the left.
    QTest::newRow("only six of eight") << QByteArray("FF00000F") << 0xFF0000;
    QTest::newRow("seven F") << QByteArray("FFFFFFF") << 0xFFFFFF;
    QTest::newRow("lower case") << QByteArray("ff0000") << 0xFF0000;
    QTest::newRow("mixed case") << QByteArray("a0B0c0") << 0xA0B0C0;
    QTest::newRow("all lower hex letters") << QByteArray("abcdef") << 0xABCDEF;
    QTest::newRow("one digit") << QByteArray("7") << 7;
    QTest::newRow("three digits") << QByteArray("1F0") << 0x1F0;
    QTest::newRow("empty") << QByteArray("") << 0;
    // Letters are not checked against F. A capital counts as its character code less 55, so G is
    // 71 - 55 = 16.
    QTest::newRow("G is 16") << QByteArray("G") << 16;
    QTest::newRow("1G") << QByteArray("1G") << 32;
    // Only a to f are treated like capitals. Other small letters keep their own code: g is 103 -
    // 55 = 48, not 16.
    QTest::newRow("lower g") << QByteArray("g") << 48;
    QTest::newRow("Z") << QByteArray("Z") << 35;
    // Each z counts 122 - 55 = 67, and six of them in base 16 give 67 * 1118481 = 74938227.
    QTest::newRow("zzzzzz") << QByteArray("zzzzzz") << 74938227;
    // Characters below the digits count as their code less 48, which makes them negative: a space
    // is 32 - 48 = -16.
    QTest::newRow("space") << QByteArray(" ") << -16;
    QTest::newRow("tab") << QByteArray("\t") << -39;
    // The space takes part as a digit: 1 * 256 + 0 * 16 - 16 = 240.
    QTest::newRow("10 and a space") << QByteArray("10 ") << 240;
    // The dollar sign counts 36 - 48 = -12, so the sum is -12 * 256 + 15 * 16 + 15 = -2817.
    QTest::newRow("dollar prefix") << QByteArray("$FF") << -2817;
    QTest::newRow("quoted") << QByteArray("'1 2'") << -589801;
    // Bytes count as unsigned: 195 - 55 = 140 and 169 - 55 = 114 give 140 * 16 + 114 = 2354. With
    // a signed char the result would be different.
    QTest::newRow("bytes above 127") << QByteArray("\xC3\xA9") << 2354;
}

void TestFiles::hexToInt() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(HexToInt(std::string_view(text.constData(), std::size_t(text.size()))), value);
}

void TestFiles::splitStyleValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<QByteArray>>("values");
    QTest::newRow("plain") << QByteArray("a b c") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("extra spaces") << QByteArray("   a   b  ") << QList<QByteArray>{"a", "b"};
    QTest::newRow("empty") << QByteArray("") << QList<QByteArray>{};
    QTest::newRow("spaces only") << QByteArray("    ") << QList<QByteArray>{};
    // Quotes keep the spaces between them from separating, and they stay in the value, where
    // HexToInt later counts them as digits.
    QTest::newRow("single quotes") << QByteArray("'a b' c") << QList<QByteArray>{"'a b'", "c"};
    QTest::newRow("double quotes") << QByteArray("\"a b\" c") << QList<QByteArray>{"\"a b\"", "c"};
    // A quote that is never closed runs to the end of the line and takes the later values with it.
    QTest::newRow("quote to line end") << QByteArray("x 'a b c") << QList<QByteArray>{"x", "'a b c"};
    QTest::newRow("quote inside a value") << QByteArray("x'a b'y z") << QList<QByteArray>{"x'a b'y", "z"};
    // Only the same kind of quote closes a stretch; the other kind inside it is ordinary text.
    QTest::newRow("other quote inside") << QByteArray("'a\" b' c") << QList<QByteArray>{"'a\" b'", "c"};
    QTest::newRow("double around single") << QByteArray("\"a' b\" c") << QList<QByteArray>{"\"a' b\"", "c"};
    // A closing quote does not end the value. The next quote opens a new stretch at once, and only
    // a space outside quotes separates.
    QTest::newRow("two quoted stretches") << QByteArray("'a b''c d' e") << QList<QByteArray>{"'a b''c d'", "e"};
    QTest::newRow("empty quotes") << QByteArray("'' x") << QList<QByteArray>{"''", "x"};
    QTest::newRow("tab is no separator") << QByteArray("a\tb c") << QList<QByteArray>{"a\tb", "c"};
    QTest::newRow("saved line") << QByteArray("FFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 ")
                                << QList<QByteArray>{"FFFFFF", "00FFFF", "0000FF", "FF0000", "000080", "008000", "A0A0A0"};
}

void TestFiles::splitStyleValues() {
    QFETCH(QByteArray, line);
    QFETCH(QList<QByteArray>, values);
    QList<QByteArray> got;
    for (const std::string& v : zelvo::splitStyleValues(line.toStdString())) got << QByteArray::fromStdString(v);
    QCOMPARE(got, values);
}

void TestFiles::openStyle_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<uint>>("colours");  // after opening; the start colours when refused
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");

    const QList<uint> start = kStartColours;
    // Returns a copy of the start colours with the given index and value pairs replaced, so a row
    // lists only the colours its file should change.
    auto with = [&](std::initializer_list<std::pair<int, uint>> changes) {
        QList<uint> c = start;
        for (const auto& [i, v] : changes) c[i] = v;
        return c;
    };

    QTest::newRow("seven values") << QByteArray("z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n")
                                  << QList<uint>{0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0x000080, 0x008000, 0xA0A0A0}
                                  << QString() << QString();
    // Fewer than seven values are accepted, and the colours without a value keep what they had.
    // The first value also shows the cut to six digits.
    QTest::newRow("two values") << QByteArray("z\r\nFF00000F 00FF00\r\n") << with({{0, 0xFF0000}, {1, 0x00FF00}})
                                << QString() << QString();
    QTest::newRow("lower-case hex") << QByteArray("z\r\nff0000 abcdef\r\n") << with({{0, 0xFF0000}, {1, 0xABCDEF}})
                                    << QString() << QString();
    QTest::newRow("spaces around values") << QByteArray("z\r\n   1  2   3 \r\n") << with({{0, 1}, {1, 2}, {2, 3}})
                                          << QString() << QString();
    // HexToInt gives -589801 for the quoted text. Stored as an unsigned 32-bit colour, that is
    // 4294967296 - 589801 = 4294377495.
    QTest::newRow("quoted value") << QByteArray("z\r\n'1 2' 3\r\n") << with({{0, 4294377495u}, {1, 3}}) << QString()
                                  << QString();
    // The quotes join 7 and 8 into one value, so the line has seven and passes the check that
    // refuses eight.
    QTest::newRow("quote joins the eighth value")
        << QByteArray("z\r\n1 2 3 4 5 6 '7 8'\r\n")
        << QList<uint>{1, 2, 3, 4, 5, 6, uint(-565129)} << QString() << QString();
    // The tab belongs to the value: -39 * 16 + 1 = -623, which is FFFFFD91 as an unsigned 32-bit
    // number.
    QTest::newRow("tab in a value") << QByteArray("z\r\n\t1 5\r\n") << with({{0, 0xFFFFFD91u}, {1, 5}}) << QString()
                                    << QString();
    QTest::newRow("header word") << QByteArray("zelvo colours\r\n000001\r\n") << with({{0, 1}}) << QString()
                                 << QString();
    QTest::newRow("LF") << QByteArray("z\n000002 000003\n") << with({{0, 2}, {1, 3}}) << QString() << QString();
    QTest::newRow("CR") << QByteArray("z\r000002 000003\r") << with({{0, 2}, {1, 3}}) << QString() << QString();
    QTest::newRow("no final break") << QByteArray("z\r\n000002 000003") << with({{0, 2}, {1, 3}}) << QString()
                                    << QString();
    QTest::newRow("NUL ends the text") << raw("z\r\n000002\0 000003\r\n") << with({{0, 2}}) << QString()
                                       << QString();
    QTest::newRow("later lines not read") << QByteArray("z\r\n000001\r\n1 2 3 4 5 6 7 8 9\r\n") << with({{0, 1}})
                                          << QString() << QString();
    // An empty second line is present and simply holds no values, so the open succeeds and changes
    // nothing. The third line is not used in its place.
    QTest::newRow("empty line 2") << QByteArray("z\r\n\r\n1 2\r\n") << start << QString() << QString();
    QTest::newRow("spaces on line 2") << QByteArray("z\r\n    \r\n") << start << QString() << QString();
    // The start colours are expected, so not even the first seven values may be applied when there
    // is an eighth.
    QTest::newRow("eight values") << QByteArray("z\r\n1 2 3 4 5 6 7 8\r\n") << start << "Range check error"
                                  << QString();
    QTest::newRow("empty file") << QByteArray("") << start << "List index out of bounds (0)" << QString();
    QTest::newRow("NUL first") << raw("\0z\r\n1\r\n") << start << "List index out of bounds (0)"
                               << QString();
    QTest::newRow("header only") << QByteArray("z") << start << "List index out of bounds (1)" << QString();
    // The break ends the header but opens no second line, so this fails at index 1 just as the
    // header without a break does.
    QTest::newRow("header and break") << QByteArray("z\r\n") << start << "List index out of bounds (1)" << QString();
    QTest::newRow("move-data file") << QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n") << start << QString()
                                    << "Invalid file";
    QTest::newRow("upper-case Z") << QByteArray("Z\r\n000001\r\n") << start << QString() << "Invalid file";
    QTest::newRow("space before z") << QByteArray(" z\r\n000001\r\n") << start << QString() << "Invalid file";
    QTest::newRow("other header alone") << QByteArray("x") << start << QString() << "Invalid file";
}

void TestFiles::openStyle() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<uint>, colours);
    QFETCH(QString, error);
    QFETCH(QString, message);

    const QString file = path("colours.zs");
    QVERIFY(writeBytes(file, bytes));
    Session model;
    disturb(model);
    // Net and log are copied before the open, because a style file may change only the colours,
    // whether it is accepted or refused.
    const Net net = model.net();
    const QString log = logDump(model);

    Message m;
    QCOMPARE(coretest::zelvoErrorOf([&] { m = model.openStyle(fsPath(file)); }), error);
    QCOMPARE(QString::fromStdString(m.value_or("")), message);
    QCOMPARE(coloursOf(model), colours);
    QCOMPARE(netText(model.net()), netText(net));
    QCOMPARE(logDump(model), log);
}

void TestFiles::openStyleMissingFile() {
    Session model;
    disturb(model);
    const QString file = path("none.zs");
    QCOMPARE(coretest::zelvoErrorOf([&] { model.openStyle(fsPath(file)); }),
             QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(file));
    QCOMPARE(coloursOf(model), kStartColours);
}

void TestFiles::styleRoundTrip() {
    Session source;
    // The colours all fit in six hex digits, which a round trip needs: saving writes longer values
    // in full, but reading uses only the first six characters, so 0x1000000 would come back as
    // 0x100000.
    testsession::setFaceColors(source, {0x000000, 0x123456, 0xFEDCBA, 0x0000FF, 0x00FF00, 0xFF0000, 0x010203});
    const QString file = path("round.zs");
    QVERIFY(source.saveStyle(fsPath(file)).has_value());
    Session target;
    // Gives the target seven colours that all differ from the source's, so a value that was not
    // read would show.
    disturb(target);
    QVERIFY(!target.openStyle(fsPath(file)));
    QVERIFY(target.faceColors() == source.faceColors());
}

// Supplies main() with a QCoreApplication and no GUI, so the tests run without a display. The moc
// output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
