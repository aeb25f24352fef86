// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bad files through the window's File menu, with scripted dialogs: each row
// names a file (or a path that is not a file), what the user is told, and
// what the cube, the log and the colours look like afterwards.
//
// Before every row the user has made two moves and put the current cell at
// column 4, row 6, and has loaded a style of their own, so a file that must
// change nothing shows it.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "filesizelimit.h"
#include "session/session.h"
#include "scriptedprompts.h"
#include "testfiles.h"
#include "testnets.h"
#include "windowfixture.h"
#include "ui/widgets.h"

using zelvo::FaceColorTable;
using zelvo::GridCell;
using zelvo::MoveDirection;
using zelvo::Net;
using testfiles::raw;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// The style the user loaded before each row, and its file.
constexpr FaceColorTable kUserColors = {0x101010, 0x202020, 0x303030, 0x404040, 0x505050, 0x606060, 0x707070};
const QByteArray kUserStyle("z\r\n101010 202020 303030 404040 505050 606060 707070 \r\n");
// The moves made before each row: column 3 up, then row 2 left.
const QByteArrayList kUserLog{"4|UP", "3|LT"};
constexpr GridCell kUserCell{4, 6};

MoveDirection directionOf(const QString& text) {
    if (text == QLatin1String("LT")) return MoveDirection::Left;
    if (text == QLatin1String("RT")) return MoveDirection::Right;
    if (text == QLatin1String("UP")) return MoveDirection::Up;
    return MoveDirection::Down;
}

// The net after `moves` ("<index> <direction>") made with the shift commands
// on the start layout, the index naming the row or column from 1.
Net netAfterMoves(const QStringList& moves) {
    zelvo::Session cube;
    for (const QString& move : moves) {
        const int v = move.left(1).toInt() - 1;
        cube.setCurrent({v, v});
        if (cube.shift(directionOf(move.mid(2)))) qWarning("reference move %s refused", qPrintable(move));
    }
    return cube.net();
}

QList<uint> colorList(const FaceColorTable& colors) { return QList<uint>(colors.begin(), colors.end()); }

QList<uint> userColorsWith(std::initializer_list<std::pair<int, uint>> changes) {
    QList<uint> colors = colorList(kUserColors);
    for (const auto& [index, value] : changes) colors[index] = value;
    return colors;
}

// The error box's text for a row; %1 stands for the file's full path.
QStringList expectedErrors(const QString& error, const QString& path) {
    if (error.isEmpty()) return {};
    return {error.contains(QLatin1String("%1")) ? error.arg(path) : error};
}

QColor toQColor(uint value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// 10 MB of junk: a header line, then lines of 200 bytes from 0x80..0xFF (no
// line breaks, no NUL). Returns the expected log of its first 49 lines too.
QByteArray tenMegabytesOfJunk(QByteArrayList* expectedLog) {
    quint32 state = 12345;
    auto junkByte = [&state] {
        state = state * 1664525u + 1013904223u;
        return char(0x80 | (state >> 24));
    };
    QByteArray text("#junk");
    text.reserve(10 * 1024 * 1024 + 256);
    int lines = 0;
    while (text.size() < 10 * 1024 * 1024) {
        QByteArray line;
        for (int i = 0; i < 200; ++i) line += junkByte();
        if (++lines <= 49) *expectedLog << line.left(1) + '|' + line.mid(2, 2);
        text += "\r\n" + line;
    }
    return text;
}


}  // namespace

class TestBadFiles : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openMoveData_data();
    void openMoveData();
    void openStyle_data();
    void openStyle();
    void save_data();
    void save();
    void styleRoundTrip();
    void failedPlacementMovesTheRowOnly();
    void undoAllAfterAnOpenThatStopped();

private:
    void clickCell(GridCell cell) { WindowFixture::clickCell(cell.col, cell.row); }
    QByteArrayList logRows() const {
        QByteArrayList rows;
        for (int r = 1; r <= zelvo::kLogCapacity && w->session().log().hasEntry(r); ++r)
            rows << QByteArray::fromStdString(w->session().log().cell(r, zelvo::LogColumn::Index) + "|" +
                                              w->session().log().cell(r, zelvo::LogColumn::Direction));
        return rows;
    }
    // A path in the temporary folder prepared as `where` says: "file" holds
    // `content`, "missing" does not exist, "folder" is a directory,
    // "noFolder" lies in a folder that does not exist.
    QString preparedPath(const QString& where, const QByteArray& content);

    std::unique_ptr<QTemporaryDir> dir;
    Net userNet{};
};

void TestBadFiles::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    openWindow();
    if (QTest::currentTestFailed()) return;

    clickCell({3, 2});
    click("lbshup");
    click("lbshleft");
    clickCell(kUserCell);
    const QString style = dir->filePath(QStringLiteral("user.ZEL"));
    QVERIFY(writeBytes(style, kUserStyle));
    prompts->openAnswers << style;
    trigger("mnuOpenZelvoStyle");

    QCOMPARE(logRows(), kUserLog);
    QVERIFY(w->session().faceColors() == kUserColors);
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
    userNet = w->session().net();
}

void TestBadFiles::cleanup() {
    closeWindow();
    dir.reset();
}

QString TestBadFiles::preparedPath(const QString& where, const QByteArray& content) {
    if (where == QLatin1String("noFolder")) return dir->filePath(QStringLiteral("no such folder/game.ZEL"));
    const QString path = dir->filePath(QStringLiteral("game.ZEL"));
    if (where == QLatin1String("file")) testfiles::writtenFile(path, content);
    if (where == QLatin1String("folder") && !QDir().mkpath(path)) qWarning("cannot make %s", qPrintable(path));
    return path;
}

// --- Open Zelvo Data ------------------------------------------------------------

void TestBadFiles::openMoveData_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");  // the plain message box, "" for none
    QTest::addColumn<QString>("error");    // the error box as shown, %1 = full path
    QTest::addColumn<bool>("kept");        // net, log and current cell exactly as before
    QTest::addColumn<QStringList>("moves");      // otherwise: the moves the net shows
    QTest::addColumn<QByteArrayList>("log");     // and the log, "index|direction"

    const QStringList none;
    const QByteArrayList empty;
    QTest::newRow("empty file") << QByteArray() << "file" << "" << "List index out of bounds (0)" << true << none
                                << empty;
    QTest::newRow("only a NUL") << raw("\0\r\n2X2 1\r\n3 LT\r\n") << "file" << "" << "List index out of bounds (0)"
                                << true << none << empty;
    QTest::newRow("style file") << kUserStyle << "file" << "Invalid file" << "" << true << none << empty;
    QTest::newRow("path does not exist") << QByteArray() << "missing" << ""
                                         << "Cannot open file \"%1\". No such file or directory." << true << none
                                         << empty;
    QTest::newRow("path is a folder") << QByteArray() << "folder" << "" << "Cannot open file \"%1\". Is a directory."
                                      << true << none << empty;
    // A header without entries resets the cube and the log, then says so.
    QTest::newRow("header only") << QByteArray("2X2 1\r\n") << "file" << "No data found" << "" << false << none
                                 << empty;
    QTest::newRow("CR LF") << QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n") << "file" << "" << "" << false
                           << QStringList{"4 LT", "3 DN"} << QByteArrayList{"4|LT", "3|DN"};
    QTest::newRow("CR only") << QByteArray("2X2 1\r4 LT\r3 DN\r") << "file" << "" << "" << false
                             << QStringList{"4 LT", "3 DN"} << QByteArrayList{"4|LT", "3|DN"};
    QTest::newRow("LF only") << QByteArray("2X2 1\n4 LT\n3 DN") << "file" << "" << "" << false
                             << QStringList{"4 LT", "3 DN"} << QByteArrayList{"4|LT", "3|DN"};
    // Lower-case directions read as upper case.
    QTest::newRow("lower case") << QByteArray("2X2 1\r\n4 rt\r\n3 up\r\n") << "file" << "" << "" << false
                                << QStringList{"4 RT", "3 UP"} << QByteArrayList{"4|rt", "3|up"};
    // A line of one character is an index with no direction: down.
    QTest::newRow("one-character lines") << QByteArray("2\r\n4\r\n3\r\n") << "file" << "" << "" << false
                                         << QStringList{"4 DN", "3 DN"} << QByteArrayList{"4|", "3|"};
    // The text ends at the first NUL.
    QTest::newRow("NUL in the middle") << raw("2X2 1\r\n4 LT\r\n\0\r\n3 DN\r\n") << "file" << "" << "" << false
                                       << QStringList{"4 LT"} << QByteArrayList{"4|LT"};
    // A PNG's first bytes: "\x89PNG", then "\x1a", then a NUL. An index that is
    // not a number reads as 3, an unknown direction as down.
    QTest::newRow("binary junk (PNG header)") << raw("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10") << "file" << "" << ""
                                              << false << QStringList{"3 DN"} << QByteArrayList{"\x1a|"};
    QTest::newRow("index letters") << QByteArray("2X2 1\r\nA LT\r\nb UP\r\n") << "file" << "" << "" << false
                                   << QStringList{"3 LT", "3 UP"} << QByteArrayList{"A|LT", "b|UP"};
    // Indexes outside the grid stop the replay with the grid's error; the
    // moves before stay made, the log keeps the entries up to the one that
    // stopped it and drops the later ones, which were never made.
    QTest::newRow("index 0") << QByteArray("2X2 1\r\n4 LT\r\n0 LT\r\n3 UP\r\n") << "file" << ""
                             << "Grid index out of range." << false << QStringList{"4 LT"}
                             << QByteArrayList{"4|LT", "0|LT"};
    QTest::newRow("index 7") << QByteArray("2X2 1\r\n7 UP\r\n") << "file" << "" << "Grid index out of range." << false
                             << none << QByteArrayList{"7|UP"};
    QTest::newRow("index 9") << QByteArray("2X2 1\r\n3 RT\r\n9 DN\r\n") << "file" << ""
                             << "Grid index out of range." << false << QStringList{"3 RT"}
                             << QByteArrayList{"3|RT", "9|DN"};

    QByteArray fiftyTwo("2X2 1\r\n");
    QStringList first49;
    QByteArrayList first49Log;
    for (int i = 0; i < 52; ++i) {
        const QByteArray move = (i % 2 ? "3 " : "4 ") + QByteArray(i % 3 ? "LT" : "UP");
        fiftyTwo += move + "\r\n";
        if (i < 49) {
            first49 << QString::fromLatin1(move);
            first49Log << move.left(1) + '|' + move.mid(2);
        }
    }
    QTest::newRow("52 entries: the first 49 count") << fiftyTwo << "file" << "" << "" << false << first49
                                                    << first49Log;

    QByteArrayList junkLog;
    const QByteArray junk = tenMegabytesOfJunk(&junkLog);
    QStringList junkMoves;
    for (int i = 0; i < 49; ++i) junkMoves << QStringLiteral("3 DN");
    QTest::newRow("10 MB of junk") << junk << "file" << "" << "" << false << junkMoves << junkLog;
}

void TestBadFiles::openMoveData() {
    QFETCH(QByteArray, content);
    QFETCH(QString, where);
    QFETCH(QString, message);
    QFETCH(QString, error);
    QFETCH(bool, kept);
    QFETCH(QStringList, moves);
    QFETCH(QByteArrayList, log);

    const QString path = preparedPath(where, content);
    prompts->openAnswers << path;
    trigger("mnuOpenZelvodata");

    QCOMPARE(prompts->openCalls, 2);  // the style in init(), then this one
    QCOMPARE(prompts->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(prompts->errors, expectedErrors(error, path));
    if (kept) {
        QVERIFY(w->session().net() == userNet);
        QCOMPARE(logRows(), kUserLog);
        QCOMPARE(w->session().current(), kUserCell);
    } else {
        QVERIFY(w->session().net() == netAfterMoves(moves));
        QCOMPARE(logRows(), log);
    }
    // The net view follows the model: the current cell it frames is the
    // model's, and the colours are untouched by a move-data file.
    QCOMPARE(framedCells(), QList<GridCell>{w->session().current()});
    QVERIFY(w->session().faceColors() == kUserColors);

    // The window carries on: a shift turns the net it left and is logged
    // (while the log has room), with no further message or error.
    const Net before = w->session().net();
    QByteArrayList logAfter = logRows();
    if (logAfter.size() < zelvo::kLogCapacity) logAfter << "3|LT";
    const QStringList errors = prompts->errors;
    clickCell({2, 2});
    click("lbshleft");
    QVERIFY(w->session().net() == testnets::movedLike(before, testnets::kRow2Left));
    QVERIFY(w->session().net() != before);
    QCOMPARE(logRows(), logAfter);
    QCOMPARE(framedCells(), (QList<GridCell>{GridCell{2, 2}}));
    QCOMPARE(prompts->errors, errors);
    QCOMPARE(prompts->messages, message.isEmpty() ? QStringList() : QStringList{message});
}

// --- Open Zelvo Style -------------------------------------------------------------

void TestBadFiles::openStyle_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<uint>>("colors");  // the face colours afterwards, 0..6

    const QList<uint> kept = colorList(kUserColors);
    QTest::newRow("empty file") << QByteArray() << "file" << "" << "List index out of bounds (0)" << kept;
    QTest::newRow("header only") << QByteArray("z\r\n") << "file" << "" << "List index out of bounds (1)" << kept;
    QTest::newRow("move-data file") << QByteArray("2X2 1\r\n4 LT\r\n") << "file" << "Invalid file" << "" << kept;
    QTest::newRow("header not first") << QByteArray("\r\nz\r\nFFFFFF\r\n") << "file" << "Invalid file" << "" << kept;
    QTest::newRow("binary junk") << raw("\x89PNG\r\n\x1a\n\0\0") << "file" << "Invalid file" << "" << kept;
    QTest::newRow("path does not exist") << QByteArray() << "missing" << ""
                                         << "Cannot open file \"%1\". No such file or directory." << kept;
    QTest::newRow("0 values") << QByteArray("z\r\n   \r\n") << "file" << "" << "" << kept;
    QTest::newRow("6 values") << QByteArray("z\r\n000001 000002 000003 000004 000005 000006\r\n") << "file" << ""
                              << "" << userColorsWith({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}});
    QTest::newRow("7 values, lower-case hex")
        << QByteArray("z\r\nffffff 00ffff 0000ff ff0000 000080 008000 a0a0a0 \r\n") << "file" << "" << ""
        << colorList(zelvo::DefaultFaceColors);
    // More values than colours: refused whole.
    QTest::newRow("8 values") << QByteArray("z\r\n1 2 3 4 5 6 7 8\r\n") << "file" << "" << "Range check error."
                              << kept;
    QTest::newRow("CR only") << QByteArray("z\r00FFFF 0000FF\r") << "file" << "" << ""
                             << userColorsWith({{0, 0x00FFFF}, {1, 0x0000FF}});
    QTest::newRow("LF only") << QByteArray("z\n00FFFF 0000FF") << "file" << "" << ""
                             << userColorsWith({{0, 0x00FFFF}, {1, 0x0000FF}});
    QTest::newRow("one-character lines") << QByteArray("z\r\n1\r\n") << "file" << "" << ""
                                         << userColorsWith({{0, 1}});
    // A quoted value keeps its space; every character of the first six
    // counts, the quote and the space included (code - 48).
    QTest::newRow("quotes") << QByteArray("z\r\n\"AB CD\" 1\r\n") << "file" << "" << ""
                            << userColorsWith({{0, 0xFF2AA0CDu}, {1, 1}});
    QTest::newRow("single quotes") << QByteArray("z\r\n'x y' 2\r\n") << "file" << "" << ""
                                   << userColorsWith({{0, 0xFFFB0417u}, {1, 2}});
    // A tab does not separate values.
    QTest::newRow("tab") << QByteArray("z\r\nFF\t00 0000FF\r\n") << "file" << "" << ""
                         << userColorsWith({{0, 0x0FC900}, {1, 0xFF}});
}

void TestBadFiles::openStyle() {
    QFETCH(QByteArray, content);
    QFETCH(QString, where);
    QFETCH(QString, message);
    QFETCH(QString, error);
    QFETCH(QList<uint>, colors);

    const QString path = preparedPath(where, content);
    prompts->openAnswers << path;
    trigger("mnuOpenZelvoStyle");

    QCOMPARE(prompts->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(prompts->errors, expectedErrors(error, path));
    QCOMPARE(colorList(w->session().faceColors()), colors);
    // Both sets of swatches show the colours 1..6.
    static const char* const colorsTab[] = {"shyellow1", "shred1", "shblue1", "shbrown1", "shgreen1", "shgray1"};
    static const char* const legend[] = {"Shape1", "Shape5", "Shape2", "Shape6", "Shape3", "Shape4"};
    for (int k = 1; k <= 6; ++k) {
        const QColor shown = toQColor(colors[k]);
        QCOMPARE(w->findChild<Swatch*>(QString::fromLatin1(colorsTab[k - 1]))->fill(), shown);
        QCOMPARE(w->findChild<Swatch*>(QString::fromLatin1(legend[k - 1]))->fill(), shown);
    }
    // A style file never touches the cube or the log.
    QVERIFY(w->session().net() == userNet);
    QCOMPARE(logRows(), kUserLog);
}

// --- Save Zelvo Data / Save Zelvo Style --------------------------------------------

void TestBadFiles::save_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("where");     // "existing": a previous file of that name
    QTest::addColumn<bool>("emptyLog");     // clear the log first
    QTest::addColumn<bool>("tooLarge");     // the file system refuses more than 8 bytes per file
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");     // %1 = full path
    QTest::addColumn<QByteArray>("file");   // the file afterwards; null: no file

    const QByteArray previous("previous contents\r\n");
    const QByteArray data("2X2 1\r\n4 UP\r\n3 LT\r\n");
    const QByteArray style = kUserStyle;  // the user's colours, as loaded in init()
    const QString saved = QStringLiteral("File(Zelvo data) was saved");
    const QString styleSaved = QStringLiteral("File(Zelvo style) was saved");
    const QString noFolder = QStringLiteral("Cannot create file \"%1\". No such file or directory.");
    const QString isFolder = QStringLiteral("Cannot create file \"%1\". Is a directory.");
    const QString full = QStringLiteral("Cannot create file \"%1\". File too large.");

    QTest::newRow("data: new file") << "mnusavZelvodata" << "missing" << false << false << saved << "" << data;
    QTest::newRow("data: over a file") << "mnusavZelvodata" << "existing" << false << false << saved << "" << data;
    QTest::newRow("data: empty log") << "mnusavZelvodata" << "existing" << true << false << "No data to save" << ""
                                     << previous;
    QTest::newRow("data: folder does not exist") << "mnusavZelvodata" << "noFolder" << false << false << ""
                                                 << noFolder << QByteArray();
    QTest::newRow("data: path is a folder") << "mnusavZelvodata" << "folder" << false << false << "" << isFolder
                                            << QByteArray();
    QTest::newRow("data: write fails over a file") << "mnusavZelvodata" << "existing" << false << true << "" << full
                                                   << previous;
    QTest::newRow("style: new file") << "mnuSaveZelvoStyle" << "missing" << false << false << styleSaved << ""
                                     << style;
    QTest::newRow("style: over a file") << "mnuSaveZelvoStyle" << "existing" << false << false << styleSaved << ""
                                        << style;
    QTest::newRow("style: folder does not exist") << "mnuSaveZelvoStyle" << "noFolder" << false << false << ""
                                                  << noFolder << QByteArray();
    QTest::newRow("style: write fails over a file") << "mnuSaveZelvoStyle" << "existing" << false << true << ""
                                                    << full << previous;
}

void TestBadFiles::save() {
    QFETCH(QString, action);
    QFETCH(QString, where);
    QFETCH(bool, emptyLog);
    QFETCH(bool, tooLarge);
    QFETCH(QString, message);
    QFETCH(QString, error);
    QFETCH(QByteArray, file);

    const QString path =
        preparedPath(where == QLatin1String("existing") ? QStringLiteral("file") : where, "previous contents\r\n");
    if (emptyLog) click("btnclr");
    const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    prompts->saveAnswers << path;
    {
        std::optional<FileSizeLimit> limit;
        if (tooLarge) QVERIFY(limit.emplace(8).ok());
        trigger(action.toLatin1().constData());
    }

    QCOMPARE(prompts->saveCalls, 1);
    QCOMPARE(prompts->messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(prompts->errors, expectedErrors(error, path));
    if (file.isNull())
        QVERIFY(!QFileInfo(path).isFile());
    else
        QCOMPARE(readBytes(path), file);
    // No temporary file is left behind, whatever happened.
    QStringList after = QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    after.removeAll(QStringLiteral("game.ZEL"));
    QStringList expectedAfter = before;
    expectedAfter.removeAll(QStringLiteral("game.ZEL"));
    QCOMPARE(after, expectedAfter);
    // Saving changes nothing in the window.
    QVERIFY(w->session().net() == userNet);
    QCOMPARE(logRows(), emptyLog ? QByteArrayList() : kUserLog);
}

// --- Saving what was opened ---------------------------------------------------------

// A style opened, saved and opened again. Colours are kept as read, 32 bits,
// and written with "%06X": six-digit values come back unchanged, while
// "ZZZZZZ" reads as 35 * 0x111111 = 0x2555553, is written with seven digits
// and comes back from the first six of them.
void TestBadFiles::styleRoundTrip() {
    const QString first = dir->filePath(QStringLiteral("first.ZEL"));
    const QString second = dir->filePath(QStringLiteral("second.ZEL"));
    QVERIFY(writeBytes(first, QByteArray("z\r\n0A0B0C 1 22 333 4444 55555 ZZZZZZ\r\n")));
    prompts->openAnswers << first << second;
    prompts->saveAnswers << second;

    trigger("mnuOpenZelvoStyle");
    QCOMPARE(colorList(w->session().faceColors()),
             (QList<uint>{0x0A0B0C, 0x1, 0x22, 0x333, 0x4444, 0x55555, 0x2555553}));
    trigger("mnuSaveZelvoStyle");
    QCOMPARE(readBytes(second), QByteArray("z\r\n0A0B0C 000001 000022 000333 004444 055555 2555553 \r\n"));
    w->session().resetFaceColors();
    trigger("mnuOpenZelvoStyle");
    QCOMPARE(prompts->errors, QStringList());
    QCOMPARE(prompts->messages, QStringList{"File(Zelvo style) was saved"});
    QCOMPARE(colorList(w->session().faceColors()),
             (QList<uint>{0x0A0B0C, 0x1, 0x22, 0x333, 0x4444, 0x55555, 0x255555}));
}

// "7 LT" is placed row first: the current row moves to 6 before column 6
// fails, and the column stays where it was.
void TestBadFiles::failedPlacementMovesTheRowOnly() {
    clickCell({1, 1});
    const QString path = preparedPath(QStringLiteral("file"), QByteArray("2X2 1\r\n7 LT\r\n"));
    prompts->openAnswers << path;
    trigger("mnuOpenZelvodata");
    QCOMPARE(prompts->errors, QStringList{"Grid index out of range."});
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QCOMPARE(w->session().current(), (GridCell{1, 6}));
    QCOMPARE(framedCells(), (QList<GridCell>{GridCell{1, 6}}));
}

// An open that stops at a bad entry keeps the entries up to that one and
// drops the later ones, never replayed. "Undo all" then stops at the bad
// entry with the same error and undoes nothing that was not made; only clear
// removes it.
void TestBadFiles::undoAllAfterAnOpenThatStopped() {
    const QString path = preparedPath(QStringLiteral("file"), QByteArray("2X2 1\r\n4 LT\r\n0 LT\r\n3 UP\r\n"));
    prompts->openAnswers << path;
    trigger("mnuOpenZelvodata");
    QCOMPARE(prompts->errors, QStringList{"Grid index out of range."});
    QVERIFY(w->session().net() == netAfterMoves({"4 LT"}));
    QCOMPARE(logRows(), (QByteArrayList{"4|LT", "0|LT"}));
    QCOMPARE(logEntries(), (QStringList{"4 LT", "0 LT"}));  // the log view shows the same

    click("btnundoall");
    QCOMPARE(prompts->errors, (QStringList{"Grid index out of range.", "Grid index out of range."}));
    QVERIFY(w->session().net() == netAfterMoves({"4 LT"}));
    QCOMPARE(logRows(), (QByteArrayList{"4|LT", "0|LT"}));
    click("btnundo");
    QCOMPARE(prompts->errors.size(), 3);
    QCOMPARE(logRows(), (QByteArrayList{"4|LT", "0|LT"}));
    click("btnclr");
    QCOMPARE(logRows(), QByteArrayList());
}

ZELVO_WINDOW_TEST_MAIN(TestBadFiles)

#include "tst_badfiles.moc"
