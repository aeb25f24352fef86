// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile file names and settings through the window: names that look like
// markup reach the real message boxes from the command line and drops and
// show as the text they are, without a hang and without memory growth; a
// name that is not UTF-8 opens; a FIFO in the settings file's place leaves
// the program on defaults; the real save dialog adds ".ZEL" and asks before
// writing through a link. A watchdog alarm ends the test if anything hangs.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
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

ZELVO_WINDOW_TEST_MAIN(TestHostileWindow)
#include "tst_hostile_window.moc"
