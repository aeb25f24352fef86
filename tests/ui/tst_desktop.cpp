// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop program: a file named on the command line or
// dropped on the window opens as its menu command opens it; the file
// dialogs start in the folder of the last file used; the window reopens
// where it was closed. Settings live in a temporary folder (see
// ZELVO_WINDOW_TEST_MAIN).
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

#include "scriptedprompts.h"
#include "testfiles.h"
#include "windowfixture.h"
#include "ui/commandline.h"
#include "ui/geometry.h"
#include "ui/prompts.h"

namespace {

using zelvo::ui::CommandLine;
using Action = CommandLine::Action;

// Opening this replays two moves and leaves "4 LT", "3 DN" in the log. Tests that open it compare
// with those two entries or their count, so a change here has to be made there too.
const QByteArray kGame("2X2 1\r\n4 LT\r\n3 DN\r\n");
// Stops at its second entry ("Grid index out of range").
const QByteArray kStoppingGame("2X2 1\r\n4 LT\r\n0 LT\r\n3 UP\r\n");
// Colour values 0x00BBGGRR for indexes 0..6.
const QByteArray kStyle("z\r\n102030 405060 708090 A0B0C0 0D0E0F 332211 665544 \r\n");
// kStyle as Qt colours, to be kept in step with it. The bytes swap ends on the way: "A0B0C0" is
// blue A0, green B0, red C0, which gives QColor(0xC0, 0xB0, 0xA0) at index 3.
const QList<QColor> kStyleColors{QColor(0x30, 0x20, 0x10), QColor(0x60, 0x50, 0x40), QColor(0x90, 0x80, 0x70),
                                 QColor(0xC0, 0xB0, 0xA0), QColor(0x0F, 0x0E, 0x0D), QColor(0x11, 0x22, 0x33),
                                 QColor(0x44, 0x55, 0x66)};

// The colour the style gives a net cell's code.
QColor styleColorOf(zelvo::CellCode code) { return kStyleColors[code % 10]; }

// What a user sees after an open: boxes, log, net and colours.
struct Outcome {
    QStringList messages;
    QStringList errors;
    QStringList log;
    zelvo::Net net{};
    zelvo::FaceColorTable colors{};
    // Catches a net drawn differently although its codes and colour table are equal.
    QImage netPixels;
    // Member by member, so one == covers the boxes, the log, the model and the drawn pixels at
    // once.
    bool operator==(const Outcome&) const = default;
};

// The frame's top-left where a window with no remembered place goes.
QPoint centredPlace() {
    // Worked in whole pixels, and the tests compare the result exactly, so the program has to
    // round the same way. QRect::center() of a 1000 x 800 area at (0, 0) is (499, 399); a 400 x
    // 300 frame would then go to (299, 249).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = zelvo::ui::geometry::kOuterSize;
    return area.center() - QPoint(outer.width() / 2, outer.height() / 2);
}

}  // namespace

// Each test function, and each data row of one, runs between its own init() and cleanup(), so it
// begins with empty settings, an empty folder and a new window. A test that wants a second run of
// the program calls closeWindow() and openWindow() itself, which leaves the settings in place.
// QObject has to stay the first base class for moc.
class TestDesktop : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void fileOpensAsItsMenuCommand_data();
    void fileOpensAsItsMenuCommand();
    void dropOpensZelFiles_data();
    void dropOpensZelFiles();
    void rememberedFolderStartsNextDialog_data();
    void rememberedFolderStartsNextDialog();
    void rememberedFolderGoneFallsBack();
    void sameFolderAgainLeavesTheSettingsFile();
    void reopensWhereClosed();
    void offScreenPlaceFallsBackToCentred_data();
    void offScreenPlaceFallsBackToCentred();
    void mostlyOnScreenPlaceKept();

private:
    // Gives the full path in the temporary folder even when nothing is written: the content
    // "<missing>" stands for a file that does not exist. A name with a subfolder, such as
    // "games/game.ZEL", is used after the test has made that folder.
    QString file(const QString& name, const QByteArray& content) {
        const QString path = dir_->filePath(name);
        if (content != "<missing>") testfiles::writtenFile(path, content);
        return path;
    }
    // The values are listed in the order of Outcome's fields; a field added there needs its value
    // at the same position here.
    Outcome outcome() const {
        return {prompts->messages, prompts->errors, logEntries(), w->session().net(), w->session().faceColors(),
                netImage()};
    }
    // Opens `path` the way the program opens its command-line file.
    void openFromCommandLine(const QString& path) {
        // The first argument is the program's own name, as in argv, and is not taken as the file.
        const CommandLine line = zelvo::ui::parseCommandLine({QStringLiteral("ZelvoCube"), path});
        QCOMPARE(line.action, Action::Run);
        QCOMPARE(line.file, std::optional<QString>(path));
        // Both baselines are taken before openOnStart(), so that the wait below can tell a new box
        // or a repaint from what was there already. A style file adds no log entry and is noticed
        // by its pixels, a missing file by its error. A log that already has entries would end the
        // wait at once, so callers start with an empty one.
        const qsizetype before = prompts->messages.size() + prompts->errors.size();
        const auto netBefore = netImage();
        zelvo::ui::openOnStart(*w, line);
        // Opened from the event loop, after the window shows: wait for it.
        QTRY_VERIFY(prompts->messages.size() + prompts->errors.size() > before || netImage() != netBefore ||
                    !logEntries().isEmpty());
    }
    // Plays a drag that enters the window and is released at its centre. The result says only
    // whether the window took the drop; the file opens, or the refusal is shown, later from the
    // event loop, so callers wait for the effect.
    bool sendDrop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = w->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        // A drag refused on entry gets no drop event, as with a real drag in Qt.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        return drop.isAccepted();
    }
    // The folder the real open dialog starts in; the dialog is cancelled.
    static QString realDialogFolder() {
        // openFileName() blocks until the dialog closes, so the code that reads and closes the
        // dialog has to be queued first; it then runs inside the dialog's own event loop. It looks
        // for a QFileDialog widget, which is why the caller turns native dialogs off.
        QString shown;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
                    shown = dialog->directory().absolutePath();
                    // Ends the blocking call below. Without it the test would wait for a user.
                    dialog->reject();
                }
        });
        zelvo::ui::QtPrompts real;
        const auto answer = real.openFileName(nullptr);
        // An answer means that the dialog was not cancelled; the marker equals no folder path, so
        // the caller's comparison fails and shows it.
        return answer ? QStringLiteral("<accepted>") : shown;
    }

    // Replaced for each test row. Its destructor deletes the folder with the files written by
    // file().
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestDesktop::init() {
    // Has to come before openWindow(): a new window takes its place from the settings, and one
    // left by an earlier test would move it.
    QSettings().clear();
    dir_ = std::make_unique<QTemporaryDir>();
    openWindow();
}

void TestDesktop::cleanup() {
    // The window goes first, while the folder its files came from still exists.
    closeWindow();
    dir_.reset();
}

void TestDesktop::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // Null and not merely empty: commandLine() turns a null string into std::nullopt and anything
    // else into a file name.
    QTest::addColumn<QString>("file");      // null: none
    QTest::addColumn<QString>("textHas");  // part of the text to print

    QTest::newRow("nothing") << QStringList{} << Action::Run << QString() << QString();
    QTest::newRow("one file") << QStringList{"game.ZEL"} << Action::Run << "game.ZEL" << QString();
    // After "--" a leading dash no longer marks an option, so this is a file name.
    QTest::newRow("file after --") << QStringList{"--", "-odd.ZEL"} << Action::Run << "-odd.ZEL" << QString();
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << QString()
                               << QStringLiteral("ZelvoCube " ZELVO_EXPECTED_VERSION "\n");
    // The version request wins over the file, which is then not reported at all.
    QTest::newRow("-v with a file") << QStringList{"a.ZEL", "-v"} << Action::ShowVersion << QString()
                                    << QStringLiteral("ZelvoCube " ZELVO_EXPECTED_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << QString() << "[file]";
    // Help wins over a failure: the same unknown option without -h would be an error.
    QTest::newRow("-h next to an unknown option") << QStringList{"-platform", "xcb", "-h"} << Action::ShowHelp
                                                  << QString() << "Open Zelvo Data";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << Action::ShowHelp << QString() << "[file]";
    QTest::newRow("two files") << QStringList{"a.ZEL", "b.ZEL"} << Action::Fail << QString() << "--help";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Action::Fail << QString() << "frobnicate";
}

void TestDesktop::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, file);
    QFETCH(QString, textHas);
    const CommandLine line = zelvo::ui::parseCommandLine(QStringList{QStringLiteral("ZelvoCube")} + arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(line.file, file.isNull() ? std::nullopt : std::optional<QString>(file));
    // A null textHas is contained in any text, so rows without one leave the text unchecked.
    QVERIFY2(line.text.contains(textHas), qPrintable(line.text));
    // The version output is compared whole, since the check above would let extra lines through.
    if (action == Action::ShowVersion) QCOMPARE(line.text, textHas);
}

// Each file opened from the command line (and so by the shared openFile)
// ends exactly as the matching menu command ends on a fresh window.
void TestDesktop::fileOpensAsItsMenuCommand_data() {
    QTest::addColumn<QByteArray>("content");  // "<missing>": no file
    QTest::addColumn<QString>("menuCommand");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("move data") << kGame << "mnuOpenZelvodata" << QStringList{"4 LT", "3 DN"} << QStringList{};
    QTest::newRow("style") << kStyle << "mnuOpenZelvoStyle" << QStringList{} << QStringList{};
    // The failing entry is logged before the replay stops, so "0 LT" is in the log while the "3
    // UP" after it is not.
    QTest::newRow("replay stops at an entry") << kStoppingGame << "mnuOpenZelvodata" << QStringList{"4 LT", "0 LT"}
                                              << QStringList{"Grid index out of range."};
    // The real message contains the path, which is known only once the temporary folder exists;
    // fileOpensAsItsMenuCommand() puts it in place of this marker.
    QTest::newRow("missing") << QByteArray("<missing>") << "mnuOpenZelvodata" << QStringList{}
                             << QStringList{"<open error>"};
    QTest::newRow("empty") << QByteArray() << "mnuOpenZelvodata" << QStringList{}
                           << QStringList{"List index out of bounds (0)"};
    // The file has a first line, index 0, but no line of colours at index 1, hence the 1 where the
    // empty file gives 0.
    QTest::newRow("style without values") << QByteArray("z\r\n") << "mnuOpenZelvoStyle" << QStringList{}
                                          << QStringList{"List index out of bounds (1)"};
}

// Opens the file twice, in two windows: from the command line, checked against the row's
// expectations, and then through the menu, checked only for being equal to the first outcome. An
// error in both ways of opening is therefore caught by the first half alone.
void TestDesktop::fileOpensAsItsMenuCommand() {
    QFETCH(QByteArray, content);
    QFETCH(QString, menuCommand);
    QFETCH(QStringList, log);
    QFETCH(QStringList, errors);
    const QString path = file(QStringLiteral("game.ZEL"), content);
    // Taken before anything opens, as the state that a failed open has to leave untouched.
    const Outcome start = outcome();

    openFromCommandLine(path);
    const Outcome fromCommandLine = outcome();
    QCOMPARE(fromCommandLine.log, log);
    if (!errors.isEmpty() && errors.front() == "<open error>")
        errors = QStringList{"Cannot open file \"" + path + "\". No such file or directory."};
    QCOMPARE(fromCommandLine.errors, errors);
    if (content == kStyle) {
        QVERIFY(fromCommandLine.net == start.net);
        // A style changes colours, not stickers: the codes stay and each cell is redrawn by the
        // last digit of its code, so 13 takes kStyleColors[3]. cellColor() takes the column first,
        // the net array the row first.
        for (int row = 0; row < zelvo::kNetRows; ++row)
            for (int col = 0; col < zelvo::kNetCols; ++col)
                QCOMPARE(cellColor(col, row), styleColorOf(w->session().net()[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
        QCOMPARE(find<Swatch>("Shape1")->fill(), kStyleColors[1]);
    } else if (log.isEmpty()) {
        // Nothing was read: the start state, net pixels included.
        QVERIFY(fromCommandLine.net == start.net);
        QVERIFY(fromCommandLine.colors == start.colors);
        QVERIFY(fromCommandLine.netPixels == start.netPixels);
    } else {
        // Holds for the stopped replay too, because its first entry, "4 LT", was applied before
        // the error.
        QVERIFY(fromCommandLine.net != start.net);
    }

    closeWindow();
    openWindow();
    // The scripted dialog hands this path to the menu command, so no real dialog opens.
    prompts->openAnswers << path;
    trigger(qPrintable(menuCommand));
    QVERIFY(outcome() == fromCommandLine);
}

void TestDesktop::dropOpensZelFiles_data() {
    QTest::addColumn<QStringList>("names");  // dropped files, written from kGame or kStyle; "/" ends a folder
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("log");
    // A "%1" in it stands for the temporary folder, filled in by dropOpensZelFiles().
    QTest::addColumn<QString>("refusal");  // the message a refused drop gives

    QTest::newRow("game.ZEL") << QStringList{"game.ZEL"} << true << QStringList{"4 LT", "3 DN"} << "";
    QTest::newRow("lower-case game.zel") << QStringList{"game.zel"} << true << QStringList{"4 LT", "3 DN"} << "";
    QTest::newRow("style.ZEL") << QStringList{"style.ZEL"} << true << QStringList{} << "";
    QTest::newRow("game.txt") << QStringList{"game.txt"} << false << QStringList{}
                              << "\"%1/game.txt\" is not a .ZEL file. Only .ZEL files can be opened.";
    QTest::newRow("two files") << QStringList{"game.ZEL", "other.ZEL"} << false << QStringList{}
                               << "Drop one file at a time: 2 files were dropped.";
    // The name ends in .ZEL, so this row shows that the extension alone is not enough: a folder is
    // refused with its own message.
    QTest::newRow("a folder") << QStringList{"games.ZEL/"} << false << QStringList{}
                              << "\"%1/games.ZEL\" is a folder. Only .ZEL files can be opened.";
}

void TestDesktop::dropOpensZelFiles() {
    QFETCH(QStringList, names);
    QFETCH(bool, taken);
    QFETCH(QStringList, log);
    QFETCH(QString, refusal);
    QList<QUrl> urls;
    for (const QString& name : names) {
        // The slash only marks the entry as a folder. It is cut off for the URL, so that
        // "games.ZEL/" is dropped as "games.ZEL", the form the refusal quotes.
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(dir_->path()).mkdir(name));
            urls << QUrl::fromLocalFile(dir_->filePath(name.chopped(1)));
            continue;
        }
        // The content follows from the name: a name that begins with "style" gets the colours, any
        // other the two moves.
        urls << QUrl::fromLocalFile(file(name, name.startsWith(QLatin1String("style")) ? kStyle : kGame));
    }
    const Outcome start = outcome();

    QCOMPARE(sendDrop(urls), taken);
    if (!taken) {
        // Said once the drop has ended; nothing else changes.
        QTRY_COMPARE(prompts->messages, QStringList{refusal.contains(QLatin1String("%1")) ? refusal.arg(dir_->path()) : refusal});
        Outcome after = outcome();
        // The refusal has been checked, so it is taken out and one comparison covers all the other
        // fields.
        after.messages = start.messages;
        QVERIFY(after == start);
        return;
    }
    // A style leaves the log empty, so waiting for the log would succeed before the file was read;
    // the colour of a cell shows that it was.
    if (!log.isEmpty()) {
        QTRY_COMPARE(logEntries(), log);
    } else {
        QTRY_COMPARE(cellColor(0, 0), styleColorOf(w->session().net()[0][0]));
    }
    QVERIFY(prompts->errors.isEmpty());
    QCOMPARE(prompts->openCalls, 0);  // no dialog
}

void TestDesktop::rememberedFolderStartsNextDialog_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu open") << "menu open";
    QTest::newRow("menu save") << "menu save";
    QTest::newRow("command line") << "command line";
    QTest::newRow("drop") << "drop";
}

void TestDesktop::rememberedFolderStartsNextDialog() {
    QFETCH(QString, how);
    // realDialogFolder() can find and close only Qt's own dialog widget.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Before any file was used the built-in rule holds.
    const QString builtIn = QDir(QStringLiteral("d:\\ramdisk")).exists() ? QStringLiteral("d:\\ramdisk") : QDir::homePath();
    // On Linux the backslash is an ordinary character and "d:\ramdisk" a relative name, so the
    // home folder is normally the one expected here.
    QCOMPARE(realDialogFolder(), QDir(builtIn).absolutePath());

    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("games")));
    const QString path = file(QStringLiteral("games/game.ZEL"), kGame);
    if (how == "menu open") {
        prompts->openAnswers << path;
        trigger("mnuOpenZelvodata");
    } else if (how == "menu save") {
        // file() has just written it; the save has to create the file itself.
        QFile::remove(path);
        // One turn gives the log an entry to save, and accounts for the single entry expected
        // below where the opened game gives two.
        click(find<ShiftLabel>("lbshleft"));
        prompts->saveAnswers << path;
        trigger("mnusavZelvodata");
        QCOMPARE(prompts->messages, QStringList{"File(Zelvo data) was saved"});
    } else if (how == "command line") {
        openFromCommandLine(path);
    } else {
        QVERIFY(sendDrop({QUrl::fromLocalFile(path)}));
    }
    QTRY_COMPARE(logEntries().size(), how == "menu save" ? 1 : 2);
    QVERIFY(prompts->errors.isEmpty());
    const QString games = QDir(dir_->filePath(QStringLiteral("games"))).absolutePath();
    QCOMPARE(realDialogFolder(), games);

    // A failed open leaves the remembered folder alone.
    prompts->openAnswers << dir_->filePath(QStringLiteral("missing.ZEL"));
    trigger("mnuOpenZelvodata");
    QCOMPARE(prompts->errors.size(), 1);
    QCOMPARE(realDialogFolder(), games);

    // Remembered across runs: a new window's dialog starts there too.
    closeWindow();
    openWindow();
    QCOMPARE(zelvo::ui::initialDialogFolder(), games);
}

void TestDesktop::sameFolderAgainLeavesTheSettingsFile() {
    // The settings file is replaced when the remembered folder changes,
    // and left as it is when a file comes from the same folder again.
    const auto settingsFile = [] {
        // Inode and modification time together show both kinds of write: a file put in place of
        // the old one has another inode, and one rewritten in place has a new time. The
        // nanoseconds separate writes within the same second.
        struct stat st {};
        // A null string means there is no settings file, which is why the first reading is checked
        // for being non-empty.
        if (::stat(QFile::encodeName(QSettings().fileName()).constData(), &st) != 0) return QString();
        return QStringLiteral("%1 %2.%3").arg(st.st_ino).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
    };
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("one")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("two")));
    const auto open = [this](const QString& name) {
        prompts->openAnswers << file(name, kGame);
        trigger("mnuOpenZelvodata");
        QVERIFY(prompts->errors.isEmpty());
    };
    open(QStringLiteral("one/a.ZEL"));
    // Read directly after the menu command, with no wait, so the folder has to be on disk by the
    // time the command returns.
    const QString first = settingsFile();
    QVERIFY(!first.isEmpty());
    // Another file from the same folder, so a write caused by the file's name rather than its
    // folder would show up.
    open(QStringLiteral("one/b.ZEL"));
    QCOMPARE(settingsFile(), first);
    open(QStringLiteral("two/c.ZEL"));
    QVERIFY(settingsFile() != first);
    QCOMPARE(zelvo::ui::initialDialogFolder(), QDir(dir_->filePath(QStringLiteral("two"))).absolutePath());
}

void TestDesktop::rememberedFolderGoneFallsBack() {
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("gone")));
    const QString path = file(QStringLiteral("gone/game.ZEL"), kGame);
    prompts->openAnswers << path;
    trigger("mnuOpenZelvodata");
    QCOMPARE(zelvo::ui::initialDialogFolder(), QDir(dir_->filePath(QStringLiteral("gone"))).absolutePath());
    // The settings still name the folder; only the folder itself is gone, so the fallback has to
    // come from a check made when the folder is asked for.
    QVERIFY(QDir(dir_->filePath(QStringLiteral("gone"))).removeRecursively());
    const QString builtIn = QDir(QStringLiteral("d:\\ramdisk")).exists() ? QStringLiteral("d:\\ramdisk") : QDir::homePath();
    QCOMPARE(zelvo::ui::initialDialogFolder(), builtIn);
}

void TestDesktop::reopensWhereClosed() {
    QCOMPARE(w->frameGeometry().topLeft(), centredPlace());  // nothing remembered yet
    const QPoint place(40, 30);
    w->move(place);
    // A window system may apply a move later, so the place is waited for; closing earlier could
    // store the old one.
    QTRY_COMPARE(w->frameGeometry().topLeft(), place);
    // The place is in the settings when close() returns, as offScreenPlaceFallsBackToCentred()
    // checks.
    QVERIFY(w->close());

    closeWindow();
    openWindow();
    QCOMPARE(w->frameGeometry().topLeft(), place);
    QCOMPARE(w->frameGeometry().size(), zelvo::ui::geometry::kOuterSize);
}

void TestDesktop::offScreenPlaceFallsBackToCentred_data() {
    QTest::addColumn<QPoint>("place");  // relative to the available area's top-left
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = zelvo::ui::geometry::kOuterSize.width();
    QTest::newRow("far away") << QPoint(5000, 5000);
    QTest::newRow("left of the screen") << QPoint(-width + 100, 10);
    // One pixel too far: with an area 1000 wide and a window 400 wide the place is 601 and the
    // right edge ends at 1001. The full width has to fit, unlike the height.
    QTest::newRow("right edge cut off") << QPoint(area.width() - width + 1, 10);
    QTest::newRow("above the screen") << QPoint(10, -5);
    QTest::newRow("title bar below the bottom") << QPoint(10, area.height() - 10);
    const int height = zelvo::ui::geometry::kOuterSize.height();
    // 40 pixels of the window show, so the row is refused for the hidden part and not for the
    // title bar.
    QTest::newRow("only the title bar on the screen") << QPoint(10, area.height() - 40);
    // Two fifths of the height stay visible: 200 of 500 pixels, with 300 below the edge.
    // mostlyOnScreenPlaceKept() is the counterpart with three fifths, so the limit of one half
    // lies between the two.
    QTest::newRow("less than half on the screen") << QPoint(10, area.height() - height * 2 / 5);
}

// A place where the title bar and more than half of the window lie on the
// screen is kept, even with the rest of the window below its bottom.
void TestDesktop::mostlyOnScreenPlaceKept() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint at = area.topLeft() + QPoint(10, area.height() - zelvo::ui::geometry::kOuterSize.height() * 3 / 5);
    w->move(at);
    QTRY_COMPARE(w->frameGeometry().topLeft(), at);
    QVERIFY(w->close());

    closeWindow();
    openWindow();
    QCOMPARE(w->frameGeometry().topLeft(), at);
}

void TestDesktop::offScreenPlaceFallsBackToCentred() {
    QFETCH(QPoint, place);
    const QPoint at = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + place;
    w->move(at);
    QTRY_COMPARE(w->frameGeometry().topLeft(), at);
    QVERIFY(w->close());
    // The place is stored as it was, off the screen or not, and judged when a window opens.
    // Without this check the test would also pass if nothing had been stored, since an
    // unremembered window is centred as well.
    QCOMPARE(QSettings().value(QStringLiteral("window/place")).toPoint(), at);

    closeWindow();
    openWindow();
    QCOMPARE(w->frameGeometry().topLeft(), centredPlace());
}

ZELVO_WINDOW_TEST_MAIN(TestDesktop)

#include "tst_desktop.moc"
