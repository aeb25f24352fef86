// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not plain files, links, folders that refuse a save, killed
// saves and what reading keeps of a file.
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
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
#include "testfiles.h"

using namespace zelvo;
using testfiles::folderEntries;
using testfiles::fsPath;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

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
    return QDir(folder).entryList({QStringLiteral(".game.ZEL.zelvo-save-??????")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// Sets a file's modification time `seconds` into the past.
bool age(const QString& path, int seconds) {
    const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

struct stat statOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// One field of /proc/self/io or /proc/self/status.
qint64 procField(const char* file, const QByteArray& field) {
    QFile in(QString::fromLatin1(file));
    if (!in.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : in.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').front().toLongLong();
    return -1;
}

// Sets fs.protected_symlinks for as long as it lives, where the machine lets
// the test change it.
class ProtectedSymlinks {
public:
    explicit ProtectedSymlinks(bool on) {
        QFile file(QStringLiteral("/proc/sys/fs/protected_symlinks"));
        if (!file.open(QIODevice::ReadOnly)) return;
        old_ = file.readAll().trimmed();
        file.close();
        set_ = old_ == (on ? "1" : "0") || write(on ? "1" : "0");
    }
    ~ProtectedSymlinks() {
        if (!old_.isEmpty()) write(old_);
    }
    bool isSet() const { return set_; }

private:
    static bool write(const QByteArray& value) {
        QFile file(QStringLiteral("/proc/sys/fs/protected_symlinks"));
        return file.open(QIODevice::WriteOnly) && file.write(value + "\n") > 0;
    }
    QByteArray old_;
    bool set_ = false;
};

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
    void growingFileAbandoned_data();
    void growingFileAbandoned();

    // Saving
    void saveRefusesSpecialFiles_data();
    void saveRefusesSpecialFiles();
    void saveThroughLinks();
    void saveThroughLinkLoop();
    void saveWhereFolderRefuses_data();
    void saveWhereFolderRefuses();
    void killedSavesLeaveNoLeftovers();
    void leftoversOfLiveSavesStay();
    void parallelSavesAllSucceed();
    void plantedLinkInStickyFolder_data();
    void plantedLinkInStickyFolder();
    void saveKeepsOwnerAndGroup_data();
    void saveKeepsOwnerAndGroup();
    void hardLinkedFileWrittenInPlace();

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
    QTest::addColumn<QByteArray>("block");  // repeated to 100 MB
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("move data, short lines") << "data" << QByteArray("2X2 1\r\n") << QByteArray("3 LT\r\n")
                                            << QByteArray("ok");
    QTest::newRow("style, short lines") << "style" << QByteArray("z\r\n") << QByteArray("3 LT\r\n")
                                        << QByteArray("ok");
    // One line that never ends: cut at the line limit.
    QTest::newRow("move data, one 100 MB line") << "data" << QByteArray("2X2 1\r\n4 LT\r\n3 DN") << QByteArray("N")
                                                << QByteArray("ok");
    QTest::newRow("style, 100 MB of spaces") << "style" << QByteArray("z\r\nFF ") << QByteArray(" ")
                                             << QByteArray("ok");
}

// 100 MB opened in a process of its own, which reports its peak memory
// growth and the bytes it read.
void TestFileIo::bigFileReadBounded() {
    QFETCH(QString, format);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, result);
    const QString file = path("big.ZEL");
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.write(header) == header.size());
        const QByteArray chunk = block.repeated(786432 / block.size());  // 768 kB
        for (qint64 total = 0; total < 100'000'000; total += chunk.size()) QVERIFY(out.write(chunk) == chunk.size());
    }
    QProcess helper;
    helper.start(QStringLiteral(ZELVO_FILES_PEAK), {format, file});
    QVERIFY(helper.waitForFinished(60000));
    QCOMPARE(helper.exitCode(), 0);
    const QList<QByteArray> report = helper.readAllStandardOutput().trimmed().split(' ');
    QVERIFY(report.size() >= 4);
    const qint64 peakKb = report[0].toLongLong();
    const qint64 bytesRead = report[1].toLongLong();
    qInfo("%s: peak memory +%lld kB, %lld bytes read, %lld us", qPrintable(format), peakKb, bytesRead,
          report[2].toLongLong());
    QCOMPARE(report.mid(3).join(' '), result);
    QVERIFY2(peakKb < 4096, "peak memory grew with the file");
    // The limit, and the little the report reads of /proc itself.
    QVERIFY2(bytesRead <= 16384 + 1024, "read further than the format needs");
}

void TestFileIo::growingFileAbandoned_data() {
    QTest::addColumn<bool>("style");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<char>("fill");
    QTest::newRow("move data, a line that grows") << false << QByteArray("2X2 1\r\n4 LT\r\n3 DN") << 'N';
    QTest::newRow("move data, lines that grow") << false << QByteArray("2X2 1\r\n") << '\n';
    QTest::newRow("style, spaces that grow") << true << QByteArray("z\r\n00FF00 ") << ' ';
}

// A file another process keeps growing (a log, a download, a file system
// that makes it up as it is read) opens as fast as any other and as the
// text read by the limits would open: the read is abandoned, not followed.
void TestFileIo::growingFileAbandoned() {
    QFETCH(bool, style);
    QFETCH(QByteArray, header);
    QFETCH(char, fill);
    const QString file = path("growing.ZEL");
    QVERIFY(writeBytes(file, header));
    const pid_t writer = ::fork();
    if (writer == 0) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const QByteArray chunk(65536, fill);
        // Up to 256 MB, so a reader that follows it cannot fill the disk.
        for (int i = 0; fd >= 0 && i < 4096; ++i)
            if (::write(fd, chunk.constData(), std::size_t(chunk.size())) != chunk.size()) break;
        ::_exit(0);
    }
    auto stopWriter = qScopeGuard([&] {
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
    });
    QTRY_VERIFY(QFileInfo(file).size() > 1'000'000);

    // The same file, as far as the limits read it, opened as a plain file.
    QByteArray cut = header + QByteArray(16384 - header.size(), fill);
    if (fill != '\n') cut.truncate(header.lastIndexOf('\n') + 1 + 1024);
    QVERIFY(writeBytes(path("cut.ZEL"), cut));
    auto open = [&](const QString& name, Session& model) {
        return coretest::zelvoErrorOf([&] {
            const Message m = style ? model.openStyle(fsPath(name)) : model.openMoveData(fsPath(name));
            if (m) throw ZelvoError(*m);
        });
    };
    Session expected;
    const QString expectedResult = open(path("cut.ZEL"), expected);

    Session model;
    const qint64 readBefore = procField("/proc/self/io", "rchar:");
    QElapsedTimer timer;
    timer.start();
    QString result;
    {
        Watchdog watchdog(20);
        result = open(file, model);
    }
    const qint64 ms = timer.elapsed();
    const qint64 bytesRead = procField("/proc/self/io", "rchar:") - readBefore;
    qInfo("opened in %lld ms, %lld bytes read, while the file grew to %lld bytes", ms, bytesRead,
          QFileInfo(file).size());
    QVERIFY2(ms < 1000, "the read was not abandoned within a second");
    QVERIFY2(bytesRead < 64 * 1024, "the read followed the file");
    QCOMPARE(result, expectedResult);
    QCOMPARE(coretest::logDump(model), coretest::logDump(expected));
    QVERIFY(model.faceColors() == expected.faceColors());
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

    // Fresh ones may belong to a save that is just starting: they stay.
    const QStringList left = leftovers(dir_->path());
    QVERIFY(left.size() >= kSizeKills);
    QCOMPARE(saveError(false, file), QString());
    QCOMPARE(leftovers(dir_->path()), left);

    // Once old enough, the next save removes them.
    for (const QString& name : left) QVERIFY(age(path(name), 60));
    QCOMPARE(saveError(false, file), QString());
    QCOMPARE(readBytes(file), kTwoMoves);
    QCOMPARE(folderEntries(dir_->path()), QStringList{"game.ZEL"});
}

// A temporary file some running save holds is not a leftover, nor is a
// fresh one; names that only look alike, such as a user's backup, are
// never touched.
void TestFileIo::leftoversOfLiveSavesStay() {
    const QString file = path("game.ZEL");
    const QStringList kept = {".game.ZEL.zelvo-save-Live01", ".game.ZEL.zelvo-save-Fresh1", ".game.ZEL.backup",
                              ".game.ZEL.Abc123", ".game.ZEL.bak", ".game.ZEL.zelvo-save-abc12",
                              ".game.ZEL.zelvo-save-abc1234", "game.ZEL.zelvo-save-Abc123",
                              ".other.ZEL.zelvo-save-Abc123", ".game.ZEL.zelvo-save-ab-123", ".game.ZEL.zelvo-save-"};
    const QStringList dead = {".game.ZEL.zelvo-save-Dead01", ".game.ZEL.zelvo-save-dead02"};
    for (const QString& name : kept + dead) {
        QVERIFY(writeBytes(path(name), "x"));
        if (name != QLatin1String(".game.ZEL.zelvo-save-Fresh1")) QVERIFY(age(path(name), 3600));
    }
    const int live = ::open(QFile::encodeName(path(".game.ZEL.zelvo-save-Live01")).constData(), O_RDONLY | O_CLOEXEC);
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

// Saves of one file from three processes at once: every one succeeds, none
// removes another's temporary file, and the file is whole at the end.
void TestFileIo::parallelSavesAllSucceed() {
    const QString file = path("keep.ZEL");
    QVERIFY(writeBytes(path(".keep.ZEL.backup"), "the user's own backup"));
    constexpr int kProcesses = 3;
    constexpr int kSaves = 400;
    QList<pid_t> savers;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            Session model;
            twoMoves(model);
            int failed = 0;
            for (int i = 0; i < kSaves; ++i) {
                const QString error = coretest::zelvoErrorOf([&] { model.saveMoveData(fsPath(file)); });
                if (!error.isEmpty()) {
                    if (failed == 0) qWarning("%s", qPrintable(error));
                    ++failed;
                }
            }
            ::_exit(std::min(failed, 100));
        }
        savers << pid;
    }
    int failures = 0;
    for (const pid_t pid : savers) {
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFEXITED(status));
        failures += WEXITSTATUS(status);
    }
    QCOMPARE(failures, 0);
    QCOMPARE(readBytes(file), kTwoMoves);
    QCOMPARE(readBytes(path(".keep.ZEL.backup")), QByteArray("the user's own backup"));
    QCOMPARE(folderEntries(dir_->path()), (QStringList{".keep.ZEL.backup", "keep.ZEL"}));
}

void TestFileIo::plantedLinkInStickyFolder_data() {
    QTest::addColumn<QString>("linkOwner");    // "nobody" or "root"
    QTest::addColumn<QString>("folderOwner");  // of the sticky, world-writable folder
    QTest::addColumn<bool>("dangling");        // the victim does not exist yet
    QTest::addColumn<bool>("kernelRule");      // fs.protected_symlinks
    QTest::addColumn<bool>("followed");
    for (const bool kernel : {false, true}) {
        for (const bool dangling : {false, true}) {
            const char* k = kernel ? "kernel rule on" : "kernel rule off";
            const char* d = dangling ? "missing victim" : "existing victim";
            QTest::addRow("another user's link, %s, %s", d, k) << "nobody" << "root" << dangling << kernel << false;
            QTest::addRow("own link, %s, %s", d, k) << "root" << "root" << dangling << kernel << true;
            QTest::addRow("the folder owner's link, %s, %s", d, k) << "nobody" << "nobody" << dangling << kernel << true;
        }
    }
}

// Another user plants "game.ZEL -> victim" in a shared sticky folder (as in
// /tmp) and waits for root to save a game there: the save must not write
// or create the victim. Links of the saving user or of the folder's owner
// are followed as before.
void TestFileIo::plantedLinkInStickyFolder() {
    QFETCH(QString, linkOwner);
    QFETCH(QString, folderOwner);
    QFETCH(bool, dangling);
    QFETCH(bool, kernelRule);
    QFETCH(bool, followed);
    if (::geteuid() != 0) QSKIP("needs root: the link must belong to another user");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) QSKIP("no user \"nobody\"");
    const ProtectedSymlinks rule(kernelRule);
    if (!rule.isSet()) QSKIP("this machine does not let the test set fs.protected_symlinks");

    const QString shared = path("shared");
    QVERIFY(QDir(dir_->path()).mkdir("shared"));
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const uid_t folderUid = folderOwner == QLatin1String("nobody") ? nobody->pw_uid : 0;
    QVERIFY(::chown(QFile::encodeName(shared).constData(), folderUid, 0) == 0);
    const QString victim = path("victim");
    if (!dangling) QVERIFY(writeBytes(victim, "precious"));
    const QString link = shared + QStringLiteral("/game.ZEL");
    QVERIFY(QFile::link(victim, link));
    const uid_t linkUid = linkOwner == QLatin1String("nobody") ? nobody->pw_uid : 0;
    QVERIFY(::lchown(QFile::encodeName(link).constData(), linkUid, nobody->pw_gid) == 0);

    for (const bool style : {false, true}) {
        const QString error = saveError(style, link);
        if (followed) {
            QCOMPARE(error, QString());
            QVERIFY(readBytes(victim).startsWith(style ? "z\r\n" : "2X2 1\r\n"));
        } else {
            QCOMPARE(error, QStringLiteral("Cannot create file \"%1\". Permission denied").arg(link));
            if (dangling)
                QCOMPARE(kindOf(victim), QStringLiteral("missing"));
            else
                QCOMPARE(readBytes(victim), QByteArray("precious"));
        }
        QCOMPARE(kindOf(link), QStringLiteral("link"));
        QCOMPARE(folderEntries(shared), QStringList{"game.ZEL"});
    }
}

void TestFileIo::saveKeepsOwnerAndGroup_data() {
    QTest::addColumn<QString>("saver");  // "root" or "nobody"
    QTest::addColumn<bool>("atomic");    // replaced, not rewritten in place
    // Root may give the new file the old one's owner and group.
    QTest::newRow("root over a user's file") << "root" << true;
    // A user may not give a file away: the file is rewritten in place.
    QTest::newRow("a user over root's writable file") << "nobody" << false;
}

void TestFileIo::saveKeepsOwnerAndGroup() {
    QFETCH(QString, saver);
    QFETCH(bool, atomic);
    if (::geteuid() != 0) QSKIP("needs root to make files of two users");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) QSKIP("no user \"nobody\"");
    const QString folder = path("folder");
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    const QString file = folder + QStringLiteral("/game.ZEL");
    QVERIFY(writeBytes(file, "old"));
    const bool userFile = saver == QLatin1String("root");
    const uid_t uid = userFile ? nobody->pw_uid : 0;
    const gid_t gid = userFile ? nobody->pw_gid : 0;
    QVERIFY(::chown(QFile::encodeName(file).constData(), uid, gid) == 0);
    QVERIFY(::chmod(QFile::encodeName(file).constData(), userFile ? 0640 : 0666) == 0);
    const struct stat before = statOf(file);

    QString error;
    if (saver == QLatin1String("root")) {
        error = saveError(false, file);
    } else {
        QString why;
        const auto answer = asNobody([&] { return saveError(false, file); }, &why);
        if (!answer) QSKIP(qPrintable(why));
        error = *answer;
    }
    QCOMPARE(error, QString());
    QCOMPARE(readBytes(file), kTwoMoves);
    const struct stat after = statOf(file);
    QCOMPARE(after.st_uid, uid);
    QCOMPARE(after.st_gid, gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino != before.st_ino, atomic);
    QCOMPARE(folderEntries(folder), QStringList{"game.ZEL"});
}

// Replacing one name of a file with two would leave the other with the old
// text: such a file is written in place, and both names see the new one.
void TestFileIo::hardLinkedFileWrittenInPlace() {
    const QString file = path("game.ZEL");
    QVERIFY(writeBytes(file, "old"));
    QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(path("other.ZEL")).constData()) == 0);
    const struct stat before = statOf(file);
    QCOMPARE(saveError(false, file), QString());
    QCOMPARE(readBytes(file), kTwoMoves);
    QCOMPARE(readBytes(path("other.ZEL")), kTwoMoves);
    QCOMPARE(statOf(file).st_ino, before.st_ino);
    QCOMPARE(statOf(file).st_nlink, nlink_t(2));
    QCOMPARE(folderEntries(dir_->path()), (QStringList{"game.ZEL", "other.ZEL"}));
}

QTEST_GUILESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
