// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: window keys from anywhere in the window, redo, Tab through
// every control, Space and Enter on the shift commands and swatches, and the
// colours under a dark palette.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include "session/solvecommands.h"
#include "sessionaccess.h"
#include "testfiles.h"
#include "windowfixture.h"

namespace {

using zelvo::GridCell;
using zelvo::MoveDirection;

double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the two colours does not matter. The ratio runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black and white; the added 0.05 also keeps the divisor above zero.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest and the lightest colour in `rect` of `image`: text and ground.
std::pair<QColor, QColor> inkAndGround(const QImage& image, const QRect& rect) {
    // The start values are the wrong way round on purpose, so that the pixels replace them. `rect`
    // must therefore hold at least one pixel and lie inside the image.
    QColor darkest = Qt::white, lightest = Qt::black;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= and
    // not <.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (luminance(c) < luminance(darkest)) darkest = c;
            if (luminance(c) > luminance(lightest)) lightest = c;
        }
    // The pair is ordered by brightness, not by role: where light text stands on a dark ground,
    // the first colour is the ground. contrast() gives the same ratio either way.
    return {darkest, lightest};
}

// setColor without a colour group sets the active, inactive and disabled colours alike, so the
// palette does not change when the window loses activation. Text on Base has a contrast of about
// 14.6, so a view that draws with these two roles clears the 4.5 asked for in the last test with
// room to spare.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

}  // namespace

// Most tests read their result from the move log, where an entry is a number counted from 1 and a
// direction: Up with the current cell at {2, 2} logs "3 UP". In a fresh window the shift keys log
// 4 in each direction. Set-up moves go straight to the session, so that a test depends on keys and
// menu items only for the step it checks.
class TestKeyboard : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void windowKeys_data();
    void windowKeys();
    void redoAfterUndoLast();
    void redoAfterUndoAll();
    void redoListEmptiedByCommands_data();
    void redoListEmptiedByCommands();
    void ctrlShiftZNeverUndoes();
    void shiftKeysOnlyOnTheFirstPage();
    void editMenu();
    void tabLeavesTheScramblerEdit();
    void tabReachesEveryCommand_data();
    void tabReachesEveryCommand();
    void spaceAndEnterActivate_data();
    void spaceAndEnterActivate();
    void darkPaletteKeepsTextReadable();

private:
    // Sends a key to whatever has the focus, as the keyboard would.
    void press(QKeyCombination keys) {
        // Nothing may have the focus, for instance after clearFocus; the window itself then takes
        // the key.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }
    // A failed QVERIFY leaves only this helper, not the test that called it; the test is still
    // marked as failed.
    void shiftBySession(MoveDirection d) { QVERIFY(!w->session().shift(d)); }
    QLineEdit* scramblerEdit() const { return find<QLineEdit>("edtrandom"); }
};

// Ten keys from two starting points make twenty rows. An effect that starts with a number is the
// log entry expected; the other effects are words that windowKeys() matches to choose its set-up
// and its check.
void TestKeyboard::windowKeys_data() {
    QTest::addColumn<bool>("fromEdit");  // else from the start focus
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("effect");

    const QList<std::pair<QKeyCombination, QString>> keys{
        {Qt::CTRL | Qt::Key_Left, "4 LT"},       {Qt::CTRL | Qt::Key_Right, "4 RT"},
        {Qt::CTRL | Qt::Key_Up, "4 UP"},         {Qt::CTRL | Qt::Key_Down, "4 DN"},
        {Qt::CTRL | Qt::Key_Z, "undo"},          {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "redo"},
        {Qt::CTRL | Qt::Key_Y, "redo"},          {Qt::CTRL | Qt::Key_O, "open"},
        {Qt::CTRL | Qt::Key_S, "save"},          {Qt::CTRL | Qt::Key_Q, "close"},
    };
    for (bool fromEdit : {false, true})
        for (const auto& [combination, effect] : keys)
            QTest::addRow("%s, %s", fromEdit ? "edit" : "start",
                          qPrintable(QKeySequence(combination).toString(QKeySequence::PortableText)))
                << fromEdit << combination << effect;
}

void TestKeyboard::windowKeys() {
    QFETCH(bool, fromEdit);
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, effect);

    // Undo needs a move to take back, since an empty log and the default net would otherwise pass
    // with nothing done. Redo runs both lines: a move is made and then undone, which leaves one
    // entry to bring back.
    if (effect == QLatin1String("undo") || effect == QLatin1String("redo")) shiftBySession(MoveDirection::Left);
    if (effect == QLatin1String("redo")) w->session().undoLast();
    if (fromEdit) {
        scramblerEdit()->setFocus();
        QTRY_VERIFY(scramblerEdit()->hasFocus());
    } else {
        // The written start focus: the page tabs.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<QTabWidget>("PageControl1")->tabBar()));
    }
    // In the edit rows the focus is in a QLineEdit, which has uses of its own for keys such as
    // Ctrl+Z and Ctrl+Left. The window's command must win over them.
    press(keys);

    if (effect == QLatin1String("undo"))
        QVERIFY(logEntries().isEmpty() && w->session().net() == zelvo::DefaultNet);
    else if (effect == QLatin1String("redo"))
        QCOMPARE(logEntries(), QStringList{"4 LT"});
    else if (effect == QLatin1String("open"))
        QCOMPARE(prompts->openCalls, 1);
    else if (effect == QLatin1String("save"))
        QCOMPARE(prompts->saveCalls, 1);
    else if (effect == QLatin1String("close"))
        QTRY_VERIFY(!w->isVisible());
    else
        QCOMPARE(logEntries(), QStringList{effect});
    // The edit's digit rule is untouched: a Ctrl key is not a character.
    QCOMPARE(scramblerEdit()->text(), QStringLiteral("0"));
}

void TestKeyboard::redoAfterUndoLast() {
    shiftBySession(MoveDirection::Left);  // 4 LT
    w->session().setCurrent({2, 2});
    shiftBySession(MoveDirection::Up);  // 3 UP
    // Taken before the undos, to compare with the net that the two redos must rebuild.
    const zelvo::Net twoMoves = w->session().net();
    trigger("mnuUndo");
    trigger("mnuUndo");
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    // Redo runs opposite to undo: "3 UP" was taken back first and "4 LT" last, so "4 LT" returns
    // first. After the second redo the current cell must be {2, 2} again, where "3 UP" was made.
    trigger("mnuRedo");
    QCOMPARE(logEntries(), QStringList{"4 LT"});
    QCOMPARE(logText(1, 0), QStringLiteral("1"));
    trigger("mnuRedo");
    QCOMPARE(logEntries(), (QStringList{"4 LT", "3 UP"}));
    QVERIFY(w->session().net() == twoMoves);
    QCOMPARE(w->session().current(), (GridCell{2, 2}));
    // Nothing left to redo: nothing happens.
    trigger("mnuRedo");
    QCOMPARE(logEntries(), (QStringList{"4 LT", "3 UP"}));
    QVERIFY(w->session().net() == twoMoves);
    QVERIFY(prompts->errors.isEmpty());
}

void TestKeyboard::redoAfterUndoAll() {
    // Texts as a file may hold them: redo writes back the original texts.
    QVERIFY(!testsession::loadMoveDataText(w->session(), "2X2 1\r\n4 lt\r\n3 Up\r\n4 DNx\r\n"));
    const zelvo::Net replayed = w->session().net();
    trigger("mnuUndoAll");
    QVERIFY(w->session().net() == zelvo::DefaultNet);
    QVERIFY(logEntries().isEmpty());
    // Undo all took back three moves in one step, but redo returns them one at a time from the
    // first: one call gives "4 lt", two more add "3 Up" and "4 DN". Upper and lower case stay as
    // loaded, while the x after "4 DN" is not in the log.
    trigger("mnuRedo");
    QCOMPARE(logEntries(), QStringList{"4 lt"});
    trigger("mnuRedo");
    trigger("mnuRedo");
    QCOMPARE(logEntries(), (QStringList{"4 lt", "3 Up", "4 DN"}));
    QVERIFY(w->session().net() == replayed);
}

// `command` is the word "scramble", an action name starting with mnu, or the name of a widget to
// click. `keeps` tells whether the entry waiting for redo must survive the command; a new command
// needs a row here with the right answer.
void TestKeyboard::redoListEmptiedByCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("shift") << "lbshleft" << false;
    QTest::newRow("clear") << "btnclr" << false;
    QTest::newRow("reset cube") << "mnuResetcube" << false;
    QTest::newRow("scramble") << "scramble" << false;
    QTest::newRow("solve cube") << "mnuSolveCube" << false;
    QTest::newRow("hint") << "mnuHint" << false;
    QTest::newRow("open") << "mnuOpenZelvodata" << false;
    QTest::newRow("random position") << "mnuRandomPosition" << false;
    QTest::newRow("random position at distance") << "mnuRandomDistance" << false;
    QTest::newRow("show solution") << "mnuShowSolution" << true;
}

void TestKeyboard::redoListEmptiedByCommands() {
    QFETCH(QString, command);
    QFETCH(bool, keeps);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("game.ZEL"));
    QVERIFY(testfiles::writeBytes(file, "2X2 1\r\n3 UP\r\n"));
    // Both answers are queued in every row; a command that asks for nothing leaves them unused.
    prompts->openAnswers << file;
    prompts->numberAnswers << 5;
    {
        // Fair-looking bits for the random positions.
        std::vector<bool> bits;
        // The fixed seed gives the same bits in every run. Unsigned arithmetic wraps at 32 bits,
        // as this generator needs. Bit 16 is taken because the low bits are poor: the multiplier
        // and the increment are odd, so bit 0 merely alternates.
        std::uint32_t x = 12345;
        for (int i = 0; i < 20000; ++i) {
            x = x * 1103515245u + 12345u;
            bits.push_back((x >> 16) & 1u);
        }
        random->script(bits);
    }

    shiftBySession(MoveDirection::Left);
    shiftBySession(MoveDirection::Right);
    w->session().undoLast();  // one entry to redo
    // Without this check the rows that expect an empty list would pass even if there had been
    // nothing to lose.
    QVERIFY(testsession::canRedo(w->session()));

    if (command == QLatin1String("scramble")) {
        scramblerEdit()->setFocus();
        // With the old text selected, the 2 replaces the "0" instead of being added to it.
        scramblerEdit()->selectAll();
        QTest::keyClick(scramblerEdit(), Qt::Key_2);
        QVERIFY(logEntries().size() >= 2);  // two groups of one or two moves
    }
    else if (command.startsWith(QLatin1String("mnu")))
        trigger(command.toLatin1().constData());
    else
        click(command.toLatin1().constData());
    // Comes before the check of the redo list, so that a command that ended in an error is
    // reported with its message.
    QVERIFY2(prompts->errors.isEmpty(), qPrintable(prompts->errors.join(QLatin1Char('\n'))));
    QCOMPARE(testsession::canRedo(w->session()), keeps);

    // Redo with an empty list does nothing; with the kept entry it comes back.
    const QStringList before = logEntries();
    trigger("mnuRedo");
    if (keeps)
        QCOMPARE(logEntries(), (QStringList{"4 LT", "4 RT"}));
    else
        QCOMPARE(logEntries(), before);
}

void TestKeyboard::ctrlShiftZNeverUndoes() {
    shiftBySession(MoveDirection::Left);
    shiftBySession(MoveDirection::Up);
    netView()->setFocus();
    // Nothing has been undone yet, so the key must change nothing. If it were taken for plain
    // Ctrl+Z, "4 UP" would vanish from the log. The second time it follows a real undo and must
    // bring that entry back.
    QTest::keyClick(netView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(logEntries(), (QStringList{"4 LT", "4 UP"}));
    QTest::keyClick(netView(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(netView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(logEntries(), (QStringList{"4 LT", "4 UP"}));
}

void TestKeyboard::shiftKeysOnlyOnTheFirstPage() {
    auto* tabs = find<QTabWidget>("PageControl1");
    tabs->setCurrentIndex(1);
    press(Qt::CTRL | Qt::Key_Left);
    QVERIFY(logEntries().isEmpty());
    // There is nothing to redo, so the log stays empty and the one entry expected below comes from
    // the last key alone.
    press(Qt::CTRL | Qt::Key_Y);  // other keys still work
    tabs->setCurrentIndex(0);
    press(Qt::CTRL | Qt::Key_Left);
    QCOMPARE(logEntries(), QStringList{"4 LT"});
    // The shift labels' tooltips name their keys.
    QVERIFY(find("lbshleft")->toolTip().contains(QStringLiteral("Ctrl+Left")));
    QVERIFY(find("lbshdn")->toolTip().contains(QStringLiteral("Ctrl+Down")));
}

void TestKeyboard::editMenu() {
    const auto menus = w->menuBar()->actions();
    // The exact count also keeps menus[1] below in range.
    QCOMPARE(menus.size(), 4);
    QStringList titles;
    for (QAction* m : menus) titles << m->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Solve", "&Help"}));
    QStringList items;
    // The ampersands are dropped, so the items' mnemonics are not checked here. Every shortcut of
    // an action is listed, joined by "; ", which is why Redo shows two and an item without any
    // ends in a bare bar.
    for (QAction* a : menus[1]->menu()->actions())
        items << a->text().remove(QLatin1Char('&')) + QLatin1Char('|') +
                     QKeySequence::listToString(a->shortcuts(), QKeySequence::PortableText);
    QCOMPARE(items, (QStringList{"Undo last|Ctrl+Z", "Redo|Ctrl+Shift+Z; Ctrl+Y", "Undo all|", "clear|"}));
    QCOMPARE(find<QAction>("mnuOpenZelvodata")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(find<QAction>("mnusavZelvodata")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Alt+E opens the Edit menu.
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(menus[1]->menu()->isVisible());
    QTest::keyClick(menus[1]->menu(), Qt::Key_Escape);
}

void TestKeyboard::tabLeavesTheScramblerEdit() {
    scramblerEdit()->setFocus();
    QTRY_VERIFY(scramblerEdit()->hasFocus());
    QTest::keyClick(scramblerEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find("lbshdn"));
    // Qt reports Shift+Tab as the key Backtab with Shift held, so both are sent.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(scramblerEdit()));
    QTest::keyClick(scramblerEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), find("btnundoall"));
    // Passing through the edit in either direction must neither change its number nor start a
    // scramble.
    QCOMPARE(scramblerEdit()->text(), QStringLiteral("0"));
    QVERIFY(logEntries().isEmpty());
}

void TestKeyboard::tabReachesEveryCommand_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Zelvo") << 0
                           << QStringList{"gdActs", "GdZelvo", "btnundo", "btnclr", "btnundoall", "edtrandom",
                                          "lbshdn", "lbshrt", "lbshup", "lbshleft"};
    QTest::newRow("Colors") << 1
                            << QStringList{"btnresetcolors", "shyellow1", "shred1", "shblue1", "shbrown1",
                                           "shgreen1", "shgray1"};
}

void TestKeyboard::tabReachesEveryCommand() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    find<QTabWidget>("PageControl1")->setCurrentIndex(page);
    QWidget* first = find(order.first().toLatin1().constData());
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QStringList walked{first->objectName()};
    // The first control has the focus already, so ten names take nine Tabs. The whole walk is
    // compared at the end, and a failure then shows where the order departs.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, order);
}

void TestKeyboard::spaceAndEnterActivate_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("shift, space") << "lbshleft" << int(Qt::Key_Space);
    QTest::newRow("shift, enter") << "lbshleft" << int(Qt::Key_Return);
    QTest::newRow("swatch, space") << "shred1" << int(Qt::Key_Space);
    QTest::newRow("swatch, enter") << "shred1" << int(Qt::Key_Return);
}

void TestKeyboard::spaceAndEnterActivate() {
    QFETCH(QString, control);
    QFETCH(int, key);
    // "lbshleft" contains sh but begins with lb, so only the swatch rows match.
    const bool swatch = control.startsWith(QLatin1String("sh"));
    // The swatches are on the second page, and a widget on a hidden page cannot take the focus.
    if (swatch) find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QWidget* widget = find(control.toLatin1().constData());
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    // The same widget is pictured without and with the focus, so a difference between the two
    // images comes from the focus. It must have the focus back before the key is sent.
    const QImage unfocused = [&] {
        widget->clearFocus();
        return widget->grab().toImage();
    }();
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    QVERIFY2(widget->grab().toImage() != unfocused, "no focus frame");
    // Queued before the key, because the dialog must already have been answered when keyClick
    // returns and the checks run.
    if (swatch) prompts->colorAnswers << QColor(10, 20, 30);
    QTest::keyClick(widget, Qt::Key(key));
    if (swatch) {
        QCOMPARE(prompts->colorDialogStarts.size(), 1);
        // The stored value has blue in the high byte and red in the low one: 10, 20, 30 is 0A, 14,
        // 1E in hex and becomes 0x1E140A.
        QCOMPARE(w->session().faceColors()[2], zelvo::ColorValue{0x1E140A});
    } else {
        QCOMPARE(logEntries(), QStringList{"4 LT"});
    }
}

void TestKeyboard::darkPaletteKeepsTextReadable() {
    // The window that init opened was built under the light palette; a new one is opened after the
    // change, so that all its colours are made under the dark one.
    closeWindow();
    const QPalette light = QApplication::palette();
    QApplication::setPalette(darkPalette());
    openWindow();
    clickCell(2, 2);
    for (int i = 0; i < 3; ++i) click("lbshleft");
    auto* view = logView();
    const QImage log = view->viewport()->grab().toImage();
    // visualRect is in viewport coordinates, which is why the viewport and not the whole view was
    // grabbed. One pixel is cut from each side to keep the cell's border out of the colours.
    const auto [ink, ground] = inkAndGround(log, view->visualRect(view->model()->index(0, 1)).adjusted(1, 1, -1, -1));
    QVERIFY2(contrast(ink, ground) >= 4.5, qPrintable(QStringLiteral("log %1 on %2").arg(ink.name(), ground.name())));

    // A hovered shift label: black on yellow.
    auto* label = find<ShiftLabel>("lbshup");
    // The enter event is sent by hand, so the hover does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(label, &enter);
    const QImage hovered = label->grab().toImage();
    const auto [hoverInk, hoverGround] = inkAndGround(hovered, hovered.rect().adjusted(2, 2, -2, -2));
    // The lightest pixel must be exactly yellow, so a single white one inside the inset area would
    // fail here. Black on this yellow has a contrast of 0.9778 / 0.05, about 19.6.
    QCOMPARE(hoverGround, QColor(255, 255, 0));
    QVERIFY2(contrast(hoverInk, hoverGround) >= 4.5, qPrintable(hoverInk.name()));
    closeWindow();
    // The palette belongs to the whole application and would carry over into later tests. A window
    // is opened again afterwards because cleanup closes one.
    QApplication::setPalette(light);
    openWindow();
}

ZELVO_WINDOW_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
