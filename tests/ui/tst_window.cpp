// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: clicks, keys, then the pixels
// and texts that result. Dialogs and boxes are scripted.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "scriptedprompts.h"
#include "sessionaccess.h"
#include "testfiles.h"
#include "testnets.h"
#include "windowfixture.h"
#include "ui/logview.h"
#include "ui/widgets.h"

namespace {

// Each test, and each data row, gets a window of its own from init and gives it up in cleanup, so
// results don't depend on test order. Input goes through widgets found by object name; the outcome
// is read from the session's net and current cell, from the log entries and from grabbed pixels.
// Answers for file dialogs and for the random source must be queued before the action that uses
// them, while messages and errors collect in prompts for checking afterwards. Cells are written as
// column, row from 0, whereas log entries count from 1: a left turn on row 3 is logged as "4 LT".
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kMaroon(128, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kGrey(0xA0, 0xA0, 0xA0);

// Takes the last digit of a sticker code: 43 is number 4 in colour 3, so blue. The table has seven
// entries, and an index outside 0 to 6 would read past it.
QColor faceColor(int colorIndex) {
    static const QColor colors[] = {kWhite, kYellow, kRed, kBlue, kMaroon, kGreen, kGrey};
    return colors[colorIndex];
}

}  // namespace

// The private fixture base supplies the window w, the prompts and helpers such as clickCell and
// netImage. QObject has to stay the first base, as moc requires.
class TestWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, once per data row where
    // there are rows.
    void init();
    void cleanup();

    void startState();
    void layoutAsWritten_data();
    void layoutAsWritten();
    void menuAndTabOrder();
    void clickCellThenShiftLeft();
    void guardMessages_data();
    void guardMessages();
    void doubleClickPerformsTwoMoves();
    void undoUndoAllClearReset();
    void netNavigationKeys_data();
    void netNavigationKeys();
    void dragSelectsAndOtherButtonsDoNot();
    void logViewSelectedCellIsWhiteBox();
    void logShowsEntryNumbersWhole();
    void scramblerEdit();
    void scramblerSwallowsEditingShortcuts_data();
    void scramblerSwallowsEditingShortcuts();
    void saveThenOpenRoundTrip();
    void saveCancelledAndEmptyLog();
    void errorsShowInTheErrorBox_data();
    void errorsShowInTheErrorBox();
    void errorDisplayFullStopRule_data();
    void errorDisplayFullStopRule();
    void hoverLook();
    void labelsSizedAsQtSizesThem_data();
    void labelsSizedAsQtSizesThem();

private:
    ShiftLabel* label(const char* name) const { return find<ShiftLabel>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
};

void TestWindow::init() { openWindow(); }

void TestWindow::cleanup() { closeWindow(); }

// Compares the painted start net cell by cell with DefaultNet, then the rest of the window's
// initial state. A change to cell size, number position or frame width has to be matched by the
// pixel offsets used here.
void TestWindow::startState() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Zelvo Cube Simulator"));
    const QImage img = netImage();
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 6; ++col) {
            const int code = zelvo::DefaultNet[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
            const QRect r = NetView::cellRect({col, row});
            // The point 38 pixels in from the corner lies clear of both the frame and the area
            // searched for the number, so it shows the face colour alone.
            QCOMPARE(img.pixelColor(r.left() + 38, r.top() + 38), faceColor(code % 10));
            // A number in black near +10,+10 on sticker cells only.
            bool dark = false;
            for (int y = r.top() + 10; y < r.top() + 24; ++y)
                for (int x = r.left() + 10; x < r.left() + 20; ++x)
                    if (qGray(img.pixel(x, y)) < 60) dark = true;
            // The tens of a code are the sticker's number, so a code below 10 has none and its
            // cell must show no dark pixel.
            QCOMPARE(dark, code / 10 != 0);
            // The 2-px black frame only on column 3, row 3.
            const bool framed = img.pixelColor(r.left(), r.top() + 25) == QColor(Qt::black) &&
                                img.pixelColor(r.left() + 1, r.top() + 25) == QColor(Qt::black);
            // Both outer pixels of the left edge must be black, read 25 pixels down; exactly one
            // cell, the current one, may have them.
            QCOMPARE(framed, col == 3 && row == 3);
        }
    }
    // Silver grid lines and the background beyond the last column.
    QCOMPARE(img.pixelColor(50, 20), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(img.pixelColor(20, 50), QColor(0xC0, 0xC0, 0xC0));
    // x = 310 is past the sixth column yet inside the grid's width of 315.
    QCOMPARE(img.pixelColor(310, 20), QColor(240, 251, 255));
    QCOMPARE(w->session().current(), (zelvo::GridCell{3, 3}));
    QVERIFY(logEntries().isEmpty());
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Zelvo"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Colors"));
    QCOMPARE(tabs->tabPosition(), QTabWidget::West);
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("edtrandom"))->text(), QStringLiteral("0"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Label3"));
    QCOMPARE(w->frameGeometry().size(), QSize(542, 674));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Opening the window must not bring up any message or error.
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
}

// Positions are relative to each widget's own parent, as pos() gives them, so entries from
// different pages or panels can't be compared with each other.
void TestWindow::layoutAsWritten_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::newRow("GdZelvo") << "GdZelvo" << QRect(2, 0, 315, 413) << "";
    QTest::newRow("gdActs") << "gdActs" << QRect(324, 4, 101, 177) << "";
    QTest::newRow("btnundo") << "btnundo" << QRect(324, 185, 53, 24) << "Undo last";
    QTest::newRow("btnclr") << "btnclr" << QRect(380, 185, 33, 21) << "clear";
    QTest::newRow("btnundoall") << "btnundoall" << QRect(327, 208, 49, 23) << "Undo all";
    QTest::newRow("edtrandom") << "edtrandom" << QRect(398, 236, 31, 21) << "0";
    QTest::newRow("Label1") << "Label1" << QRect(339, 240, 63, 13) << "Randm(type)";
    QTest::newRow("lbshdn") << "lbshdn" << QRect(420, 261, 45, 16) << "Shift Dn";
    QTest::newRow("lbshrt") << "lbshrt" << QRect(420, 281, 42, 16) << "Shift Rt";
    QTest::newRow("lbshup") << "lbshup" << QRect(420, 305, 45, 16) << "Shift Up";
    QTest::newRow("lbshleft") << "lbshleft" << QRect(420, 329, 40, 16) << "Shift Lt";
    QTest::newRow("Label4") << "Label4" << QRect(412, 360, 60, 26) << "Click on shift\ndirection";
    QTest::newRow("Label3") << "Label3" << QRect(324, 396, 31, 13) << "Label3";
    QTest::newRow("Shape1") << "Shape1" << QRect(357, 263, 20, 20) << "";
    QTest::newRow("Shape5") << "Shape5" << QRect(340, 282, 18, 20) << "";
    QTest::newRow("Image1") << "Image1" << QRect(8, 432, 353, 128) << "";
    QTest::newRow("PageControl1") << "PageControl1" << QRect(0, 0, 509, 425) << "";
    QTest::newRow("btnresetcolors") << "btnresetcolors" << QRect(112, 48, 75, 25) << "Reset colors";
    QTest::newRow("shyellow1") << "shyellow1" << QRect(31, 30, 20, 20) << "";
    QTest::newRow("shbrown1") << "shbrown1" << QRect(50, 49, 18, 20) << "";
}

// Checks place, size and text for one widget per row. Position must match exactly for each kind;
// size may exceed the written one for labels alone.
void TestWindow::layoutAsWritten() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    auto* widget = w->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->pos(), rect.topLeft());
    // Labels may grow to show their whole text in the substitute font.
    if (qobject_cast<QLabel*>(widget) || qobject_cast<ShiftLabel*>(widget)) {
        QVERIFY(widget->width() >= rect.width() && widget->height() >= rect.height());
        // Reading the text as a property serves both label classes without a cast, so ShiftLabel
        // has to keep a property of that name.
        QCOMPARE(widget->property("text").toString(), text);
    } else {
        QCOMPARE(widget->size(), rect.size());
    }
    // Grids and shapes match neither cast, so the empty text in their rows is not compared with
    // anything.
    if (auto* b = qobject_cast<QPushButton*>(widget)) QCOMPARE(b->text(), text);
    if (auto* e = qobject_cast<QLineEdit*>(widget)) QCOMPARE(e->text(), text);
}

void TestWindow::menuAndTabOrder() {
    const auto menus = w->menuBar()->actions();
    // Menus and items carry mnemonics ("&File"); the texts are as written.
    QCOMPARE(menus.first()->text().remove(QLatin1Char('&')), QStringLiteral("File"));
    QStringList items;
    // The ampersands marking the mnemonics are removed before comparing, so a mnemonic can move to
    // another letter without failing this test.
    for (QAction* a : menus.first()->menu()->actions()) items << a->text().remove(QLatin1Char('&'));
    QCOMPARE(items, (QStringList{"Reset cube", "Show Numbers", "Save Zelvo Data", "Open Zelvo Data",
                                 "Save Zelvo Style", "Open Zelvo Style"}));
    auto* show = w->findChild<QAction*>(QStringLiteral("mnuShowNumbers"));
    QVERIFY(show->isCheckable() && show->isChecked());

    // Tab walks gdActs, GdZelvo, btnundo, btnclr, btnundoall, edtrandom.
    QWidget* log = w->findChild<QWidget*>(QStringLiteral("gdActs"));
    // A known starting point is needed: each Tab goes to whichever widget has the focus at that
    // moment, and the walk records where it lands. Five presses give the six names.
    log->setFocus();
    QStringList order{log->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"gdActs", "GdZelvo", "btnundo", "btnclr", "btnundoall", "edtrandom"}));
}

// Follows one move from the click to the screen: the click sets the current cell, the shift turns
// the ring through it, and net and log both show the result.
void TestWindow::clickCellThenShiftLeft() {
    clickCell(1, 2);
    QCOMPARE(w->session().current(), (zelvo::GridCell{1, 2}));
    // The frame moved with the click.
    const QImage img = netImage();
    QCOMPARE(img.pixelColor(NetView::cellRect({1, 2}).left(), NetView::cellRect({1, 2}).top() + 25), QColor(Qt::black));
    // The former cell must lose its frame, so the click has to repaint the old cell as well as the
    // new one.
    QVERIFY(img.pixelColor(NetView::cellRect({3, 3}).left(), NetView::cellRect({3, 3}).top() + 25) != QColor(Qt::black));

    click(label("lbshleft"));
    // The net on screen is the start layout after one left step of row ring 2.
    for (int row = 0; row < zelvo::kNetRows; ++row)
        for (int col = 0; col < zelvo::kNetCols; ++col)
            if (zelvo::isNetCell({col, row}))
                QCOMPARE(cellColor(col, row), faceColor(zelvo::colorIndexOf(zelvo::codeAt(testnets::kRow2Left, {col, row}))));
    // Row 1 is the first entry: its number, then the ring counted from 1 (row 2 gives "3"), then
    // the direction.
    QCOMPARE(logText(1, 0), QStringLiteral("1"));
    QCOMPARE(logText(1, 1), QStringLiteral("3"));
    QCOMPARE(logText(1, 2), QStringLiteral("LT"));
    QVERIFY(prompts->messages.isEmpty());
}

// Left and right need the current cell in row 2 or 3, up and down in column 2 or 3; the messages
// count from 1 and so say 3 or 4. The other coordinate doesn't matter: 2,5 can go up though it
// can't go left.
void TestWindow::guardMessages_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("message");  // empty: the move is made
    const QString rows = QStringLiteral("you must select rows 3 or 4 only");
    const QString cols = QStringLiteral("you must select columns 3 or 4 only");
    QTest::newRow("0,0 Lt") << 0 << 0 << "lbshleft" << rows;
    QTest::newRow("0,0 Rt") << 0 << 0 << "lbshrt" << rows;
    QTest::newRow("0,0 Up") << 0 << 0 << "lbshup" << cols;
    QTest::newRow("0,0 Dn") << 0 << 0 << "lbshdn" << cols;
    QTest::newRow("2,5 Up works") << 2 << 5 << "lbshup" << "";
    QTest::newRow("2,5 Dn works") << 2 << 5 << "lbshdn" << "";
    QTest::newRow("2,5 Lt refused") << 2 << 5 << "lbshleft" << rows;
    QTest::newRow("2,6 Lt refused") << 2 << 6 << "lbshleft" << rows;
    // Column 5 would refuse an up or down move, but a row move looks at row 3 alone.
    QTest::newRow("5,3 Rt works") << 5 << 3 << "lbshrt" << "";
}

void TestWindow::guardMessages() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, labelName);
    QFETCH(QString, message);
    clickCell(col, row);
    // Copied after the click, so a difference can come only from the shift.
    const zelvo::Net before = w->session().net();
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    click(label(labelName.toLatin1().constData()));
    if (message.isEmpty()) {
        QVERIFY(prompts->messages.isEmpty());
        QVERIFY(w->session().net() != before);
        QCOMPARE(logEntries().size(), 1);
    } else {
        // Comparing the whole list also checks that the refusal is reported once, not repeated.
        QCOMPARE(prompts->messages, QStringList{message});
        QVERIFY(w->session().net() == before);
        QVERIFY(logEntries().isEmpty());
    }
}

// Guards against losing a move or counting one twice when clicks come fast: the second click
// arrives as a press and a double-click event, and together they must make one move.
void TestWindow::doubleClickPerformsTwoMoves() {
    ShiftLabel* rt = label("lbshrt");
    // What a real double-click delivers: press, release, press, double-click, release.
    const QPoint at = rt->rect().center();
    QTest::mousePress(rt, Qt::LeftButton, {}, at);
    QTest::mouseRelease(rt, Qt::LeftButton, {}, at);
    QTest::mousePress(rt, Qt::LeftButton, {}, at);
    QTest::mouseDClick(rt, Qt::LeftButton, {}, at);
    QTest::mouseRelease(rt, Qt::LeftButton, {}, at);
    // Two entries, not one or three. No cell was clicked first, so the moves act on the starting
    // cell 3,3 and are logged with 4.
    QCOMPARE(logEntries(), (QStringList{"4 RT", "4 RT"}));
    // Two right moves on ring 3 equal two left moves.
    zelvo::Session expected;
    // Built in a separate session the window never touches. Four quarter turns bring a ring back,
    // so two to the left end where two to the right do.
    testsession::applyRingMove(expected, zelvo::MoveDirection::Left);
    testsession::applyRingMove(expected, zelvo::MoveDirection::Left);
    QVERIFY(w->session().net() == expected.net());
}

// Takes the four ways of going back in turn: undo takes off one entry, undo all empties the log by
// turning back, clear empties it without turning, and reset restores the start net.
void TestWindow::undoUndoAllClearReset() {
    click(label("lbshleft"));  // 4 LT
    clickCell(2, 0);
    click(label("lbshup"));  // 3 UP
    QCOMPARE(logEntries(), (QStringList{"4 LT", "3 UP"}));

    click(button("btnundo"));
    QCOMPARE(logEntries(), QStringList{"4 LT"});
    // Undo puts the current cell at the undone entry's number in both directions: "3 UP" gives 2,2
    // and not the clicked 2,0.
    QCOMPARE(w->session().current(), (zelvo::GridCell{2, 2}));
    click(button("btnundoall"));
    QVERIFY(logEntries().isEmpty());
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QCOMPARE(cellColor(2, 2), kBlue);
    // The last move turned back is "4 LT", so the current cell ends at 3,3 by the same rule.
    QCOMPARE(w->session().current(), (zelvo::GridCell{3, 3}));

    click(label("lbshdn"));
    click(button("btnclr"));
    QVERIFY(logEntries().isEmpty());
    QVERIFY(w->session().net() != zelvo::DefaultNet);  // clear keeps the cube

    // Adds an entry after the clear, so the reset has both a log and a turned cube to put back.
    click(label("lbshrt"));
    w->findChild<QAction*>(QStringLiteral("mnuResetcube"))->trigger();
    QVERIFY(logEntries().isEmpty());
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QCOMPARE(cellColor(3, 2), kBlue);
    QCOMPARE(w->session().current(), (zelvo::GridCell{3, 3}));  // reset keeps the current cell
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
}

// Each row starts from the window's initial cell 3,3. Home and End change the column, Page Up and
// Page Down the row, and Ctrl with Home or End goes to a corner of the grid.
void TestWindow::netNavigationKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 2 << 3;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 4 << 3;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 3 << 2;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 3 << 4;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0 << 3;
    QTest::newRow("end") << int(Qt::Key_End) << 0 << 5 << 3;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << 3 << 0;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 3 << 7;
    QTest::newRow("ctrl+home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << 5 << 7;
}

void TestWindow::netNavigationKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, col);
    QFETCH(int, row);
    netView()->setFocus();
    // Key and modifiers are stored as int in the data table and turned back into Qt's types here.
    QTest::keyClick(netView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w->session().current(), (zelvo::GridCell{col, row}));
    const QRect r = NetView::cellRect({col, row});
    // The frame must have followed the current cell on screen, not just in the session.
    QCOMPARE(netImage().pixelColor(r.left(), r.top() + 25), QColor(Qt::black));
}

// Presses in one cell, moves with the button held and releases in another: the current cell must
// be the one under the pointer at the end. A right click elsewhere must leave it alone.
void TestWindow::dragSelectsAndOtherButtonsDoNot() {
    QTest::mousePress(netView(), Qt::LeftButton, {}, NetView::cellRect({0, 0}).center());
    // Built by hand because QTest::mouseMove has no way to say which buttons are held. The left
    // button is in the buttons argument; NoButton says that no button changed state.
    QMouseEvent move(QEvent::MouseMove, NetView::cellRect({4, 6}).center(), netView()->mapToGlobal(NetView::cellRect({4, 6}).center()),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(netView(), &move);
    QTest::mouseRelease(netView(), Qt::LeftButton, {}, NetView::cellRect({4, 6}).center());
    QCOMPARE(w->session().current(), (zelvo::GridCell{4, 6}));
    QTest::mouseClick(netView(), Qt::RightButton, {}, NetView::cellRect({1, 1}).center());
    QCOMPARE(w->session().current(), (zelvo::GridCell{4, 6}));
    QVERIFY(netView()->hasFocus());
}

// Reads the log's look from pixels: the selected cell, the lines between cells, the header's
// columns and the focus frame. The offsets rest on cells of 18, 23 and 25 pixels with a one-pixel
// line after each.
void TestWindow::logViewSelectedCellIsWhiteBox() {
    click(label("lbshleft"));
    auto* view = w->findChild<LogView*>(QStringLiteral("gdActs"));
    view->setCurrentIndex(view->model()->index(0, 2));
    const QRect r = view->visualRect(view->model()->index(0, 2));
    // The viewport is grabbed, not the whole view, because visualRect gives viewport coordinates.
    const QImage img = view->viewport()->grab().toImage();
    // White fill, black text at +2,+2; no highlight colour.
    QCOMPARE(img.pixelColor(r.right() - 1, r.bottom() - 1), QColor(Qt::white));
    bool dark = false;
    for (int y = r.top() + 2; y < r.bottom(); ++y)
        for (int x = r.left() + 2; x < r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 80) dark = true;
    QVERIFY(dark);
    // Silver lines between the cells, black ones around the fixed row.
    const QRect other = view->visualRect(view->model()->index(3, 0));
    // right() is the last pixel inside the cell, so one further is the line. The row used has no
    // entry after a single move, yet its lines must be drawn.
    QCOMPARE(img.pixelColor(other.right() + 1, other.center().y()), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(img.pixelColor(other.center().x(), other.bottom() + 1), QColor(0xC0, 0xC0, 0xC0));
    const QImage header = view->horizontalHeader()->grab().toImage();
    QCOMPARE(header.pixelColor(5, header.height() - 1), QColor(Qt::black));
    // Columns 18, 23 and 25 pixels wide, each plus its line.
    QCOMPARE(header.pixelColor(18, 5), QColor(Qt::black));
    // Column 0 covers x = 0 to 17, so 17 is still cell and 18 is its line.
    QVERIFY(header.pixelColor(17, 5) != QColor(Qt::black));
    // Column 1 starts at 19 and is 23 wide, which puts the next line at 42.
    QCOMPARE(header.pixelColor(18 + 1 + 23, 5), QColor(Qt::black));
    // With the keyboard focus, a focus frame goes around the current cell.
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    const QImage focused = view->viewport()->grab().toImage();
    // One pixel that isn't white along the cell's upper edge is enough, so the test doesn't depend
    // on whether the frame is solid or dotted.
    bool frame = false;
    for (int x = r.left() + 1; x < r.right(); ++x)
        if (focused.pixelColor(x, r.top() + 1) != QColor(Qt::white)) frame = true;
    QVERIFY(frame);
    // Each cell plus its one-pixel line.
    QCOMPARE(view->columnWidth(0), 18 + 1);
    // The view's column width includes the line, hence 24 here for a cell 23 pixels wide.
    QCOMPARE(view->columnWidth(1), 23 + 1);
    QCOMPARE(view->columnWidth(2), 25 + 1);
    QCOMPARE(view->rowHeight(0), 15 + 1);
}

// Entry numbers 10 and up show whole (no elision), in cells of 18, 23 and 25
// by 15 pixels, and a cell's text stays put when it is selected.
void TestWindow::logShowsEntryNumbersWhole() {
    clickCell(2, 2);
    // Twelve moves reach the two-digit numbers and leave an entry below the tenth for the row
    // distance checked later.
    for (int i = 0; i < 12; ++i) click(label("lbshleft"));
    auto* view = logView();
    // The model counts from 0 without the header, so the tenth entry is row 9.
    const QModelIndex ten = view->model()->index(9, 0);
    QCOMPARE(ten.data().toString(), QStringLiteral("10"));
    // The tenth row may lie below the visible part; unless it is scrolled into view, the grab
    // would not show it.
    view->scrollTo(ten);
    QCoreApplication::processEvents();
    const QRect r = view->visualRect(ten);
    QCOMPARE(r.size(), QSize(18, 15));
    QCOMPARE(view->visualRect(view->model()->index(9, 1)).size(), QSize(23, 15));
    QCOMPARE(view->visualRect(view->model()->index(9, 2)).size(), QSize(25, 15));
    // Rows are 16 pixels apart: 15 for the cell and one for the line.
    QCOMPARE(view->visualRect(view->model()->index(10, 0)).top(), r.top() + 16);

    // What "10" looks like: black on white, 2 pixels in from the corner.
    QImage expected(r.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The block ends the painter before the image is compared. It uses the view's own font, so
        // the comparison holds whatever font is in use.
        QPainter p(&expected);
        p.setFont(view->font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(2, 2), r.size()), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("10"));
    }
    // Converted to the format of the expected image, so that comparing the two is about their
    // pixels.
    const QImage shown = view->viewport()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);

    view->setCurrentIndex(ten);
    // The focus is taken away first, since the focus frame around the current cell would make the
    // picture differ from the expected one.
    view->clearFocus();
    QCoreApplication::processEvents();
    const QImage selected = view->viewport()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(selected, expected);
}

// Typing a digit scrambles at once, with no Enter: the log is replaced by the scramble's moves.
// The random source must be scripted before each digit that is accepted.
void TestWindow::scramblerEdit() {
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("edtrandom"));
    edit->setFocus();
    edit->selectAll();
    // Both characters are refused, so even the selected "0" stays and no scramble starts.
    QTest::keyClicks(edit, QStringLiteral("a!"));
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QVERIFY(logEntries().isEmpty());

    click(label("lbshleft"));  // something to be reset by the scramble
    // One answer for one step: true makes the step a double turn, which shows as two equal log
    // entries.
    random->script({true});
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1"));
    QCOMPARE(edit->text(), QStringLiteral("1"));
    // The earlier "4 LT" is gone, so the scramble began from a reset log.
    QCOMPARE(logEntries(), (QStringList{"3 LT", "3 LT"}));
    QCOMPARE(w->session().current(), (zelvo::GridCell{2, 2}));

    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(logEntries(), (QStringList{"3 LT", "3 LT"}));  // empty text starts nothing

    // Nine false answers for nine steps, each a single turn, so the log gets exactly nine entries.
    random->script({false, false, false, false, false, false, false, false, false});
    QTest::keyClicks(edit, QStringLiteral("9"));
    // The steps go round LT, UP, RT, DN with rings 3, 3, 4, 4, and the ninth is the first again.
    // The random answers affect doubling, not the choice of ring or direction.
    QCOMPARE(logEntries(), (QStringList{"3 LT", "3 UP", "4 RT", "4 DN", "3 LT", "3 UP", "4 RT", "4 DN", "3 LT"}));
    QVERIFY(prompts->messages.isEmpty());
}

// The standard keys are used, so each row sends the key combination of the platform the test runs
// on.
void TestWindow::scramblerSwallowsEditingShortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("cut") << QKeySequence(QKeySequence::Cut);
    QTest::newRow("copy") << QKeySequence(QKeySequence::Copy);
    QTest::newRow("paste") << QKeySequence(QKeySequence::Paste);
    QTest::newRow("undo") << QKeySequence(QKeySequence::Undo);
}

void TestWindow::scramblerSwallowsEditingShortcuts() {
    QFETCH(QKeySequence, keys);
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("edtrandom"));
    // If the paste got through, the edit would show 5 and start a scramble, which the text and the
    // empty log below would both reveal.
    QApplication::clipboard()->setText(QStringLiteral("5"));
    edit->setFocus();
    // With the text selected, a cut that got through would empty the edit.
    edit->selectAll();
    QTest::keySequence(edit, keys);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QVERIFY(logEntries().isEmpty());
}

// Saves two moves, changes the cube, opens the file and expects net and log as they were. The file
// name has a letter outside ASCII, so the path has to survive both directions unharmed.
void TestWindow::saveThenOpenRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gäme.ZEL"));
    click(label("lbshleft"));
    clickCell(2, 1);
    click(label("lbshdn"));
    const zelvo::Net saved = w->session().net();
    // The answer has to be queued before the menu action, which asks for the file name while it
    // runs.
    prompts->saveAnswers.append(path);
    w->findChild<QAction*>(QStringLiteral("mnusavZelvodata"))->trigger();
    QCOMPARE(prompts->messages, QStringList{"File(Zelvo data) was saved"});
    // The exact bytes are compared: a heading line, then one move per line in log notation, each
    // line ended by CR LF.
    QCOMPARE(testfiles::readBytes(path), QByteArray("2X2 1\r\n4 LT\r\n3 DN\r\n"));

    w->findChild<QAction*>(QStringLiteral("mnuResetcube"))->trigger();
    // A different move after the reset makes sure that opening replaces both net and log, rather
    // than finding them already right.
    click(label("lbshup"));
    prompts->openAnswers.append(path);
    w->findChild<QAction*>(QStringLiteral("mnuOpenZelvodata"))->trigger();
    // The file holds moves and no colours, so an equal net means they were replayed from the start
    // layout.
    QVERIFY(w->session().net() == saved);
    QCOMPARE(logEntries(), (QStringList{"4 LT", "3 DN"}));
    // The net is indexed row first while cellColor takes the column first, so both name the cell
    // at column 2, row 0.
    QCOMPARE(cellColor(2, 0), faceColor(saved[0][2] % 10));
    QVERIFY(prompts->errors.isEmpty());
}

void TestWindow::saveCancelledAndEmptyLog() {
    QTemporaryDir dir;
    w->findChild<QAction*>(QStringLiteral("mnusavZelvodata"))->trigger();  // cancelled
    // The prompt counts the call although the log is empty: the file name is asked for before the
    // program looks for data to save.
    QCOMPARE(prompts->saveCalls, 1);
    QVERIFY(prompts->messages.isEmpty());
    prompts->saveAnswers.append(dir.filePath(QStringLiteral("none.ZEL")));
    w->findChild<QAction*>(QStringLiteral("mnusavZelvodata"))->trigger();
    QCOMPARE(prompts->messages, QStringList{"No data to save"});
    // The refusal must come before the file is created, so that no empty file is left behind.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.ZEL"))));
}

// Separates failures before anything is read, which keep the earlier log and cube, from a failure
// during replay, which leaves the file's entries in the log and the cube reset.
void TestWindow::errorsShowInTheErrorBox_data() {
    QTest::addColumn<QByteArray>("content");  // "<missing>": no file
    QTest::addColumn<QString>("expectedStart");
    QTest::addColumn<QString>("expectedEnd");
    // What the failed open leaves in the log, and the log and row 3's face
    // colours after the next "Shift Rt" on the current cell (column 3, row 3).
    QTest::addColumn<QStringList>("entriesLeft");
    QTest::addColumn<QStringList>("entriesAfterShift");
    // Colour indices of row 3 from left to right, in the order faceColor takes them.
    QTest::addColumn<QList<int>>("row3AfterShift");
    // Nothing read: the earlier "4 LT" stays, and "4 RT" turns row 3 back.
    QTest::newRow("missing file") << QByteArray("<missing>") << "Cannot open file \""
                                  << "\". No such file or directory." << QStringList{"4 LT"}
                                  << QStringList{"4 LT", "4 RT"} << QList<int>{2, 2, 3, 3, 4, 4};
    // The file exists but has no first line to read, hence index 0. The text ends in a bracket and
    // gets no full stop.
    QTest::newRow("empty file") << QByteArray() << "List index out of bounds (0)" << "(0)" << QStringList{"4 LT"}
                                << QStringList{"4 LT", "4 RT"} << QList<int>{2, 2, 3, 3, 4, 4};
    // Read, cube reset, replay stopped at the entry: row 3 was
    // 32 42 33 43 34 44 and becomes 26 16 32 42 33 43.
    QTest::newRow("index 9") << QByteArray("2X2 1\r\n9 LT\r\n") << "Grid index out of range."
                             << "range." << QStringList{"9 LT"} << QStringList{"9 LT", "4 RT"}
                             << QList<int>{6, 6, 2, 2, 3, 3};
}

void TestWindow::errorsShowInTheErrorBox() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedStart);
    QFETCH(QString, expectedEnd);
    QFETCH(QStringList, entriesLeft);
    QFETCH(QStringList, entriesAfterShift);
    QFETCH(QList<int>, row3AfterShift);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.ZEL"));
    // The file is left unwritten for the marker alone; empty content still creates an empty file,
    // which fails in a different way.
    if (content != "<missing>") QVERIFY(testfiles::writeBytes(path, content));
    // Gives the window a logged move, "4 LT", so it can be seen whether the failed open kept or
    // replaced it.
    click(label("lbshleft"));
    prompts->openAnswers.append(path);
    w->findChild<QAction*>(QStringLiteral("mnuOpenZelvodata"))->trigger();
    QCOMPARE(prompts->errors.size(), 1);
    // Start and end are compared separately, because the missing file's message has the temporary
    // path between them, which differs from run to run.
    QVERIFY2(prompts->errors[0].startsWith(expectedStart), qPrintable(prompts->errors[0]));
    QVERIFY2(prompts->errors[0].endsWith(expectedEnd), qPrintable(prompts->errors[0]));
    if (content == "<missing>") QVERIFY(prompts->errors[0].contains(path));
    QCOMPARE(logEntries(), entriesLeft);
    QCOMPARE(w->session().current(), (zelvo::GridCell{3, 3}));

    // The window carries on: the next shift turns the net on screen and is
    // logged, with no further error or message.
    click(label("lbshrt"));
    QCOMPARE(logEntries(), entriesAfterShift);
    for (int col = 0; col < 6; ++col) QCOMPARE(cellColor(col, 3), faceColor(row3AfterShift[col]));
    // Still the one error from the open; the shift afterwards must add none.
    QCOMPARE(prompts->errors.size(), 1);
    QVERIFY(prompts->messages.isEmpty());
}

// A full stop is added after a letter, a digit or a slash. A text ending in a full stop, a closing
// bracket or a quote stays as it is, and so does an empty one, which has no last character to look
// at.
void TestWindow::errorDisplayFullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Grid index out of range" << "Grid index out of range.";
    QTest::newRow("closing bracket") << "List index out of bounds (1)" << "List index out of bounds (1)";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("digit") << "Error 5" << "Error 5.";
    QTest::newRow("quote") << "Name \"x\"" << "Name \"x\"";
    QTest::newRow("slash") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
}

void TestWindow::errorDisplayFullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(zelvo::ui::errorDisplayText(message), shown);
}

// Sends the enter and leave events directly, so the result doesn't depend on where the real
// pointer is. The look must change on entering and go back completely on leaving.
void TestWindow::hoverLook() {
    ShiftLabel* up = label("lbshup");
    // Taken before the enter event, to have the colour the label must return to.
    const QColor normalBg = up->palette().color(QPalette::Window);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), up->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(up, &enter);
    QVERIFY(up->font().bold());
    QVERIFY(up->width() >= up->sizeHint().width());  // the bold text is not cut
    // The pixel at 1,1 is near the corner, where the background shows and not the text.
    QCOMPARE(up->grab().toImage().pixelColor(1, 1), kYellow);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(up, &leave);
    QVERIFY(!up->font().bold());
    QCOMPARE(up->palette().color(QPalette::Window), normalBg);
    QCOMPARE(up->grab().toImage().pixelColor(1, 1), normalBg);
    QVERIFY(logEntries().isEmpty());  // hovering never moves
}

void TestWindow::labelsSizedAsQtSizesThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hovered");
    // Shift labels get a second, hovered row because they turn bold under the pointer; the test
    // requires that bold font, so the plain labels below have no such row.
    for (const char* name : {"lbshdn", "lbshrt", "lbshup", "lbshleft"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s hovered (bold)", name) << QString::fromLatin1(name) << true;
    }
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
}

void TestWindow::labelsSizedAsQtSizesThem() {
    // Every label is as wide and as high as a plain QLabel of its text and
    // font grows to (never narrower than its place), also a shift label,
    // which takes the focus, in its plain and its bold font.
    QFETCH(QString, name);
    QFETCH(bool, hovered);
    auto* placed = find<QWidget>(qPrintable(name));
    if (hovered) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), placed->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(placed, &enter);
        QVERIFY(placed->font().bold());
    }
    QLabel plain(placed->property("text").toString());
    // Copied after the hover event, so the reference label is bold whenever the placed one is.
    plain.setFont(placed->font());
    // The written width and height act as a lower bound; without them the reference could come out
    // smaller than a label whose place is wider than its text.
    plain.setMinimumSize(placed->minimumSize());
    // Confirms the difference that matters here: the reference takes no focus while a shift label
    // does, and that must not change the size.
    QCOMPARE(plain.focusPolicy(), Qt::NoFocus);
    plain.adjustSize();
    QCOMPARE(placed->size(), plain.size());
    if (auto* shift = qobject_cast<ShiftLabel*>(placed)) {
        // QLabel's own hints need no check; ShiftLabel is a separate class and has to arrive at
        // the same ones.
        QCOMPARE(shift->sizeHint(), plain.sizeHint());
        QCOMPARE(shift->minimumSizeHint(), plain.minimumSizeHint());
    }
}

// The moc output is included after this line because the test class, with its Q_OBJECT, is defined
// in this .cpp and not in a header.
ZELVO_WINDOW_TEST_MAIN(TestWindow)

#include "tst_window.moc"
