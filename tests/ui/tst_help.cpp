// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu by keyboard: Alt+H and each item's letter, and F1, open the
// right window beside the main window; a screen reader finds its title and
// text; Escape closes it; the shortcuts page lists every key the window has.
#include <QAccessible>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTextBrowser>

#include "windowfixture.h"

// Each test gets its own main window from init and loses it in cleanup. Help windows are looked up
// by object name among the application's top-level windows, not as children of `w`, and the
// lookups are retried because a window may show or go a little after the key or click.
class TestHelp : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void menu();
    void openByKeyboard_data();
    void openByKeyboard();
    void askingAgainRaisesTheSameWindow();
    void shortcutsListEveryWindowKey();
    void aboutNamesVersionAndLicence();

private:
    QMenu* helpMenu() const { return find<QMenu>("Help1"); }
    // Gives null while no visible window has that name, so one lookup serves both to wait for a
    // window to open and to wait for it to go. A hidden window with the name is passed over.
    QDialog* helpWindow(const char* name) const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible()) return qobject_cast<QDialog*>(top);
        return nullptr;
    }
};

void TestHelp::menu() {
    const auto menus = w->menuBar()->actions();
    // At least four entries keep the index size() - 2 below in range; with four it is 2, the third
    // menu. A failed QVERIFY returns from the test before the index is used.
    QVERIFY(menus.size() >= 4);
    // After "Solve", and last.
    QCOMPARE(menus.last()->menu(), helpMenu());
    QCOMPARE(menus[menus.size() - 2]->menu(), find<QMenu>("Solve1"));
    QCOMPARE(menus.last()->text(), QStringLiteral("&Help"));
    QStringList items;
    // Name, text and key are joined with bars, so one comparison checks all three and the order of
    // the items. An item without a shortcut ends in a bare bar.
    for (QAction* a : helpMenu()->actions())
        items << a->objectName() + QLatin1Char('|') + a->text() + QLatin1Char('|') +
                     a->shortcut().toString(QKeySequence::PortableText);
    QCOMPARE(items, (QStringList{"mnuHowToPlay|&How to play|F1", "mnuShortcuts|&Keyboard shortcuts|",
                                 "mnuAbout|&About Zelvo Cube Simulator|"}));
}

void TestHelp::openByKeyboard_data() {
    QTest::addColumn<int>("key");  // the item's letter in the menu; 0: F1 alone
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("bodyClass");
    QTest::newRow("How to play") << int(Qt::Key_H) << "dlgHowToPlay" << "How to play" << "QTextBrowser";
    QTest::newRow("F1") << 0 << "dlgHowToPlay" << "How to play" << "QTextBrowser";
    QTest::newRow("Keyboard shortcuts") << int(Qt::Key_K) << "dlgShortcuts" << "Keyboard shortcuts"
                                        << "QTableWidget";
    QTest::newRow("About") << int(Qt::Key_A) << "dlgAbout" << "About Zelvo Cube Simulator" << "QTextBrowser";
}

void TestHelp::openByKeyboard() {
    QFETCH(int, key);
    QFETCH(QString, windowName);
    QFETCH(QString, title);
    QFETCH(QString, bodyClass);
    netView()->setFocus();
    QTRY_VERIFY(netView()->hasFocus());
    if (key == 0) {
        QTest::keyClick(netView(), Qt::Key_F1);
    } else {
        QTest::keyClick(w, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(helpMenu()->isVisible());
        QTest::keyClick(helpMenu(), static_cast<Qt::Key>(key));
    }
    QDialog* dialog = nullptr;
    // The assignment sits inside the retried expression: each try looks again, and the last result
    // stays in `dialog` for the checks that follow.
    QTRY_VERIFY((dialog = helpWindow(windowName.toLatin1().constData())) != nullptr);
    QCOMPARE(dialog->windowTitle(), title);
    // Beside the main window, not in front of it as a modal box.
    QVERIFY(!dialog->isModal());
    QVERIFY(w->isEnabled());
    // The focus is in the page's text, which a screen reader names and reads.
    QWidget* body = dialog->findChild<QWidget*>(QStringLiteral("helpBody"));
    QVERIFY(body);
    QCOMPARE(QString::fromLatin1(body->metaObject()->className()), bodyClass);
    QTRY_COMPARE(QApplication::focusWidget(), body);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), title);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(body);
    QVERIFY(text);
    QCOMPARE(text->text(QAccessible::Name), title);
    if (auto* browser = qobject_cast<QTextBrowser*>(body)) {
        QVERIFY(text->textInterface());
        // Two empty texts would compare equal as well, hence the length check after the
        // comparison.
        const QString said = text->textInterface()->text(0, text->textInterface()->characterCount());
        QCOMPARE(said, browser->toPlainText());
        QVERIFY(said.size() > 100);
    } else {
        QVERIFY(text->tableInterface());
        QVERIFY(text->tableInterface()->rowCount() > 5);
    }
    // Escape closes it and gives the main window back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!helpWindow(windowName.toLatin1().constData()));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
}

void TestHelp::askingAgainRaisesTheSameWindow() {
    QTest::keyClick(w, Qt::Key_F1);
    QDialog* first = nullptr;
    QTRY_VERIFY((first = helpWindow("dlgHowToPlay")) != nullptr);
    // The main window must be active again before the second F1. Otherwise the help window would
    // still be the active one, and the comparison after the key would hold without the key doing
    // anything.
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
    QTest::keyClick(w, Qt::Key_F1);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first));
    int open = 0;
    // Adds 1 for each visible window of that name. The pointer check above would not notice a
    // second copy standing behind the first.
    for (QWidget* top : QApplication::topLevelWidgets())
        open += top->objectName() == QLatin1String("dlgHowToPlay") && top->isVisible();
    QCOMPARE(open, 1);
    // The window and the cube stay usable meanwhile.
    trigger("actShiftLeft");
    QCOMPARE(logEntries(), QStringList{"4 LT"});
}

// The keys are gathered from the window's own actions, so a new shortcut makes this test fail
// until the page lists it. It works one way only: rows for keys that no action has are accepted.
void TestHelp::shortcutsListEveryWindowKey() {
    trigger("mnuShortcuts");
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = helpWindow("dlgShortcuts")) != nullptr);
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("helpBody"));
    QVERIFY(table);
    QStringList listed;
    for (int r = 0; r < table->rowCount(); ++r) {
        QVERIFY(!table->item(r, 1)->text().isEmpty());
        // One cell may name several keys: "Ctrl+Shift+Z, Ctrl+Y" becomes two entries. They must be
        // spelt as PortableText, the form the actions' keys take below.
        listed << table->item(r, 0)->text().split(QStringLiteral(", "));
    }
    QStringList keys;
    for (QAction* action : w->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
    QVERIFY(keys.size() >= 10);
    for (const QString& key : keys) QVERIFY2(listed.contains(key), qPrintable(key + " is not listed"));
    // The menus' mnemonics.
    for (QAction* menu : w->menuBar()->actions()) {
        const QString text = menu->text();
        // The mnemonic is the letter after the ampersand: in "&Help" that sign is at index 0, so
        // index 1 gives H and "Alt+H" must be listed.
        const QString alt = QStringLiteral("Alt+") + text.at(text.indexOf(QLatin1Char('&')) + 1).toUpper();
        QVERIFY2(listed.contains(alt), qPrintable(alt + " is not listed"));
    }
}

void TestHelp::aboutNamesVersionAndLicence() {
    trigger("mnuAbout");
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = helpWindow("dlgAbout")) != nullptr);
    const QString text = dialog->findChild<QTextBrowser*>(QStringLiteral("helpBody"))->toPlainText();
    // The version macro is a string literal joined to the name at compile time, so the page must
    // show both with one space between.
    QVERIFY2(text.contains(QStringLiteral("Zelvo Cube Simulator " ZELVO_EXPECTED_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("GNU General Public License")));
    QVERIFY(text.contains(QStringLiteral("version 3")));
    // Its button closes it.
    auto* close = dialog->findChild<QPushButton*>();
    QVERIFY(close);
    click(close);
    QTRY_VERIFY(!helpWindow("dlgAbout"));
}

ZELVO_WINDOW_TEST_MAIN(TestHelp)
#include "tst_help.moc"
