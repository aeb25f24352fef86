// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile file names and settings through the window: names that look like
// markup reach the real message boxes from the command line and drops and
// show as the text they are, without a hang and without memory growth; a
// name that is not UTF-8 opens; a FIFO in the settings file's place leaves
// the program on defaults; the real save dialog adds ".ZEL" and asks before
// writing through a link; every box the real open and save dialogs show
// has a name in it as plain text. A watchdog alarm ends the test if
// anything hangs.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "scriptedprompts.h"
#include "testfiles.h"
#include "session/session.h"
#include "ui/commandline.h"
#include "ui/geometry.h"
#include "ui/openfile.h"
#include "ui/prompts.h"
#include "windowfixture.h"

namespace {

const QByteArray kGame("2X2 1\r\n4 LT\r\n3 DN\r\n");

qint64 statusKb(const QByteArray& field) {
    QFile in(QStringLiteral("/proc/self/status"));
    if (!in.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : in.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').front().toLongLong();
    return -1;
}

// What a message box showed.
struct Shown {
    bool seen = false;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QSize size;
};

// Watches for the next message box; once it shows, notes what it shows,
// paints it and answers it with `button`.
void answerNextBox(Shown& shown, QMessageBox::StandardButton button = QMessageBox::Ok) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &shown, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shown = {true, label ? label->text() : QString(), label ? label->textFormat() : Qt::AutoText, box->size()};
        (void)box->grab();  // everything it shows, drawn
        timer->stop();
        timer->deleteLater();
        if (QAbstractButton* answer = box->button(button)) answer->click();
    });
    timer->start();
}

// Every message box that shows while it lives: what it showed, each
// answered with `button`, or OK where it has no such button.
class BoxRecorder {
public:
    explicit BoxRecorder(QMessageBox::StandardButton button) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown.push_back({true, label ? label->text() : QString(), label ? label->textFormat() : Qt::AutoText,
                             box->size()});
            (void)box->grab();
            QAbstractButton* answer = box->button(button);
            if (!answer) answer = box->button(QMessageBox::Ok);
            if (answer) answer->click();
        });
        timer_.start();
    }
    std::vector<Shown> shown;

private:
    QTimer timer_;
};

bool sendDrop(QWidget* window, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

// The URL of a local file whose name is any bytes.
QUrl urlOfBytes(const QByteArray& path) { return QUrl::fromEncoded("file://" + path.toPercentEncoding("/")); }

}  // namespace

class TestHostileWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        ::alarm(60);
    }
    void cleanup() {
        ::alarm(0);
        closeWindow();
        dir_.reset();
    }

    void hostileNamesShowLiterally_data();
    void hostileNamesShowLiterally();
    void invalidUtf8NameOpens_data();
    void invalidUtf8NameOpens();
    void realProgramOpensInvalidUtf8Name();
    void fileNameBytesRoundTrip();
    void settingsFifoLeavesDefaults();
    void saveDialogAddsSuffix();
    void saveDialogAsksAboutLinks_data();
    void saveDialogAsksAboutLinks();
    void fileDialogBoxesShowNamesLiterally_data();
    void fileDialogBoxesShowNamesLiterally();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestHostileWindow::hostileNamesShowLiterally_data() {
    QTest::addColumn<QString>("way");   // "command line", "drop" or "refused drop"
    QTest::addColumn<QString>("name");  // under the test's folder; "%1" is that folder
    const QStringList names = {
        QStringLiteral("<b>bold</b>"),
        QStringLiteral("<a href=\"file://%1/x.sh\">CLICK</a>"),
        QStringLiteral("<img src=\"%1/fifo\">"),
        QStringLiteral("<img src=\"/dev/zero\">"),
        QStringLiteral("<img src=x width=30000 height=30000>"),
    };
    for (const QString& way : {QStringLiteral("command line"), QStringLiteral("drop"), QStringLiteral("refused drop")})
        for (const QString& name : names)
            QTest::addRow("%s: %s", qPrintable(way), qPrintable(name))
                << way << name + (way == QLatin1String("refused drop") ? ".txt" : ".ZEL");
}

// Each name is of a file that does not exist, so the error box shows it;
// a refused drop's message shows it too.
void TestHostileWindow::hostileNamesShowLiterally() {
    QFETCH(QString, way);
    QFETCH(QString, name);
    QVERIFY(::mkfifo(QFile::encodeName(dir_->filePath(QStringLiteral("fifo"))).constData(), 0666) == 0);
    const QString fileName = name.contains(QLatin1String("%1")) ? name.arg(dir_->path()) : name;
    const QString path = dir_->path() + QLatin1Char('/') + fileName;

    zelvo::ui::QtPrompts realPrompts;
    zelvo::ui::MainWindow window(realPrompts);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qint64 peakBefore = statusKb("VmHWM:");

    Shown shown;
    answerNextBox(shown);
    if (way == QLatin1String("command line")) {
        const zelvo::ui::CommandLine line = zelvo::ui::parseCommandLine({QStringLiteral("zelvocube"), path});
        QCOMPARE(line.action, zelvo::ui::CommandLine::Action::Run);
        zelvo::ui::openOnStart(window, line);
    } else {
        QCOMPARE(sendDrop(&window, {QUrl::fromLocalFile(path)}), way == QLatin1String("drop"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(shown.seen, 10000);

    QCOMPARE(shown.format, Qt::PlainText);
    QVERIFY2(shown.text.contains(fileName), qPrintable(shown.text));
    QVERIFY2(shown.size.height() < 1000 && shown.size.width() < 3000,
             qPrintable(QStringLiteral("a box of %1 x %2").arg(shown.size.width()).arg(shown.size.height())));
    const qint64 grown = statusKb("VmHWM:") - peakBefore;
    QVERIFY2(grown < 50 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(grown)));
    QCOMPARE(window.session().log().lastEntryRow(), 0);
}

void TestHostileWindow::invalidUtf8NameOpens_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("command line") << "command line";
    QTest::newRow("drop") << "drop";
}

// A name whose bytes are not UTF-8 (an old Latin-1 name, say) opens like
// any other; a lossy conversion would name another file.
void TestHostileWindow::invalidUtf8NameOpens() {
    QFETCH(QString, way);
    openWindow();
    const QByteArray raw = QFile::encodeName(dir_->path()) + "/partie \xe9t\xe9 \xff.ZEL";
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, kGame.constData(), std::size_t(kGame.size())), ssize_t(kGame.size()));
        ::close(fd);
    }
    // QTemporaryDir cannot remove a name that is not UTF-8.
    auto remove = qScopeGuard([&] { ::unlink(raw.constData()); });
    if (way == QLatin1String("command line")) {
        // As QApplication leaves argv and decodes it.
        QByteArray program("zelvocube");
        QByteArray argument(raw);
        char* argv[] = {program.data(), argument.data(), nullptr};
        zelvo::ui::CommandLine line =
            zelvo::ui::parseCommandLine({QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[1])});
        QVERIFY(line.file);
        line.file = zelvo::ui::fileArgument(2, argv, *line.file);
        zelvo::ui::openOnStart(*w, line);
    } else {
        QVERIFY(sendDrop(w, {urlOfBytes(raw)}));
    }
    QTRY_COMPARE(logEntries(), (QStringList{"4 LT", "3 DN"}));
    QCOMPARE(prompts->errors, QStringList());
    QCOMPARE(prompts->messages, QStringList());
}

// The program itself, given the name's bytes on its command line: a file
// it opens without an error has its folder remembered in the settings.
void TestHostileWindow::realProgramOpensInvalidUtf8Name() {
#ifndef ZELVO_PROGRAM
    QFAIL("built without the program");
#else
    const QString folder = dir_->filePath(QStringLiteral("games"));
    QVERIFY(QDir().mkpath(folder));
    QByteArray raw = QFile::encodeName(folder) + "/partie \xe9t\xe9.ZEL";
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, kGame.constData(), std::size_t(kGame.size())), ssize_t(kGame.size()));
        ::close(fd);
    }
    auto remove = qScopeGuard([&] { ::unlink(raw.constData()); });
    const QByteArray config = QFile::encodeName(dir_->filePath(QStringLiteral("config")));

    QByteArray program(ZELVO_PROGRAM);
    char* argv[] = {program.data(), raw.data(), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_CONFIG_HOME", config.constData(), 1);
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    QVERIFY(pid > 0);
    auto stop = qScopeGuard([&] {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    });
    auto remembered = [&] {
        QDirIterator it(QString::fromLocal8Bit(config), {QStringLiteral("*.conf")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(QFile::encodeName(folder))) return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(remembered(), 10000);
#endif
}

void TestHostileWindow::fileNameBytesRoundTrip() {
    const QList<QByteArray> names = {"plain.ZEL", "caf\xc3\xa9.ZEL", "\xff\xfe", "a\xc3", "\xed\xa0\x80 surrogate",
                                     "\xc0\xaf overlong", "\xf4\x90\x80\x80 too high", "\xf0\x9f\x98\x80 emoji \x80",
                                     "\xe2\x82", QByteArray("\xed\xb2\x80", 3)};
    for (const QByteArray& bytes : names) {
        const QString name = zelvo::ui::fileNameFromNative(bytes);
        QCOMPARE(zelvo::ui::nativeFileName(name), bytes);
        QCOMPARE(QByteArray::fromStdString(zelvo::ui::nativePath(name).string()), bytes);
    }
    // Valid names are the text they spell.
    QCOMPARE(zelvo::ui::fileNameFromNative("caf\xc3\xa9.ZEL"), QStringLiteral("caf\u00e9.ZEL"));
    QCOMPARE(zelvo::ui::nativeFileName(QStringLiteral("caf\u00e9 \U0001F600.ZEL")),
             QByteArray("caf\xc3\xa9 \xf0\x9f\x98\x80.ZEL"));
}

// A FIFO where the settings file should be: start on defaults at once, say
// nothing, and leave it as it is, also when closing.
void TestHostileWindow::settingsFifoLeavesDefaults() {
    const QString settingsFile = QSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
    QFile::remove(settingsFile);
    QVERIFY(::mkfifo(QFile::encodeName(settingsFile).constData(), 0666) == 0);
    auto removeFifo = qScopeGuard([&] { QFile::remove(settingsFile); });

    ::alarm(20);
    openWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = zelvo::ui::geometry::kOuterSize;
    QCOMPARE(w->frameGeometry().topLeft(), area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    const QString builtIn = QDir(QStringLiteral("d:\\ramdisk")).exists() ? QStringLiteral("d:\\ramdisk") : QDir::homePath();
    QCOMPARE(zelvo::ui::initialDialogFolder(), builtIn);

    // Opening a file and closing the window would remember things.
    const QString game = dir_->filePath(QStringLiteral("game.ZEL"));
    QVERIFY(testfiles::writeBytes(game, kGame));
    prompts->openAnswers << game;
    trigger("mnuOpenZelvodata");
    QCOMPARE(logEntries().size(), 2);
    QVERIFY(w->close());
    closeWindow();
    struct stat st {};
    QVERIFY(::lstat(QFile::encodeName(settingsFile).constData(), &st) == 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

// The real save dialog, a name typed without an extension while a folder of
// that name lies in the program's working folder: ".ZEL" is added.
void TestHostileWindow::saveDialogAddsSuffix() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString work = dir_->filePath(QStringLiteral("work"));
    const QString target = dir_->filePath(QStringLiteral("games"));
    QVERIFY(QDir().mkpath(work + QStringLiteral("/sv")));
    QVERIFY(QDir().mkpath(target));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setDirectory(target);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(QStringLiteral("sv"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    zelvo::ui::QtPrompts realPrompts;
    QCOMPARE(realPrompts.saveFileName(nullptr), std::optional<QString>(target + QStringLiteral("/sv.ZEL")));
}

void TestHostileWindow::saveDialogAsksAboutLinks_data() {
    QTest::addColumn<QString>("kind");  // what "game.ZEL" is
    QTest::addColumn<QString>("question");
    QTest::newRow("a file") << "file" << "game.ZEL already exists.\nDo you want to replace it?";
    QTest::newRow("a dangling link") << "dangling link"
                                     << "game.ZEL is a link to %1/elsewhere.ZEL, which does not exist.\n"
                                        "Do you want to create it?";
    QTest::newRow("a link to a file") << "link"
                                      << "game.ZEL already exists (a link to %1/elsewhere.ZEL).\n"
                                         "Do you want to replace it?";
}

// The real save dialog asks before writing over a name that exists, a link
// whose target is missing included, and says where a link points. "No"
// goes back to the dialog.
void TestHostileWindow::saveDialogAsksAboutLinks() {
    QFETCH(QString, kind);
    QFETCH(QString, question);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QString game = dir_->filePath(QStringLiteral("game.ZEL"));
    const QString elsewhere = dir_->filePath(QStringLiteral("elsewhere.ZEL"));
    if (kind == QLatin1String("file")) QVERIFY(testfiles::writeBytes(game, kGame));
    if (kind != QLatin1String("file")) QVERIFY(QFile::link(elsewhere, game));
    if (kind == QLatin1String("link")) QVERIFY(testfiles::writeBytes(elsewhere, kGame));
    const QString expected = question.contains(QLatin1String("%1")) ? question.arg(dir_->path()) : question;

    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        int dialogs = 0;
        Shown shown;
        QTimer typer;
        typer.setInterval(5);
        connect(&typer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            ++dialogs;
            if (dialogs == 1) {
                answerNextBox(shown, answer);
                dialog->setDirectory(dir_->path());
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                edit->setText(QStringLiteral("game"));
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                typer.stop();
                dialog->reject();  // back in the dialog after "No": cancel
            }
        });
        typer.start();
        zelvo::ui::QtPrompts realPrompts;
        const auto chosen = realPrompts.saveFileName(nullptr);
        QVERIFY(shown.seen);
        QCOMPARE(shown.text, expected);
        QCOMPARE(shown.format, Qt::PlainText);
        if (answer == QMessageBox::Yes) {
            QCOMPARE(chosen, std::optional<QString>(game));
        } else {
            QCOMPARE(chosen, std::nullopt);
            QCOMPARE(dialogs, 2);
        }
    }
}

void TestHostileWindow::fileDialogBoxesShowNamesLiterally_data() {
    QTest::addColumn<QString>("dialog");  // "open" or "save"
    QTest::addColumn<QString>("way");     // how the box is reached
    QTest::addColumn<QString>("name");    // typed, of a file or a folder
    // The dialog reads a typed name with a '"' as a list of quoted names,
    // so the names here do without.
    const QStringList fileNames = {
        QStringLiteral("<b>x.ZEL"),
        QStringLiteral("<img src=fifo>.ZEL"),  // the FIFO in the working folder
        QStringLiteral("<img src=x width=30000 height=30000>.ZEL"),
    };
    const QStringList folderNames = {
        QStringLiteral("<b>x</b>"),
        QStringLiteral("<img src=fifo>"),
        QStringLiteral("<img src=/dev/zero>"),
        QStringLiteral("<img src=x width=30000 height=30000>"),
    };
    for (const QString& dialog : {QStringLiteral("open"), QStringLiteral("save")}) {
        QStringList typed = fileNames;
        typed << QStringLiteral("<b>x</b>.ZEL");  // b>.ZEL in the folder <b>x<
        for (const QString& name : typed)
            QTest::addRow("%s, typed: %s", qPrintable(dialog), qPrintable(name)) << dialog << "typed" << name;
        for (const QString& name : fileNames)
            QTest::addRow("%s, delete key: %s", qPrintable(dialog), qPrintable(name))
                << dialog << "delete key" << name;
        for (const QString& name : folderNames)
            QTest::addRow("%s, recent folder gone: %s", qPrintable(dialog), qPrintable(name))
                << dialog << "recent folder gone" << name;
    }
}

// The real dialogs with names that look like markup, in every box they can
// show: the name typed and Enter (the save dialog asks before replacing; the
// open dialog shows nothing), the Delete key on the file the typed name
// selects (the dialog's question, answered "No"), and a folder where a
// dialog was left, removed since and chosen from the next dialog's recent
// places ("Directory not found"). Each box shows the name as the text it
// is, with no hang, no huge allocation and no huge box.
void TestHostileWindow::fileDialogBoxesShowNamesLiterally() {
    QFETCH(QString, dialog);
    QFETCH(QString, way);
    QFETCH(QString, name);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Rich text reads a relative image name from the working folder.
    QVERIFY(::mkfifo(QFile::encodeName(dir_->filePath(QStringLiteral("fifo"))).constData(), 0666) == 0);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));
    auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    const QString games = dir_->filePath(QStringLiteral("games"));
    const QString path = games + QLatin1Char('/') + name;
    const bool folder = way == QLatin1String("recent folder gone");
    QVERIFY(QDir().mkpath(folder ? path : QFileInfo(path).absolutePath()));
    if (!folder) QVERIFY(testfiles::writeBytes(path, kGame));
    zelvo::ui::QtPrompts realPrompts;
    auto run = [&] {
        return dialog == QLatin1String("open") ? realPrompts.openFileName(nullptr) : realPrompts.saveFileName(nullptr);
    };
    if (folder) {
        // A dialog left in the folder: the next one lists it in its recent
        // places. Then the folder goes.
        QTimer::singleShot(0, [&] {
            auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(fileDialog);
            fileDialog->setDirectory(path);
            fileDialog->reject();
        });
        QCOMPARE(run(), std::nullopt);
        QVERIFY(QDir(games + QLatin1Char('/') + name.section(QLatin1Char('/'), 0, 0)).removeRecursively());
    }
    const qint64 peakBefore = statusKb("VmHWM:");

    BoxRecorder boxes(QMessageBox::No);
    bool scripted = false;
    QTimer driver;
    driver.setInterval(5);
    connect(&driver, &QTimer::timeout, [&] {
        auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fileDialog || !fileDialog->isVisible()) return;
        if (scripted) {  // back in the dialog after a box: cancel
            fileDialog->reject();
            return;
        }
        scripted = true;
        if (folder) {
            auto* lookIn = fileDialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
            lookIn->setFocus();
            QTest::keyClick(lookIn, Qt::Key_F4);  // its list: the parent folders, then recent places
            QTRY_VERIFY(lookIn->view()->isVisible());
            // A recent place that has gone shows its last name; its URL is
            // the folder's.
            constexpr int urlRole = Qt::UserRole + 1;
            const QModelIndexList rows = lookIn->model()->match(lookIn->model()->index(0, 0), urlRole,
                                                                QUrl::fromLocalFile(path), 1, Qt::MatchExactly);
            QCOMPARE(rows.size(), 1);
            lookIn->view()->setCurrentIndex(rows.front());
            QTest::keyClick(lookIn->view(), Qt::Key_Return);
        } else {
            fileDialog->setDirectory(games);
            auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* list = fileDialog->findChild<QListView*>(QStringLiteral("listView"));
            auto* model = fileDialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
            if (way == QLatin1String("typed")) {
                edit->setText(name);
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                // Typing the name selects its file once the dialog lists it.
                QTRY_VERIFY(list->visualRect(model->index(path)).isValid());
                edit->setText(name);
                QTRY_COMPARE(list->selectionModel()->selectedRows().size(), 1);
                list->setFocus();
                QTRY_VERIFY(fileDialog->isActiveWindow());
                QTest::keyClick(list, Qt::Key_Delete);
            }
        }
        if (fileDialog->isVisible()) fileDialog->reject();
    });
    driver.start();
    const auto chosen = run();
    driver.stop();
    QVERIFY(scripted);

    if (dialog == QLatin1String("open") && way == QLatin1String("typed")) {
        QCOMPARE(boxes.shown.size(), std::size_t(0));  // opening asks nothing
        QCOMPARE(chosen, std::optional<QString>(path));
    } else {
        QCOMPARE(chosen, std::nullopt);
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        const Shown& box = boxes.shown.front();
        QCOMPARE(box.format, Qt::PlainText);
        if (folder)
            QCOMPARE(box.text, path + QStringLiteral("\nDirectory not found.\n"
                                                    "Please verify the correct directory name was given."));
        else if (way == QLatin1String("typed"))
            QCOMPARE(box.text, QFileInfo(path).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"));
        else
            QCOMPARE(box.text, QStringLiteral("Are you sure you want to delete '%1'?").arg(name));
        QVERIFY2(box.size.height() < 1000 && box.size.width() < 3000,
                 qPrintable(QStringLiteral("a box of %1 x %2").arg(box.size.width()).arg(box.size.height())));
    }
    if (!folder) QVERIFY(QFileInfo::exists(path));  // "No" deletes nothing
    const qint64 grown = statusKb("VmHWM:") - peakBefore;
    QVERIFY2(grown < 50 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(grown)));
}

ZELVO_WINDOW_TEST_MAIN(TestHostileWindow)
#include "tst_hostile_window.moc"
