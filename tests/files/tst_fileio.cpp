// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not plain files, links, folders that refuse a save, killed
// saves and what reading keeps of a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "coretest.h"
#include "filesizelimit.h"
#include "files/movedata.h"
#include "files/style.h"
#include "files/textfiles.h"
#include "model/error.h"
#include "session/session.h"

using namespace zelvo;

namespace {

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdString()); }

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What a path is, without following a link.
QString kindOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("missing");
    if (S_ISREG(st.st_mode)) return QStringLiteral("file");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("link");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("fifo");
    if (S_ISCHR(st.st_mode)) return QStringLiteral("char device");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("socket");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("folder");
    return QStringLiteral("other");
}

// Kills the whole test with SIGALRM if it is still running after `seconds`:
// an open that blocks fails the test instead of hanging it.
struct Watchdog {
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
};

// A socket bound to `path`, closed and left as a name in the folder.
bool makeSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof addr.sun_path)) return false;
    std::memcpy(addr.sun_path, name.constData(), std::size_t(name.size()));
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// Makes `path` the special file `kind` names; false when this system does
// not allow it (a device needs root and a system that lets root make one).
bool makeSpecial(const QString& kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) return ::mkfifo(name.constData(), 0666) == 0;
    if (kind == QLatin1String("char device")) return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (kind == QLatin1String("socket")) return makeSocket(path);
    return false;
}

// A session with two moves in its log.
void twoMoves(Session& model) {
    model.setCurrent(GridCell{2, 3});
    model.shift(MoveDirection::Left);
    model.shift(MoveDirection::Down);
}
const QByteArray kTwoMoves = "2X2 1\r\n4 LT\r\n3 DN\r\n";

QString saveError(bool style, const QString& path) {
    Session model;
    twoMoves(model);
    return coretest::zelvoErrorOf([&] {
        if (style)
            model.saveStyle(fsPath(path));
        else
            model.saveMoveData(fsPath(path));
    });
}

// Runs `work` in a child process as the user "nobody" and returns what it
// returned; nullopt with `why` set when this test cannot switch users.
std::optional<QString> asNobody(const std::function<QString()>& work, QString* why) {
    if (::geteuid() != 0) {
        *why = QStringLiteral("needs root to run part of it as another user");
        return std::nullopt;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        *why = QStringLiteral("no user \"nobody\"");
        return std::nullopt;
    }
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        QByteArray answer;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
            ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
            answer = "<cannot switch to nobody>";
        else
            answer = work().toUtf8();
        const ssize_t unused = ::write(fds[1], answer.constData(), std::size_t(answer.size()));
        (void)unused;
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return QStringLiteral("<child died>");
    return QString::fromUtf8(answer);
}

QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".game.ZEL.??????")}, QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class TestFileIo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Reading
    void boundedTextsParseAlike_data();
    void boundedTextsParseAlike();
    void boundedTextsParseAlikeRandom();
    void boundedTextsAreSmall();
    void openRefusesSpecialFiles_data();
    void openRefusesSpecialFiles();
    void openThroughLink();
    void bigFileReadBounded_data();
    void bigFileReadBounded();

    // Saving
    void saveRefusesSpecialFiles_data();
    void saveRefusesSpecialFiles();
    void saveThroughLinks();
    void saveThroughLinkLoop();
    void saveWhereFolderRefuses_data();
    void saveWhereFolderRefuses();
    void killedSavesLeaveNoLeftovers();
    void leftoversOfLiveSavesStay();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFileIo::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestFileIo::cleanup() {
    // Folders made read-only by a test must be writable again to go.
    for (const QString& sub : folderEntries(dir_->path()))
        if (QFileInfo(path(sub)).isDir()) ::chmod(QFile::encodeName(path(sub)).constData(), 0755);
    dir_.reset();
}

// --- Reading --------------------------------------------------------------------------

// What a parse gives, as text: the error, "invalid" or the result.
QString moveDataResult(std::string_view text) {
    QString out;
    const QString error = coretest::zelvoErrorOf([&] {
        const auto rows = parseMoveData(text);
        if (!rows) {
            out = QStringLiteral("invalid");
            return;
        }
        for (const MoveLog::Row& row : *rows)
            for (const std::string& cell : row) out += QString::fromLatin1(cell.data(), qsizetype(cell.size())) + '|';
    });
    return error.isEmpty() ? out : error;
}

QString styleResult(std::string_view text) {
    const FaceColorTable current = {1, 2, 3, 4, 5, 6, 7};
    QString out;
    const QString error = coretest::zelvoErrorOf([&] {
        const auto colors = parseStyle(text, current);
        if (!colors) {
            out = QStringLiteral("invalid");
            return;
        }
        for (const ColorValue c : *colors) out += QString::number(c, 16) + ' ';
    });
    return error.isEmpty() ? out : error;
}

// parse(whole text) == parse(what the bounded reader keeps), whatever the
// chunks the text arrives in.
void checkBoundedAlike(const QByteArray& bytes) {
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    for (const std::size_t chunk : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), std::size_t(65536)}) {
        QCOMPARE(moveDataResult(boundedMoveDataText(text, chunk)), moveDataResult(text));
        QCOMPARE(styleResult(boundedStyleText(text, chunk)), styleResult(text));
    }
}

void TestFileIo::boundedTextsParseAlike_data() {
    QTest::addColumn<QByteArray>("bytes");
    auto raw = [](const char* text, int size) { return QByteArray(text, size); };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one break") << QByteArray("\r\n");
    QTest::newRow("CR at a chunk end, LF next") << QByteArray("2X2 1\r\n4 LT\r\r\n3 DN\r");
    QTest::newRow("NUL after CR") << raw("z\r\0\n1 2", 7);
    QTest::newRow("NUL in line 2") << raw("z\r\n12\0 34\r\n", 11);
    QTest::newRow("long entry lines") << QByteArray("2X2 1\n4 LTLTLTLT\n3 DNDNDN\n34 LT\n");
    QTest::newRow("long header") << QByteArray(1000, 'z') + "\n1 2\n";
    QTest::newRow("style, long values") << QByteArray("z\nFFFFFFFF 0123456789 A\n");
    QTest::newRow("quote cut open after six") << QByteArray("z\n'ab cd ef' 1 2\n");
    QTest::newRow("quote closed at byte six") << QByteArray("z\n'a b c' 1 2\n");
    QTest::newRow("quote cut open, other quote inside") << QByteArray("z\n\"a' b c d\" 'x y\n");
    QTest::newRow("unclosed short quote last") << QByteArray("z\n1 2 'ab\n");
    QTest::newRow("unclosed long quote last") << QByteArray("z\n1 2 'abcdefgh ij\n");
    QTest::newRow("quote joins the eighth value") << QByteArray("z\n1 2 3 4 5 6 '7 8'\n");
    QTest::newRow("eight values") << QByteArray("z\n1 2 3 4 5 6 7 8\n");
    QTest::newRow("eighth value a quote") << QByteArray("z\n1 2 3 4 5 6 7 '8 9\n");
    QTest::newRow("seven values, spaces after") << QByteArray("z\n1 2 3 4 5 6 7         \n");
    QTest::newRow("tabs in values") << QByteArray("z\n\t1\t 5\n");
    QTest::newRow("spaces only") << QByteArray("z\r\n      \r\nx");
    QByteArray fifty = "2X2 1\r\n";
    for (int k = 0; k < 60; ++k) fifty += QByteArray::number(k % 4 + 1) + (k % 2 ? " LT\r\n" : " UPX\r\n");
    QTest::newRow("60 entries") << fifty;
    fifty.chop(2);
    QTest::newRow("60 entries, no final break") << fifty;
}

void TestFileIo::boundedTextsParseAlike() {
    QFETCH(QByteArray, bytes);
    checkBoundedAlike(bytes);
}

// Random texts over the bytes the formats care about.
void TestFileIo::boundedTextsParseAlikeRandom() {
    const quint32 seed = qEnvironmentVariableIsSet("ZELVO_FILES_SEED")
                             ? quint32(qEnvironmentVariableIntValue("ZELVO_FILES_SEED"))
                             : QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    static const char alphabet[] = {'z', ' ', ' ', ' ', '\'', '"', '\r', '\n', '\n', '\0', '1', 'F', 'a', 'L', 'T', 'X'};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int size = int(random.bounded(120));
        if (random.bounded(2)) bytes += random.bounded(2) ? "z\n" : "2X2 1\r\n";
        for (int i = 0; i < size; ++i) bytes += alphabet[random.bounded(int(sizeof alphabet))];
        checkBoundedAlike(bytes);
        if (QTest::currentTestFailed()) {
            qWarning("seed %u, round %d, text %s", seed, round, bytes.toPercentEncoding().constData());
            return;
        }
    }
}

// What is kept does not grow with the file.
void TestFileIo::boundedTextsAreSmall() {
    QByteArray lines;
    for (int k = 0; k < 100000; ++k) lines += "3 LTLTLT\r\n";
    QVERIFY(boundedMoveDataText(("2X2 1\r\n" + lines).toStdString()).size() <= 50 * 5);
    QVERIFY(boundedStyleText(("z\r\n" + lines).toStdString()).size() <= 2 + 8 * 8);
    QVERIFY(boundedStyleText(("z\r\n" + QByteArray(1000000, 'A') + " 1").toStdString()).size() <= 2 + 8 * 8);
}

void TestFileIo::openRefusesSpecialFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("style");
    for (const bool style : {false, true}) {
        const char* file = style ? "style: " : "move data: ";
        QTest::addRow("%sfifo", file) << "fifo" << style;
        QTest::addRow("%ssocket", file) << "socket" << style;
        QTest::addRow("%sdevice", file) << "device" << style;
        QTest::addRow("%slink to a fifo", file) << "link to a fifo" << style;
    }
}

void TestFileIo::openRefusesSpecialFiles() {
    QFETCH(QString, kind);
    QFETCH(bool, style);
    QString file = path("game.ZEL");
    if (kind == QLatin1String("device")) {
        file = QStringLiteral("/dev/null");  // reads as an empty file
    } else if (kind == QLatin1String("link to a fifo")) {
        QVERIFY(makeSpecial("fifo", path("pipe")));
        QVERIFY(QFile::link(path("pipe"), file));
    } else {
        QVERIFY(makeSpecial(kind, file));
    }
    Session model;
    twoMoves(model);
    const Net net = model.net();
    const QString log = coretest::logDump(model);

    QString error;
    {
        Watchdog watchdog(10);
        error = coretest::zelvoErrorOf([&] {
            if (style)
                model.openStyle(fsPath(file));
            else
                model.openMoveData(fsPath(file));
        });
    }
    QCOMPARE(error, QStringLiteral("Cannot open file \"%1\". Not a regular file").arg(file));
    QVERIFY(model.net() == net);
    QCOMPARE(coretest::logDump(model), log);
}

void TestFileIo::openThroughLink() {
    QVERIFY(writeBytes(path("real.ZEL"), kTwoMoves));
    QVERIFY(QFile::link(path("real.ZEL"), path("link.ZEL")));
    Session model;
    const Message m = model.openMoveData(fsPath(path("link.ZEL")));
    QVERIFY2(!m, m ? m->c_str() : "");
    QCOMPARE(coretest::logEntries(model), (QStringList{"1|4|LT", "2|3|DN"}));
}

void TestFileIo::bigFileReadBounded_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("move data") << "data" << QByteArray("2X2 1\r\n");
    QTest::newRow("style") << "style" << QByteArray("z\r\n");
}

// 100 MB of short lines opened in a process of its own, which reports its
// peak memory growth and the bytes it read.
void TestFileIo::bigFileReadBounded() {
    QFETCH(QString, format);
    QFETCH(QByteArray, header);
    const QString file = path("big.ZEL");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(header) == header.size());
        const QByteArray block = QByteArray("3 LT\r\n").repeated(1 << 17);  // 768 kB
        for (qint64 total = 0; total < 100'000'000; total += block.size()) QVERIFY(out.write(block) == block.size());
    }
    QProcess helper;
    helper.start(QStringLiteral(ZELVO_FILES_PEAK), {format, file});
    QVERIFY(helper.waitForFinished(60000));
    QCOMPARE(helper.exitCode(), 0);
    const QList<QByteArray> report = helper.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(report.size(), qsizetype(4));
    const qint64 peakKb = report[0].toLongLong();
    const qint64 bytesRead = report[1].toLongLong();
    qInfo("%s: peak memory +%lld kB, %lld bytes read, %lld us", qPrintable(format), peakKb, bytesRead,
          report[2].toLongLong());
    QCOMPARE(report[3], QByteArray("ok"));
    QVERIFY2(peakKb < 4096, "peak memory grew with the file");
    QVERIFY2(bytesRead < 1'000'000, "read further than the format needs");
}

// --- Saving ----------------------------------------------------------------------------

void TestFileIo::saveRefusesSpecialFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("style");
    QTest::addColumn<bool>("throughLink");
    for (const bool style : {false, true}) {
        const char* file = style ? "style: " : "move data: ";
        // A device node can only be made by root; the FIFO row shows the same
        // fault for everyone else.
        if (::geteuid() == 0) QTest::addRow("%sdevice", file) << "char device" << style << false;
        QTest::addRow("%sfifo", file) << "fifo" << style << false;
        QTest::addRow("%ssocket", file) << "socket" << style << false;
        QTest::addRow("%slink to a fifo", file) << "fifo" << style << true;
    }
}

void TestFileIo::saveRefusesSpecialFiles() {
    QFETCH(QString, kind);
    QFETCH(bool, style);
    QFETCH(bool, throughLink);
    const QString special = path("special");
    if (!makeSpecial(kind, special)) QSKIP(qPrintable("this system does not let the test make a " + kind));
    const QString file = throughLink ? path("game.ZEL") : special;
    if (throughLink) QVERIFY(QFile::link(special, file));

    QString error;
    {
        Watchdog watchdog(10);
        error = saveError(style, file);
    }
    QCOMPARE(error, QStringLiteral("Cannot create file \"%1\". Not a regular file").arg(file));
    QCOMPARE(kindOf(special), kind);
    if (throughLink) QCOMPARE(kindOf(file), QStringLiteral("link"));
    QCOMPARE(folderEntries(dir_->path()).size(), qsizetype(throughLink ? 2 : 1));  // no temporary file left
}

void TestFileIo::saveThroughLinks() {
    // A dangling link: its target is created, the link stays.
    QVERIFY(QDir(dir_->path()).mkdir("sub"));
    QVERIFY(QFile::link(QStringLiteral("sub/target.ZEL"), path("dangling.ZEL")));  // relative to its folder
    QCOMPARE(saveError(false, path("dangling.ZEL")), QString());
    QCOMPARE(kindOf(path("dangling.ZEL")), QStringLiteral("link"));
    QCOMPARE(kindOf(path("sub/target.ZEL")), QStringLiteral("file"));
    QCOMPARE(readBytes(path("sub/target.ZEL")), kTwoMoves);

    // A chain of links, one of them relative with "..": the last one's target is written.
    QVERIFY(::symlink("../sub/target.ZEL", QFile::encodeName(path("sub/up.ZEL")).constData()) == 0);
    QVERIFY(QFile::link(path("sub/up.ZEL"), path("chain.ZEL")));
    QVERIFY(writeBytes(path("sub/target.ZEL"), "old"));
    QCOMPARE(saveError(true, path("chain.ZEL")), QString());
    QCOMPARE(kindOf(path("chain.ZEL")), QStringLiteral("link"));
    QCOMPARE(kindOf(path("sub/up.ZEL")), QStringLiteral("link"));
    QVERIFY(readBytes(path("sub/target.ZEL")).startsWith("z\r\n"));
    QCOMPARE(folderEntries(path("sub")), (QStringList{"target.ZEL", "up.ZEL"}));

    // A dangling link into a folder that does not exist: the system's reason.
    QVERIFY(QFile::link(path("nowhere/x.ZEL"), path("lost.ZEL")));
    QCOMPARE(saveError(false, path("lost.ZEL")),
             QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(path("lost.ZEL")));
    QCOMPARE(kindOf(path("lost.ZEL")), QStringLiteral("link"));
}

void TestFileIo::saveThroughLinkLoop() {
    QVERIFY(QFile::link(path("b.ZEL"), path("a.ZEL")));
    QVERIFY(QFile::link(path("a.ZEL"), path("b.ZEL")));
    QVERIFY(QFile::link(path("self.ZEL"), path("self.ZEL")));
    for (const QString& name : {QStringLiteral("a.ZEL"), QStringLiteral("self.ZEL")})
        for (const bool style : {false, true})
            QCOMPARE(saveError(style, path(name)),
                     QStringLiteral("Cannot create file \"%1\". Too many levels of symbolic links").arg(path(name)));
    QCOMPARE(kindOf(path("a.ZEL")), QStringLiteral("link"));
    QCOMPARE(kindOf(path("b.ZEL")), QStringLiteral("link"));
    QCOMPARE(kindOf(path("self.ZEL")), QStringLiteral("link"));
    QCOMPARE(folderEntries(dir_->path()).size(), qsizetype(3));
}

void TestFileIo::saveWhereFolderRefuses_data() {
    QTest::addColumn<QString>("folderMode");  // "read-only" or "sticky"
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("newName");
    QTest::addColumn<bool>("fileSizeLimit");  // the write fails part way
    QTest::addColumn<QString>("reason");      // "" when saved
    QTest::newRow("read-only folder, writable file") << "read-only" << 0666 << false << false << "";
    QTest::newRow("read-only folder, read-only file") << "read-only" << 0644 << false << false << "Permission denied";
    QTest::newRow("read-only folder, new name") << "read-only" << 0666 << true << false << "Permission denied";
    QTest::newRow("read-only folder, write fails") << "read-only" << 0666 << false << true << "File too large";
    QTest::newRow("sticky folder, another user's writable file") << "sticky" << 0666 << false << false << "";
    QTest::newRow("sticky folder, write fails") << "sticky" << 0666 << false << true << "File too large";
}

// As the user "nobody", in folders and files that root owns.
void TestFileIo::saveWhereFolderRefuses() {
    QFETCH(QString, folderMode);
    QFETCH(int, fileMode);
    QFETCH(bool, newName);
    QFETCH(bool, fileSizeLimit);
    QFETCH(QString, reason);

    const QString folder = path("folder");
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    const QString file = folder + QStringLiteral("/game.ZEL");
    const QByteArray old(300, 'o');  // longer than the new text
    if (!newName) {
        QVERIFY(writeBytes(file, old));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(fileMode)) == 0);
    }
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), folderMode == QLatin1String("sticky") ? 01777 : 0555) == 0);
    struct stat before {};
    ::stat(QFile::encodeName(file).constData(), &before);

    QString why;
    const std::optional<QString> error = asNobody(
        [&] {
            Session model;
            twoMoves(model);
            Message saved;
            std::optional<FileSizeLimit> limit;
            if (fileSizeLimit) limit.emplace(8);
            const QString thrown = coretest::zelvoErrorOf([&] { saved = model.saveMoveData(fsPath(file)); });
            return thrown.isEmpty() ? QString::fromStdString(saved.value_or("")) : thrown;
        },
        &why);
    if (!error) QSKIP(qPrintable(why));

    if (reason.isEmpty()) {
        QCOMPARE(*error, QStringLiteral("File(Zelvo data) was saved"));
        QCOMPARE(readBytes(file), kTwoMoves);
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);  // rewritten in place
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_mode, before.st_mode);
    } else {
        QCOMPARE(*error, QStringLiteral("Cannot create file \"%1\". %2").arg(file, reason));
        if (newName) QVERIFY(!QFileInfo::exists(file));
        if (!fileSizeLimit && !newName) QCOMPARE(readBytes(file), old);
    }
    QCOMPARE(folderEntries(folder), newName && !reason.isEmpty() ? QStringList{} : QStringList{"game.ZEL"});
}

// Saves killed between creating their temporary file and renaming it leave it
// behind; the next save of the same target removes them.
void TestFileIo::killedSavesLeaveNoLeftovers() {
    const QString file = path("game.ZEL");
    QVERIFY(writeBytes(file, "old"));

    // Killed by the file size limit in the middle of writing: every one of
    // them leaves its temporary file.
    constexpr int kSizeKills = 10;
    for (int i = 0; i < kSizeKills; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{4, 4};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            Session model;
            twoMoves(model);
            try {
                model.saveMoveData(fsPath(file));
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    }
    QCOMPARE(leftovers(dir_->path()).size(), qsizetype(kSizeKills));

    // Killed at random moments while saving over and over.
    QRandomGenerator random(7);
    for (int i = 0; i < 100; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            Session model;
            twoMoves(model);
            for (;;) {
                model.saveMoveData(fsPath(file));
                model.saveStyle(fsPath(file));
            }
        }
        const timespec pause{0, long(random.bounded(3000000))};
        ::nanosleep(&pause, nullptr);  // a random point to kill at, not a wait for something
        ::kill(pid, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
    }

    QCOMPARE(saveError(false, file), QString());
    QCOMPARE(readBytes(file), kTwoMoves);
    QCOMPARE(folderEntries(dir_->path()), QStringList{"game.ZEL"});
}

// A temporary file some running save holds is not a leftover; names that
// only look alike are not touched.
void TestFileIo::leftoversOfLiveSavesStay() {
    const QString file = path("game.ZEL");
    const QStringList kept = {".game.ZEL.Live01", ".game.ZEL.bak", ".game.ZEL.abc12", ".game.ZEL.abc1234",
                              "game.ZEL.Abc123", ".other.ZEL.Abc123", ".game.ZEL.ab-123"};
    for (const QString& name : kept + QStringList{".game.ZEL.Dead01", ".game.ZEL.dead02"})
        QVERIFY(writeBytes(path(name), "x"));
    const int live = ::open(QFile::encodeName(path(".game.ZEL.Live01")).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(live >= 0);
    QVERIFY(::flock(live, LOCK_EX) == 0);
    // The lock belongs to a process other than the one saving.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(saveError(false, file).isEmpty() ? 0 : 1);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    ::close(live);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QStringList expected = kept + QStringList{"game.ZEL"};
    expected.sort();
    QCOMPARE(folderEntries(dir_->path()), expected);
}

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
