// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file in the application's data folder: made when first
// needed, read back, cleared, and what is in its place when it is not a file.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "ui/statisticsstore.h"

using namespace zelvo;
using zelvo::ui::StatisticsStore;

// Checks that statistics survive from one StatisticsStore to the next through a file, and that the
// store copes with what it finds at its path. A test records into one store and then builds a
// second on the same path, so that what it reads can only have come from disk. Apart from the
// default path, which is only compared, the tests work in temporary folders of their own.
class TestStatisticsStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void livesInTheDataFolder();
    void recordsAndReadsBack();
    void clearEmptiesTheFile();
    void whatIsInThePlaceOfTheFile_data();
    void whatIsInThePlaceOfTheFile();
};

void TestStatisticsStore::initTestCase() {
    QCoreApplication::setApplicationName("zelvo-statistics-test");
    // Runs once before the tests, since the data folder depends on both the application name and
    // test mode; test mode keeps it apart from the user's real one.
    QStandardPaths::setTestModeEnabled(true);
}

void TestStatisticsStore::livesInTheDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(StatisticsStore::defaultPath(), folder + "/statistics.txt");
    QCOMPARE(StatisticsStore().path(), folder + "/statistics.txt");
}

void TestStatisticsStore::recordsAndReadsBack() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither folder in this path exists yet; recording has to make them.
    const QString path = dir.filePath("not yet/made/statistics.txt");
    {
        StatisticsStore store(path);
        QVERIFY(store.statistics().empty());
        store.record({4, false, true, 2, 12300});
        // An attempt without a solve: it raises attempts to 2, but its time of 0 must not replace
        // 12300 as the best.
        store.record({4, false, false, 0, 0});
        QVERIFY(store.saveError().isEmpty());
    }
    QVERIFY(QFile::exists(path));
    StatisticsStore again(path);
    QCOMPARE(again.statistics().record(4, false).attempts, 2);
    QCOMPARE(again.statistics().record(4, false).solves, 1);
    QCOMPARE(again.statistics().record(4, false).bestMs, 12300);
}

void TestStatisticsStore::clearEmptiesTheFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("statistics.txt");
    StatisticsStore store(path);
    store.record({9, true, true, 0, 1000});
    store.clear();
    QVERIFY(store.statistics().empty());
    QVERIFY(StatisticsStore(path).statistics().empty());
    QVERIFY(QFile::exists(path));
}

void TestStatisticsStore::whatIsInThePlaceOfTheFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("junk") << "junk";
}

// The program goes on with empty statistics; a save that cannot replace
// what is there says why and keeps the statistics in memory.
void TestStatisticsStore::whatIsInThePlaceOfTheFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("statistics.txt");
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    // Opening a fifo for reading normally waits for a writer. None comes here, so a store that
    // simply opened it would hang.
    if (kind == "fifo") QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    if (kind == "junk") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The byte 0xFF never occurs in valid UTF-8, so this cannot be read as such text.
        file.write(QByteArray(5000, '\xff'));
    }
    StatisticsStore store(path);
    QVERIFY(store.statistics().empty());
    store.record({2, false, true, 0, 800});
    QCOMPARE(store.statistics().record(2, false).solves, 1);
    // Only the junk is a regular file that a save can replace; the folder and the fifo leave an
    // error.
    QCOMPARE(store.saveError().isEmpty(), kind == "junk");
    if (kind == "junk") QCOMPARE(StatisticsStore(path).statistics().record(2, false).solves, 1);
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestStatisticsStore)
#include "tst_statisticsstore.moc"
