// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Practice statistics: how attempts count, the file's records, and damaged
// or hostile files in the file's place.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <random>

#include "files/textfiles.h"
#include "model/error.h"
#include "session/playstats.h"

using namespace zelvo;

namespace {

// Checks practice statistics from three sides: attempts added directly, records turned into text
// or a file and read back, and attempts that a tracker returns when fed challenge events. The
// table-driven tests each take their rows from the slot of the same name ending in _data. The
// counting, round trip and refused save tests share the attempts of sample(). Bad content in the
// file's place is expected to read as empty or partial statistics, while a save that has nowhere
// to go is expected to throw ZelvoError.
const std::string kHeader = std::string(kStatisticsHeader) + "\n";

// Each attempt is distance, aided, solved, moves over the shortest solution and milliseconds. The
// set mixes solved and unsolved attempts and both kinds at distance 18, so a mix-up of kinds or a
// solve counted for a failure changes a number the tests compare.
PlayStatistics sample() {
    PlayStatistics stats;
    stats.add({1, false, true, 0, 2300});
    stats.add({1, false, true, 4, 9100});
    stats.add({1, false, false, 0, 0});
    stats.add({7, true, true, 12, 95000});
    stats.add({18, false, false, 0, 0});
    stats.add({18, true, true, 40, 3'600'000});
    return stats;
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and calls a _data slot to build the
// table before running its partner once per row. The pairing is by name, so both must be renamed
// together.
class TestPlayStatistics : public QObject {
    Q_OBJECT

private slots:
    void countsAttemptsAndSolves();
    void ignoresAttemptsOutOfRange_data();
    void ignoresAttemptsOutOfRange();

    void roundTripsThroughTheFile();
    void readsRecordLines_data();
    void readsRecordLines();

    void damagedFileGivesEmptyOrPartialStatistics_data();
    void damagedFileGivesEmptyOrPartialStatistics();
    void fifoInThePlaceOfTheFile();
    void missingFolderFailsTheSave();

    void tracksOneChallengeAtATime_data();
    void tracksOneChallengeAtATime();
};

void TestPlayStatistics::countsAttemptsAndSolves() {
    // Distance 1 unaided has three attempts and two solves. The means divide by solves, not
    // attempts: (0 + 4) / 2 = 2.0 moves and (2300 + 9100) / 2 = 5700.0 ms. The unsolved attempt's
    // zeros must not pull down the best time either, which stays 2300.
    const PlayStatistics stats = sample();
    const DistanceRecord one = stats.record(1, false);
    QCOMPARE(one.attempts, 3);
    QCOMPARE(one.solves, 2);
    QCOMPARE(one.bestOver, 0);
    QCOMPARE(one.meanOver(), 2.0);
    QCOMPARE(one.bestMs, 2300);
    QCOMPARE(one.meanMs(), 5700.0);
    // Aided and unaided records are separate: three unaided attempts at distance 1 leave the aided
    // record at its default value.
    QCOMPARE(stats.record(1, true), DistanceRecord{});
    QCOMPARE(stats.record(7, true).solves, 1);
    QCOMPARE(stats.record(18, false).attempts, 1);
    QCOMPARE(stats.record(18, false).solves, 0);
    QCOMPARE(stats.record(18, true).bestMs, 3'600'000);
    QVERIFY(!stats.empty());
    PlayStatistics cleared = stats;
    cleared.clear();
    QVERIFY(cleared.empty());
}

// Each row breaks one field and keeps the others valid, so a row that fails points at one check.
// Distances 0 and 19 lie just outside the range, whose ends 1 and 18 are both used in sample().
void TestPlayStatistics::ignoresAttemptsOutOfRange_data() {
    QTest::addColumn<int>("distance");
    QTest::addColumn<qint64>("over");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("distance 0") << 0 << qint64{0} << qint64{0};
    QTest::newRow("distance 19") << 19 << qint64{0} << qint64{0};
    QTest::newRow("negative moves") << 3 << qint64{-1} << qint64{0};
    QTest::newRow("negative time") << 3 << qint64{0} << qint64{-1};
}

void TestPlayStatistics::ignoresAttemptsOutOfRange() {
    QFETCH(int, distance);
    QFETCH(qint64, over);
    QFETCH(qint64, ms);
    PlayStatistics stats;
    // The attempt is marked solved, so its moves and time would count if it were accepted. An
    // attempt out of range is dropped whole, without an error, and leaves no trace in the
    // statistics.
    stats.add({distance, false, true, over, ms});
    QVERIFY(stats.empty());
}

void TestPlayStatistics::roundTripsThroughTheFile() {
    const PlayStatistics stats = sample();
    // The text form is checked on its own first, so a failure here lies in writing or parsing the
    // text and not in handling the file.
    QCOMPARE(parseStatistics(statisticsText(stats)), stats);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::filesystem::path path = dir.filePath("statistics.txt").toStdString();
    saveStatisticsFile(path, stats);
    QCOMPARE(readStatisticsFile(path), stats);
    // Saved again over the old file.
    PlayStatistics more = stats;
    // Distance 5 has no record in sample(), so the second save must bring a new record into the
    // file as well as keep the old ones.
    more.add({5, false, true, 1, 4000});
    saveStatisticsFile(path, more);
    QCOMPARE(readStatisticsFile(path), more);
    // Guards the comparisons above: if equality ignored the added record, they would pass even
    // with the old file still in place.
    QVERIFY(!(more == stats));
    // Empty statistics must replace the longer old content, so no record of the earlier save may
    // be left behind.
    saveStatisticsFile(path, PlayStatistics{});
    QVERIFY(readStatisticsFile(path).empty());
}

// Text after the header; `records` is how many records the result holds and
// `first` the attempts of distance 3, unaided (0: none).
void TestPlayStatistics::readsRecordLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("header");
    QTest::addColumn<qint64>("attempts");
    QTest::addColumn<qint64>("solves");

    // A record line has eight words: distance, kind, attempts, solves, best and total moves over,
    // best and total milliseconds. Here 5 attempts hold 2 solves, and both bests fit their totals:
    // 2 x 1 <= 3 and 2 x 1000 <= 5000. Many rows below change one part of this line.
    QTest::newRow("a record") << QByteArray("3 unaided 5 2 1 3 1000 5000") << true << qint64{5} << qint64{2};
    QTest::newRow("no header") << QByteArray("3 unaided 5 2 1 3 1000 5000") << false << qint64{0} << qint64{0};
    QTest::newRow("spaces around") << QByteArray("  3  unaided 5 2 1 3 1000 5000  ") << true << qint64{5}
                                   << qint64{2};
    QTest::newRow("unknown lines around") << QByteArray("colour blue\n\n3 unaided 4 0 0 0 0 0\nzzz") << true
                                          << qint64{4} << qint64{0};
    QTest::newRow("seven values") << QByteArray("3 unaided 5 2 1 3 1000") << true << qint64{0} << qint64{0};
    QTest::newRow("nine values") << QByteArray("3 unaided 5 2 1 3 1000 5000 1") << true << qint64{0} << qint64{0};
    QTest::newRow("other kind") << QByteArray("3 helped 5 2 1 3 1000 5000") << true << qint64{0} << qint64{0};
    QTest::newRow("negative") << QByteArray("3 unaided -5 2 1 3 1000 5000") << true << qint64{0} << qint64{0};
    QTest::newRow("plus sign") << QByteArray("3 unaided +5 2 1 3 1000 5000") << true << qint64{0} << qint64{0};
    // The number has 23 digits and does not fit in 64 bits. The row after it, 1000000001, does
    // fit, so there it is a limit on the value that has to reject the line.
    QTest::newRow("huge") << QByteArray("3 unaided 99999999999999999999999 2 1 3 1000 5000") << true << qint64{0}
                          << qint64{0};
    QTest::newRow("past the limit") << QByteArray("3 unaided 1000000001 2 1 3 1000 5000") << true << qint64{0}
                                    << qint64{0};
    QTest::newRow("hex") << QByteArray("3 unaided 0x5 2 1 3 1000 5000") << true << qint64{0} << qint64{0};
    QTest::newRow("distance 0") << QByteArray("0 unaided 5 2 1 3 1000 5000") << true << qint64{0} << qint64{0};
    QTest::newRow("distance 19") << QByteArray("19 unaided 5 2 1 3 1000 5000") << true << qint64{0} << qint64{0};
    QTest::newRow("no attempts") << QByteArray("3 unaided 0 0 0 0 0 0") << true << qint64{0} << qint64{0};
    QTest::newRow("more solves than attempts") << QByteArray("3 unaided 2 3 1 3 1000 5000") << true << qint64{0}
                                               << qint64{0};
    // A best cannot exceed the mean. With 2 solves, a best of 2 needs a total of at least 4, but
    // the total is 3. The next row does the same for time: 2 x 3000 is more than 5000.
    QTest::newRow("best above the mean") << QByteArray("3 unaided 5 2 2 3 1000 5000") << true << qint64{0}
                                         << qint64{0};
    QTest::newRow("best time above the mean") << QByteArray("3 unaided 5 2 1 3 3000 5000") << true << qint64{0}
                                              << qint64{0};
    QTest::newRow("values without a solve") << QByteArray("3 unaided 5 0 1 3 1000 5000") << true << qint64{0}
                                            << qint64{0};
    // Two good lines for the same distance and kind are neither added up nor replaced by the later
    // one: the result is 5 attempts, not 14 or 9.
    QTest::newRow("the first of two") << QByteArray("3 unaided 5 2 1 3 1000 5000\n3 unaided 9 9 0 0 0 0") << true
                                      << qint64{5} << qint64{2};
    // Only an accepted line takes the place. The first line claims 3 solves in 2 attempts and is
    // dropped, so the second one counts.
    QTest::newRow("a bad line does not hide a good one")
        << QByteArray("3 unaided 2 3 1 3 1000 5000\n3 unaided 9 9 0 0 0 0") << true << qint64{9} << qint64{9};
    // The literal is split because "\03" would be read as one octal escape. The length is given
    // because the constructor would otherwise stop at the NUL and leave the record out of the
    // test: 2 bytes, 27 of record and the closing NUL make 30.
    QTest::newRow("NUL ends the text") << QByteArray("x\0" "3 unaided 5 2 1 3 1000 5000", 30) << true << qint64{0}
                                       << qint64{0};
}

void TestPlayStatistics::readsRecordLines() {
    QFETCH(QByteArray, text);
    QFETCH(bool, header);
    QFETCH(qint64, attempts);
    QFETCH(qint64, solves);
    const std::string whole = (header ? kHeader : std::string()) + text.toStdString();
    // The result must not depend on the chunk size. With 1 and 7 the text is far longer than a
    // chunk, with 65536 it fits in one, and each result must equal that of parsing the whole text
    // at once.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{65536}}) {
        const PlayStatistics stats = boundedStatistics(whole, chunk);
        QCOMPARE(stats.record(3, false).attempts, attempts);
        QCOMPARE(stats.record(3, false).solves, solves);
        QCOMPARE(stats, parseStatistics(whole));
    }
}

// Each file: what lands in the file's place, and the unaided attempts of
// distance 3 expected from it (the first record, where there is one).
void TestPlayStatistics::damagedFileGivesEmptyOrPartialStatistics_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("attempts");

    // A fixed seed gives the same junk on every run, so a failure can be repeated.
    std::mt19937 rng(77);
    QByteArray junk(4096, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    QTest::newRow("binary junk") << junk << qint64{0};
    QTest::newRow("junk after the header") << QByteArray::fromStdString(kHeader) + junk << qint64{0};

    // A good record on each side of the 10 MB line: distance 3 must survive, and distance 4 must
    // not be reached.
    QByteArray big = QByteArray::fromStdString(kHeader) + "3 unaided 5 2 1 3 1000 5000\n";
    big += QByteArray(10 * 1024 * 1024, 'x');
    big += "\n4 unaided 5 2 1 3 1000 5000\n";
    QTest::newRow("10 MB line") << big << qint64{5};

    // The filler lines are valid records that repeat one distance and kind, so the size comes from
    // many short lines instead of a single long one.
    QByteArray lines = QByteArray::fromStdString(kHeader) + "3 unaided 7 2 1 3 1000 5000\n";
    while (lines.size() < 10 * 1024 * 1024) lines += "5 aided 1 0 0 0 0 0\n";
    QTest::newRow("10 MB of lines") << lines << qint64{7};

    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number can hold. The aided
    // line carries the largest signed 64-bit value; its outcome is covered only by the save and
    // reread at the end of the test.
    QTest::newRow("negative and huge numbers")
        << QByteArray::fromStdString(kHeader) +
               "3 unaided -1 0 0 0 0 0\n3 unaided 18446744073709551616 0 0 0 0 0\n"
               "3 aided 1 1 9223372036854775807 9223372036854775807 0 0\n"
        << qint64{0};
    QTest::newRow("empty") << QByteArray() << qint64{0};
    QTest::newRow("header only") << QByteArray::fromStdString(kHeader) << qint64{0};
}

void TestPlayStatistics::damagedFileGivesEmptyOrPartialStatistics() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, attempts);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("statistics.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // QFile buffers its writes, so the file must be closed before it is read by path, or the last
    // bytes could be missing.
    file.close();

    const auto started = std::chrono::steady_clock::now();
    const PlayStatistics stats = readStatisticsFile(file.fileName().toStdString());
    const auto elapsed = std::chrono::steady_clock::now() - started;
    QCOMPARE(stats.record(3, false).attempts, attempts);
    // Bounded: only the first 64 KiB are read, even of 10 MB.
    QVERIFY2(elapsed < std::chrono::seconds(1), "the read took more than a second");
    if (bytes.size() > 1024 * 1024) {
        QCOMPARE(stats.record(4, false).attempts, 0);  // past the bound
    }
    // Saving replaces it with a sound file.
    saveStatisticsFile(file.fileName().toStdString(), stats);
    QCOMPARE(readStatisticsFile(file.fileName().toStdString()), stats);
}

void TestPlayStatistics::fifoInThePlaceOfTheFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath("statistics.txt").toStdString();
    // Opening a FIFO for reading normally blocks until some process opens it for writing, so a
    // plain open would hang here.
    QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
    // No writer ever opens the FIFO: a read that waited would never end.
    auto read = std::async(std::launch::async, [&path] { return readStatisticsFile(path); });
    QVERIFY2(read.wait_for(std::chrono::seconds(10)) == std::future_status::ready, "the read waits on a FIFO");
    // A FIFO reads as no statistics and not as an error, since get() would rethrow an exception
    // from the read.
    QVERIFY(read.get().empty());
    // Nor is it written to.
    QVERIFY_THROWS_EXCEPTION(ZelvoError, saveStatisticsFile(path, sample()));
}

void TestPlayStatistics::missingFolderFailsTheSave() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath("no such folder/statistics.txt").toStdString();
    // Reading and saving differ on purpose in the same missing folder: the save must report that
    // nothing was stored, while the read gives empty statistics, as for a first start.
    QVERIFY_THROWS_EXCEPTION(ZelvoError, saveStatisticsFile(path, sample()));
    QVERIFY(readStatisticsFile(path).empty());
}

// A script of challenge events; after it, the attempts counted so far as
// "distance kind attempts solves totalOver" for each record with attempts.
void TestPlayStatistics::tracksOneChallengeAtATime_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("records");
    // Solved in 7 moves at distance 5, so 7 - 5 = 2 moves over.
    QTest::newRow("unaided solve, coach hidden, nothing used")
        << QStringList{"hide", "begin 5", "move", "move", "move", "move", "move", "move", "move", "solved 7"}
        << QStringList{"5 unaided 1 1 2"};
    // What counts is whether the coach is visible from the first move on. Hidden before that move,
    // it leaves the attempt unaided; in the next row it is still visible at the move, and hiding
    // it afterwards does not undo the aid.
    QTest::newRow("coach seen before the first move only")
        << QStringList{"show", "begin 3", "hide", "move", "move", "move", "solved 3"}
        << QStringList{"3 unaided 1 1 0"};
    QTest::newRow("coach shown at the first move") << QStringList{"show", "begin 3", "move", "hide", "solved 3"}
                                                   << QStringList{"3 aided 1 1 0"};
    // The moves over come from the number given with the solve, 5 - 3 = 2, not from the single
    // move event in the script.
    QTest::newRow("coach shown part way") << QStringList{"hide", "begin 3", "move", "show", "hide", "solved 5"}
                                          << QStringList{"3 aided 1 1 2"};
    QTest::newRow("a hint") << QStringList{"hide", "begin 4", "help", "move", "solved 4"}
                            << QStringList{"4 aided 1 1 0"};
    QTest::newRow("help before the challenge does not count")
        << QStringList{"hide", "help", "begin 4", "move", "solved 6"} << QStringList{"4 unaided 1 1 2"};
    // The first solve ends the attempt with 2 - 2 = 0 over. The later solve in 4 moves adds
    // neither an attempt nor a solve.
    QTest::newRow("a retry after undo all counts once")
        << QStringList{"hide", "begin 2", "move", "move", "solved 2", "move", "move", "solved 4"}
        << QStringList{"2 unaided 1 1 0"};
    // Beginning a challenge closes the open one as unsolved. Distance 2 is listed first because
    // the records are gathered by distance, not by time.
    QTest::newRow("a new challenge before solving")
        << QStringList{"hide", "begin 6", "move", "begin 2", "move", "move", "solved 2"}
        << QStringList{"2 unaided 1 1 0", "6 unaided 1 0 0"};
    QTest::newRow("a scramble in the middle")
        << QStringList{"hide", "begin 9", "move", "abandon", "move", "solved 30"} << QStringList{"9 unaided 1 0 0"};
    // The second abandon finds no open challenge and must not count the attempt again. Help alone,
    // without a move, is enough here for the attempt to count.
    QTest::newRow("aided attempt left unsolved") << QStringList{"hide", "begin 9", "help", "abandon", "abandon"}
                                                 << QStringList{"9 aided 1 0 0"};
    QTest::newRow("a solve outside any challenge") << QStringList{"hide", "move", "solved 1"} << QStringList{};
}

void TestPlayStatistics::tracksOneChallengeAtATime() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, records);
    AttemptTracker tracker;
    PlayStatistics stats;
    // begin, abandon and solved each return an attempt when one has ended, and nothing otherwise.
    // The tracker keeps no totals, so a result that is not passed on here would be lost.
    const auto count = [&stats](std::optional<Attempt> a) {
        if (a) stats.add(*a);
    };
    for (const QString& step : steps) {
        const QStringList p = step.split(' ');
        if (p[0] == "show") tracker.coachShown(true);
        else if (p[0] == "hide") tracker.coachShown(false);
        else if (p[0] == "begin") count(tracker.begin(p[1].toInt()));
        else if (p[0] == "move") tracker.move();
        else if (p[0] == "help") tracker.helpUsed();
        else if (p[0] == "abandon") count(tracker.abandon());
        else if (p[0] == "solved") count(tracker.solved(p[1].toInt(), 1000));
        else QFAIL(qPrintable("unknown step " + step));
    }
    QStringList got;
    // The loops fix the order the rows must list their records in: rising distance, and unaided
    // before aided.
    for (int d = 1; d <= kStatisticsDistances; ++d) {
        for (const bool aided : {false, true}) {
            const DistanceRecord& r = stats.record(d, aided);
            if (r.attempts == 0) continue;
            got << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(d)
                       .arg(aided ? "aided" : "unaided")
                       .arg(r.attempts)
                       .arg(r.solves)
                       .arg(r.totalOver);
        }
    }
    QCOMPARE(got, records);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPlayStatistics)
#include "tst_playstats.moc"
