// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The coach panel in the window, driven as a user drives it: its lines after
// clicks and menu commands, its two menu choices and that they are kept,
// its place (right of the picture, on both pages, inside the client area
// under a window-manager frame) and that the longest texts fit at the scale
// this test runs at (CTest runs it at 1, 1.5 and 2).
#include <QMenuBar>
#include <QScreen>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <random>

#include "hardest_nets.h"
#include "reference.h"
#include "ui/announcer.h"
#include "ui/coachpanel.h"
#include "ui/geometry.h"
#include "windowfixture.h"

using zelvo::ui::CoachPanel;

namespace {
// The tallest frame a window manager may put around the window.
constexpr int kTallestFrame = 40;
}  // namespace

class TestCoachPanel : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { closeWindow(); }

    void linesFollowTheCommands_data();
    void linesFollowTheCommands();
    void solvedLineAfterSolveCube();
    void helpfulMoves();
    void choicesAreKept();
    void placeOnBothPages();
    void longestTextsFit_data();
    void longestTextsFit();
    void followsThePalette();
    void spokenSummary();
    void spokenWithTheSummary();
    void textReachesTheScreen();

private:
    CoachPanel* panel() const { return find<CoachPanel>("CoachPanel"); }
    QStringList shown() const { return panel()->shownLines(); }
    // A challenge at `distance` through the menu.
    void challenge(int distance);
};

void TestCoachPanel::init() {
    QSettings().clear();
    openWindow();
    std::mt19937 engine(20261215u);
    std::vector<bool> bits(200000);
    for (auto&& b : bits) b = (engine() >> 31) != 0;
    random->script(bits);
}

void TestCoachPanel::challenge(int distance) {
    prompts->numberAnswers << distance;
    trigger("mnuRandomDistance");
    QVERIFY(prompts->errors.isEmpty());
}

void TestCoachPanel::linesFollowTheCommands_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("lines");
    const auto lines = [](int distance, int moves, int shortest, const char* last) {
        return QStringList{QStringLiteral("Distance: %1").arg(distance), QStringLiteral("Moves: %1").arg(moves),
                           QStringLiteral("Shortest: %1").arg(shortest),
                           QStringLiteral("Last move: %1").arg(QLatin1String(last))};
    };
    QTest::newRow("start") << QStringList{} << lines(0, 0, 0, "none");
    QTest::newRow("shift") << QStringList{"lbshleft"} << lines(1, 1, 0, "farther");
    QTest::newRow("shift, undo") << QStringList{"lbshleft", "btnundo"} << lines(0, 2, 0, "closer");
    QTest::newRow("shift, undo, redo") << QStringList{"lbshleft", "btnundo", "mnuRedo"} << lines(1, 3, 0, "farther");
    QTest::newRow("two shifts, undo all") << QStringList{"lbshleft", "lbshup", "btnundoall"} << lines(0, 4, 0, "closer");
    QTest::newRow("shift, hint") << QStringList{"lbshleft", "mnuHint"} << lines(0, 2, 0, "closer");
    QTest::newRow("shift, reset") << QStringList{"lbshleft", "lbshup", "mnuResetcube"} << lines(0, 0, 0, "none");
    QTest::newRow("refused shift") << QStringList{"cell 0 0", "lbshleft"} << lines(0, 0, 0, "none");
    QTest::newRow("clear keeps the game") << QStringList{"lbshleft", "btnclr"} << lines(1, 1, 0, "farther");
}

void TestCoachPanel::linesFollowTheCommands() {
    QFETCH(QStringList, commands);
    QFETCH(QStringList, lines);
    clickCell(2, 2);
    for (const QString& command : commands) {
        const QByteArray name = command.toLatin1();
        if (command == QLatin1String("cell 0 0")) clickCell(0, 0);
        else if (command.startsWith(QLatin1String("mnu"))) trigger(name.constData());
        else click(name.constData());
    }
    prompts->messages.clear();  // "you must select rows 3 or 4 only"
    QCOMPARE(panel()->lines(), lines);
    QTRY_COMPARE(shown(), lines);
}

void TestCoachPanel::solvedLineAfterSolveCube() {
    challenge(3);
    QCOMPARE(panel()->lines().mid(0, 4),
             (QStringList{"Distance: 3", "Moves: 0", "Shortest: 3", "Last move: none"}));
    QVERIFY(logEntries().isEmpty());
    click("lbshleft");  // from column 2, row 2... wherever the current cell is, a move or a message
    prompts->messages.clear();
    trigger("mnuSolveCube");
    QCOMPARE(prompts->messages.size(), 1);
    QVERIFY(prompts->messages.first().startsWith(QStringLiteral("Solved in ")));
    const int moves = w->session().game().moves();
    QCOMPARE(panel()->lines().mid(0, 4), (QStringList{"Distance: 0", QStringLiteral("Moves: %1").arg(moves),
                                                      "Shortest: 3", "Last move: closer"}));
    // The solved line ends with the game's time.
    QCOMPARE(panel()->lines().size(), 5);
    QVERIFY2(QRegularExpression(QStringLiteral("^Solved in %1 moves \\(shortest 3\\) in \\d+:\\d\\d\\.\\d$").arg(moves))
                 .match(panel()->lines().last())
                 .hasMatch(),
             qPrintable(panel()->lines().last()));
    // The next move ends it.
    clickCell(2, 2);
    click("lbshleft");
    QCOMPARE(panel()->lines().size(), 4);
}

void TestCoachPanel::helpfulMoves() {
    trigger("mnuHelpfulMoves");
    QCOMPARE(panel()->lines().last(), QStringLiteral("Helpful moves: none"));
    clickCell(2, 2);
    click("lbshleft");  // 3 LT: only 3 RT takes it back
    QCOMPARE(panel()->lines().last(), QStringLiteral("Helpful moves: 3 RT"));
    trigger("mnuHelpfulMoves");
    QCOMPARE(panel()->lines().size(), 4);
}

void TestCoachPanel::choicesAreKept() {
    QVERIFY(find<QAction>("mnuCoach")->isChecked());
    QVERIFY(!find<QAction>("mnuHelpfulMoves")->isChecked());
    QVERIFY(panel()->isVisible());
    trigger("mnuCoach");
    QVERIFY(!panel()->isVisible());
    trigger("mnuHelpfulMoves");
    closeWindow();
    openWindow();
    QVERIFY(!find<QAction>("mnuCoach")->isChecked());
    QVERIFY(!panel()->isVisible());
    QVERIFY(find<QAction>("mnuHelpfulMoves")->isChecked());
    QVERIFY(panel()->showsHelpfulMoves());
    trigger("mnuCoach");
    QVERIFY(panel()->isVisible());
}

void TestCoachPanel::placeOnBothPages() {
    const QRect rect = panel()->geometry();
    QCOMPARE(rect, zelvo::ui::geometry::kCoachPanel);
    // On the client, beside the pages and the picture (the client scrolls
    // inside the central widget on a screen too small for the window).
    QCOMPARE(panel()->parentWidget(), picture()->parentWidget());
    QCOMPARE(panel()->parentWidget()->objectName(), QStringLiteral("client"));
    // Right of the picture and below the pages, nothing of the window under it.
    QVERIFY(rect.left() > picture()->geometry().right());
    QVERIFY(rect.top() > find("PageControl1")->geometry().bottom());
    for (QWidget* child : panel()->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != panel()) QVERIFY2(!child->geometry().intersects(rect), qPrintable(child->objectName()));
    // Inside the client area of the written outer size under the tallest frame.
    const QSize client(zelvo::ui::geometry::kOuterSize.width() - 2 * 4,
                       zelvo::ui::geometry::kOuterSize.height() - kTallestFrame - w->menuBar()->height());
    QVERIFY2(QRect(QPoint(0, 0), client).contains(rect),
             qPrintable(QStringLiteral("client %1 x %2").arg(client.width()).arg(client.height())));
    find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QVERIFY(panel()->isVisible());
    QVERIFY(!panel()->visibleRegion().isEmpty());
}

void TestCoachPanel::longestTextsFit_data() {
    QTest::addColumn<bool>("solved");
    QTest::newRow("eight helpful moves, three-digit moves") << false;
    QTest::newRow("solved line, three-digit moves") << true;
}

void TestCoachPanel::longestTextsFit() {
    QFETCH(bool, solved);
    trigger("mnuHelpfulMoves");
    // A hardest net as a challenge, then 60 moves there and back and more.
    const auto setup = zelvo::reference::parseMoves(kHardestScrambles[0]);
    w->session().startChallenge(*setup);
    QCOMPARE(w->session().game().shortest().value_or(-1), 18);
    clickCell(2, 2);
    for (int i = 0; i < 50; ++i) click(i % 2 ? "lbshrt" : "lbshleft");
    for (int i = 0; i < 50; ++i) click(i % 2 ? "lbshdn" : "lbshup");
    if (solved) {
        trigger("mnuSolveCube");
        QVERIFY(w->session().game().solved());
    } else {
        QCOMPARE(w->session().game().helpfulMoves().size(), std::size_t{8});
    }
    QVERIFY(w->session().game().moves() >= 100);
    const QStringList lines = panel()->lines();
    if (solved) {
        const QRegularExpression line(QStringLiteral("^Solved in %1 moves \\(shortest 18\\) in \\d+:\\d\\d\\.\\d$")
                                          .arg(w->session().game().moves()));
        QVERIFY2(!lines.filter(line).isEmpty(), qPrintable(lines.join(" | ")));
    }
    else QCOMPARE(lines.last(), QStringLiteral("Helpful moves: 3 LT, 3 RT, 4 LT, 4 RT, 3 UP, 3 DN, 4 UP, 4 DN"));

    // Every line whole, inside the panel, no move split over two lines.
    const QStringList shownLines = shown();
    QCOMPARE(shownLines.join(QLatin1Char(' ')), lines.join(QLatin1Char(' ')));
    const QFontMetrics metrics = panel()->fontMetrics();
    for (const QString& line : shownLines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= panel()->width() - 8, qPrintable(line));
        QVERIFY2(!QRegularExpression(QStringLiteral("^(LT|RT|UP|DN)")).match(line).hasMatch(), qPrintable(line));
    }
    QVERIFY2(panel()->neededHeight() <= panel()->height(),
             qPrintable(QStringLiteral("%1 lines need %2 pixels").arg(shownLines.size()).arg(panel()->neededHeight())));
    // Text reaches the last line's band and stops before the bottom padding.
    const QImage image = panel()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto inkIn = [&](int top, int bottom) {
        int ink = 0;
        for (int y = int(top * ratio); y < int(bottom * ratio); ++y)
            for (int x = int(2 * ratio); x < image.width() - int(2 * ratio); ++x)
                if (qGray(image.pixel(x, y)) < 128) ++ink;
        return ink;
    };
    const int lastTop = 4 + (int(shownLines.size()) - 1) * metrics.height();
    QVERIFY(inkIn(lastTop, lastTop + metrics.height()) > 0);
    QCOMPARE(inkIn(panel()->neededHeight(), panel()->height() - 2), 0);

    // At any narrower width a move stays whole on its line.
    for (int width = 60; width < panel()->width(); width += 3) {
        panel()->resize(width, panel()->height());
        for (const QString& line : shown())
            QVERIFY2(!QRegularExpression(QStringLiteral("^(LT|RT|UP|DN)")).match(line).hasMatch(),
                     qPrintable(QStringLiteral("width %1: %2").arg(width).arg(line)));
    }
}

void TestCoachPanel::followsThePalette() {
    const QImage light = panel()->grab().toImage();
    QCOMPARE(light.pixelColor(light.width() / 2, light.height() - 4), QColor(Qt::white));
    QPalette dark = w->palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x10, 0x18, 0x20));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    w->setPalette(dark);
    const QImage shownDark = panel()->grab().toImage();
    QCOMPARE(shownDark.pixelColor(shownDark.width() / 2, shownDark.height() - 4), QColor(0x10, 0x18, 0x20));
    bool textColour = false;
    for (int y = 0; y < shownDark.height() && !textColour; ++y)
        for (int x = 0; x < shownDark.width() && !textColour; ++x)
            textColour = shownDark.pixelColor(x, y) == QColor(0xE0, 0xE0, 0xE0);
    QVERIFY(textColour);
}

void TestCoachPanel::spokenSummary() {
    const auto spoken = [&] { return CoachPanel::spokenSummary(w->session().game()); };
    QCOMPARE(spoken(), QStringLiteral("Distance 0."));
    clickCell(2, 2);
    click("lbshleft");
    QCOMPARE(spoken(), QStringLiteral("Distance 1, farther."));
    click("lbshrt");
    QCOMPARE(spoken(), QStringLiteral("Distance 0, closer."));
    challenge(2);
    QCOMPARE(spoken(), QStringLiteral("Distance 2."));
    trigger("mnuSolveCube");
    QCOMPARE(spoken(), QStringLiteral("Solved in 2 moves, shortest 2."));

}

// The coach's sentence ends the command's one spoken summary, once per
// change of the game, while the coach shows.
void TestCoachPanel::spokenWithTheSummary() {
    QSignalSpy heard(find<zelvo::ui::Announcer>("announcer"), &zelvo::ui::Announcer::announced);
    const auto next = [&] {
        if (!heard.wait(5000)) return QString();
        return heard.takeFirst().front().toString();
    };
    challenge(2);
    QString said = next();
    QVERIFY2(QRegularExpression(QStringLiteral("^Random position at distance 2\\. \\d+ cells changed\\. Distance 2\\.$"))
                 .match(said)
                 .hasMatch(),
             qPrintable(said));
    trigger("mnuSolveCube");
    said = next();
    // The timer, started and stopped by the same command, says its stop.
    QVERIFY2(QRegularExpression(QStringLiteral("^Solve cube: .* Solved in 2 moves, shortest 2\\. Timer stopped at 0:0\\d\\.\\d\\.$"))
                 .match(said)
                 .hasMatch(),
             qPrintable(said));
    // "clear" leaves the game: the summary says nothing of the coach.
    click("btnclr");
    QCOMPARE(next(), QStringLiteral("Clear: 2 entries removed."));
    trigger("mnuUndo");
    QCOMPARE(next(), QStringLiteral("Undo last: nothing changed."));
    // Hidden, the coach is not heard.
    trigger("mnuCoach");
    clickCell(2, 2);
    click("lbshleft");
    QCOMPARE(next(), QStringLiteral("Shift Lt, row 3. 8 cells changed."));
    trigger("mnuCoach");
    click("lbshrt");
    // Back at the start layout, in a game that began at the challenge.
    QCOMPARE(next(), QStringLiteral("Shift Rt, row 3. 8 cells changed. Solved in 4 moves, shortest 2."));
}

// The window's first frame may show the panel empty; its lines follow on
// their own, with nothing else happening. Read from the window's frame on the
// screen, not from a fresh rendering of the panel.
void TestCoachPanel::textReachesTheScreen() {
    const auto inkOnScreen = [&] {
        const QImage frame = w->screen()->grabWindow(w->winId()).toImage();
        const qreal ratio = frame.devicePixelRatio();
        const QPoint topLeft = panel()->mapTo(w, QPoint(2, 2));
        int ink = 0;
        for (int y = int(topLeft.y() * ratio); y < int((topLeft.y() + panel()->height() - 4) * ratio); ++y)
            for (int x = int(topLeft.x() * ratio); x < int((topLeft.x() + panel()->width() - 4) * ratio); ++x)
                if (qGray(frame.pixel(x, y)) < 128) ++ink;
        return ink;
    };
    QTRY_VERIFY(inkOnScreen() > 50);
}

ZELVO_WINDOW_TEST_MAIN(TestCoachPanel)
#include "tst_coachpanel.moc"
