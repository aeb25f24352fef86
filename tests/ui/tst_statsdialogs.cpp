// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "All shortest solutions..." and "Statistics..." as dialogs on their own:
// their texts, their accessible list and table, Escape, the question before
// clearing, and the chart's bars read back from its pixels against the
// table's values.
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "reference.h"
#include "solver/allsolutions.h"
#include "ui/allsolutionsdialog.h"
#include "ui/statisticsdialog.h"
#include "ui/translations.h"

using namespace zelvo;
using zelvo::ui::AllSolutionsDialog;
using zelvo::ui::StatisticsChart;
using zelvo::ui::StatisticsDialog;

namespace {

// Builds each dialog on the stack from plain data, without a main window. The solutions dialog
// gets a net made by applying written moves to the start net; the statistics dialog gets a fixed
// set of games and, where clearing is tested, two callbacks. The translation must be installed
// before any text is compared, which initTestCase ensures because Qt Test runs it first. The
// statistics tests with data share sample(), whose four distances fix the row order and the
// numbers expected of the table, the chart and its scale. Widgets are looked up by object name, so
// a renamed widget breaks these tests.
Net scrambled(const char* moves) { return reference::applyMoves(DefaultNet, *reference::parseMoves(moves)); }

// An entry holds the distance, whether the game was aided, whether it was solved, the number whose
// mean the chart draws, and the time in milliseconds. Changing one shifts the expected table rows,
// the chart's scale and the bar count of 4 further down.
PlayStatistics sample() {
    PlayStatistics stats;
    stats.add({2, false, true, 0, 3000});
    stats.add({2, false, true, 3, 5000});   // unaided mean 1.5
    stats.add({2, true, true, 6, 9000});    // aided mean 6.0
    // An unsolved game counts as tried but gives no best value or mean, so the table shows "none"
    // here and not the zeros.
    stats.add({5, false, false, 0, 0});     // tried, never solved
    stats.add({9, true, true, 1, 60000});
    stats.add({9, true, true, 2, 70000});   // aided mean 1.5
    // Raises the aided games tried at distance 9 to 3 while 2 stay solved; the means still come
    // from those two: (1 + 2) / 2 = 1.5 and 65000 ms, shown as 1:05.0.
    stats.add({9, true, false, 0, 0});
    stats.add({9, false, true, 12, 80000});  // unaided mean 12.0
    stats.add({14, true, true, 0, 100000});  // aided mean 0.0
    return stats;
}

}  // namespace

// Lets a Net travel through QVariant, which addColumn and QFETCH need. The macro has to stand at
// global scope and before the first such use.
Q_DECLARE_METATYPE(zelvo::Net)

class TestStatsDialogs : public QObject {
    Q_OBJECT

private slots:
    // The texts as the program shows them: English takes its plurals from
    // the program's translation.
    void initTestCase() { zelvo::ui::installTranslations(*QCoreApplication::instance()); }
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row
    // added there.
    void allSolutionsSaysHowMany_data();
    void allSolutionsSaysHowMany();
    void allSolutionsListIsAccessible();
    void escapeClosesAllSolutions();

    void tableHasARowPerDistanceTried();
    void chartBarsMatchTheTable();
    void clearAsksFirst();
    void emptyStatistics();
};

void TestStatsDialogs::allSolutionsSaysHowMany_data() {
    QTest::addColumn<Net>("net");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("note");
    QTest::newRow("solved") << DefaultNet << "The cube is already solved" << QStringList{} << 0 << false;
    QTest::newRow("one move") << scrambled("3 LT") << "1 shortest solution of 1 move" << QStringList{"3 RT (1 move)"}
                              << 1 << false;
    // The two turns are parallel and don't disturb each other, so both orders solve the net and
    // count as separate solutions.
    QTest::newRow("two parallel rows")
        << scrambled("3 LT, 4 LT") << "2 shortest solutions of 2 moves"
        << QStringList{"3 RT, 4 RT (2 moves)", "4 RT, 3 RT (2 moves)"} << 2 << false;
    const Net hardest = scrambled(
        "3 UP, 3 RT, 3 RT, 3 UP, 4 LT, 3 RT, 4 DN, 4 DN, 4 LT, 3 UP, 4 RT, 3 DN, 3 DN, 3 RT, 3 DN, 4 RT, 3 RT, 3 RT");
    // Taken from the solver, so this row checks that the dialog shows the solver's count, not that
    // the count is right.
    const QString count = QString::number(static_cast<qulonglong>(countShortestSolutions(hardest)->count));
    // Leaves firstLines empty, so no fixed order is expected; the replay in the test still checks
    // all 1000 lines.
    QTest::newRow("eighteen moves") << hardest << count + " shortest solutions of 18 moves" << QStringList{} << 1000
                                    << true;
    Net broken = DefaultNet;
    // Both cells have colour 3 and differ in their numbers alone, so the net looks solved by
    // colour and is unsolvable only by sticker number.
    std::swap(broken[2][2], broken[3][3]);
    QTest::newRow("no solution") << broken << "No solution found" << QStringList{} << 0 << false;
}

void TestStatsDialogs::allSolutionsSaysHowMany() {
    QFETCH(Net, net);
    QFETCH(QString, summary);
    QFETCH(QStringList, firstLines);
    QFETCH(int, lines);
    QFETCH(bool, note);
    AllSolutionsDialog dialog(net);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.summary(), summary);
    QCOMPARE(dialog.findChild<QLabel*>("lblSolutionCount")->text(), summary);
    auto* list = dialog.findChild<QListWidget*>("lstSolutions");
    QVERIFY(list);
    QCOMPARE(list->count(), lines);
    QCOMPARE(list->isVisible(), lines > 0);
    // The count check above has already ended the test if the list is too short, so item(i) exists
    // here.
    for (int i = 0; i < firstLines.size(); ++i) QCOMPARE(list->item(i)->text(), firstLines[i]);
    // Every line is a solution of the net, in log notation.
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        // Cuts the text at the first " (": "3 RT, 4 RT (2 moves)" leaves "3 RT, 4 RT", the form
        // parseMoves reads.
        const auto moves = reference::parseMoves(text.section(" (", 0, 0).toStdString());
        QVERIFY2(moves.has_value(), qPrintable(text));
        QCOMPARE(reference::applyMoves(net, *moves), DefaultNet);
    }
    auto* noteLabel = dialog.findChild<QLabel*>("lblSolutionNote");
    QCOMPARE(noteLabel->isVisible(), note);
    if (note) QCOMPARE(noteLabel->text(), QString("Only the first 1000 are listed."));
}

void TestStatsDialogs::allSolutionsListIsAccessible() {
    AllSolutionsDialog dialog(scrambled("3 LT, 4 LT"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QListWidget*>("lstSolutions");
    // Focus arrives through the event loop after the window is activated, so it is waited for, not
    // read once.
    QTRY_VERIFY(list->hasFocus());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::List);
    // The list's accessible name repeats the summary, so a screen reader landing on the list also
    // gives the count.
    QCOMPARE(a->text(QAccessible::Name), QString("2 shortest solutions of 2 moves"));
    QCOMPARE(a->childCount(), 2);
    QCOMPARE(a->child(1)->text(QAccessible::Name), QString("4 RT, 3 RT (2 moves)"));
}

void TestStatsDialogs::escapeClosesAllSolutions() {
    AllSolutionsDialog dialog(scrambled("3 LT, 4 UP, 3 DN"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Sent to the list, where the focus is, so the key has to get from there to the dialog.
    QTest::keyClick(dialog.findChild<QListWidget*>("lstSolutions"), Qt::Key_Escape);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestStatsDialogs::tableHasARowPerDistanceTried() {
    // The two empty arguments are the callbacks for asking and clearing, which this test doesn't
    // reach. The dialog is not shown either: the table must be filled by construction.
    StatisticsDialog dialog(sample(), {}, {});
    QTableWidget* table = dialog.table();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
    QVERIFY(a && a->tableInterface());
    QCOMPARE(a->tableInterface()->rowCount(), 4);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Distance"));
    // After the distance come six columns for unaided games and six for aided ones: tried, solved,
    // lowest number, its mean, shortest time, mean time.
    const QStringList expected[] = {
        {"2", "2", "2", "0", "1.5", "0:03.0", "0:04.0", "1", "1", "6", "6.0", "0:09.0", "0:09.0"},
        {"5", "1", "0", "none", "none", "none", "none", "0", "0", "none", "none", "none", "none"},
        {"9", "1", "1", "12", "12.0", "1:20.0", "1:20.0", "3", "2", "1", "1.5", "1:00.0", "1:05.0"},
        {"14", "0", "0", "none", "none", "none", "none", "1", "1", "0", "0.0", "1:40.0", "1:40.0"},
    };
    for (int row = 0; row < 4; ++row) {
        QStringList got;
        for (int col = 0; col < table->columnCount(); ++col) got << table->item(row, col)->text();
        QCOMPARE(got, expected[row]);
    }
    QCOMPARE(a->tableInterface()->cellAt(2, 0)->text(QAccessible::Name), QString("9"));
}

// Each bar's top edge is read from the chart's pixels, from where the bar
// starts to its last pixel of ink; its length must be the table's mean in
// the chart's scale, where the largest mean (at least 1) spans the bars' room.
void TestStatsDialogs::chartBarsMatchTheTable() {
    StatisticsDialog dialog(sample(), {}, {});
    // The offscreen screen is 800 x 600 device pixels; at scale 2 the dialog
    // gets what a desktop screen would give it.
    dialog.resize(dialog.size().expandedTo(QSize(1280, 640)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QTableWidget* table = dialog.table();
    StatisticsChart* chart = dialog.chart();
    QCOMPARE(chart->rows().size(), table->rowCount());

    double most = 1.0;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Columns 4 and 10 hold the unaided and aided means. "none" fails the conversion and is
        // passed over; with the sample the largest is 12.0.
        for (const int col : {4, 10}) {
            bool ok = false;
            const double v = table->item(row, col)->text().toDouble(&ok);
            if (ok) most = std::max(most, v);
        }
    }
    const QImage image = chart->grab().toImage();
    const qreal dpr = image.devicePixelRatio();
    const QRgb ink = chart->palette().color(QPalette::WindowText).rgb();
    // With a span over 100 pixels, the one-pixel tolerance below stays under one percent of the
    // scale.
    QVERIFY(chart->barSpan() > 100);
    int bars = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(chart->rows()[row].distance, table->item(row, 0)->text().toInt());
        for (const bool aided : {false, true}) {
            const QString text = table->item(row, aided ? 10 : 4)->text();
            bool ok = false;
            const double value = text.toDouble(&ok);
            const QRect band = chart->barBand(row, aided);
            // Bands are in logical pixels and the grabbed image in device pixels, hence the factor
            // here and the division when the length is taken.
            const int y = qRound(band.top() * dpr);
            int x = qRound(band.left() * dpr);
            const int x0 = x;
            while (x < image.width() && image.pixel(x, y) == ink) ++x;
            const double painted = (x - x0) / dpr;
            // An aided mean of 6.0 against a largest of 12.0 must paint half the span; "none" must
            // paint nothing.
            const double expected = ok ? value / most * chart->barSpan() : 0.0;
            QVERIFY2(std::abs(painted - expected) <= 1.0,
                     qPrintable(QString("distance %1 %2: bar %3 px, table %4 gives %5 px")
                                    .arg(table->item(row, 0)->text(), aided ? "aided" : "unaided")
                                    .arg(painted)
                                    .arg(text)
                                    .arg(expected)));
            if (ok && value > 0) ++bars;
        }
    }
    // Distances 2 and 9 have two bars each. Distance 5 has no means, and the aided 0.0 of distance
    // 14 has no length.
    QCOMPARE(bars, 4);
    // The values are written beside the bars: ink right of the longest bar,
    // within the chart.
    const QRect longest = chart->barBand(2, false);
    const int after = qRound((longest.left() + chart->barSpan() + 2) * dpr);
    bool written = false;
    for (int x = after; x < image.width() && !written; ++x) {
        for (int y = qRound(longest.top() * dpr); y < qRound(longest.bottom() * dpr) && !written; ++y) {
            // Text edges may be smoothed, so a dark enough pixel counts as well as the exact ink.
            written = image.pixel(x, y) == ink || qGray(image.pixel(x, y)) < 128;
        }
    }
    QVERIFY2(written, "no value beside the longest bar");
    QVERIFY(chart->width() >= chart->minimumSizeHint().width());
}

void TestStatsDialogs::clearAsksFirst() {
    int asked = 0;
    int cleared = 0;
    // The callback captures this by reference, so changing it later makes the same dialog get a
    // different reply.
    bool answer = false;
    StatisticsDialog dialog(
        sample(),
        [&](QWidget*) {
            ++asked;
            return answer;
        },
        [&] { ++cleared; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* clear = dialog.findChild<QPushButton*>("btnClearStatistics");
    QVERIFY(clear && clear->isEnabled());
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(asked, 1);
    QCOMPARE(cleared, 0);
    QCOMPARE(dialog.table()->rowCount(), 4);
    answer = true;
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(asked, 2);
    QCOMPARE(cleared, 1);
    // The clearing callback merely counts, so the dialog has to empty its own table and chart.
    QCOMPARE(dialog.table()->rowCount(), 0);
    QVERIFY(dialog.chart()->rows().isEmpty());
    QVERIFY(!clear->isEnabled());
    QVERIFY(dialog.isVisible());
}

void TestStatsDialogs::emptyStatistics() {
    StatisticsDialog dialog(PlayStatistics{}, {}, {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.table()->rowCount(), 0);
    QVERIFY(dialog.findChild<QLabel*>("lblNoStatistics")->isVisible());
    QVERIFY(!dialog.findChild<QPushButton*>("btnClearStatistics")->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog.isVisible());
}

// Generates main. The moc output is included after it because the Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestStatsDialogs)
#include "tst_statsdialogs.moc"
