// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen too small for it (a 1280 x 800 screen at scale 1.5,
// see CMakeLists.txt): it takes the available height, its client scrolls,
// Tab scrolls each control into view, and each control, once in view, takes
// a click at its centre as it would anywhere else.
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "ui/geometry.h"
#include "windowfixture.h"

class TestFit : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void windowTakesTheAvailableHeight();
    void tabBringsEveryControlIntoView();
    void everyControlTakesAClickInView();
    void focusFromElsewhereScrollsIntoView();
    void pictureScrollsIntoView();

private:
    QScrollArea* scroll() const { return find<QScrollArea>("clientScroll"); }
    QTabWidget* tabs() const { return find<QTabWidget>("PageControl1"); }
    // The part of `widget` that shows in the scrolled client, in viewport
    // coordinates.
    QRect inViewport(QWidget* widget) const {
        return QRect(widget->mapTo(scroll()->viewport(), QPoint(0, 0)), widget->size());
    }
    // The focus chain of the current page from its first control: Tab from
    // the page's tab bar until it comes back out of the page.
    void tabThroughPage(QList<QWidget*>& chain);
    // Clicks the window where `widget`'s centre shows, as the window system
    // would: the click goes to whatever is there.
    void clickWhereItShows(QWidget* widget) const {
        const QPoint at = widget->mapTo(w, widget->rect().center());
        QCOMPARE(w->childAt(at) == widget || widget->isAncestorOf(w->childAt(at)), true);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    }
};

void TestFit::windowTakesTheAvailableHeight() {
    const QRect area = w->screen()->availableGeometry();
    QCOMPARE(area.size(), QSize(853, 533));
    const QRect frame = w->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                   .arg(frame.width()).arg(frame.height())));
    QCOMPARE(frame.height(), area.height());
    // As wide as written, with room for the vertical scroll bar alone.
    const int bar = scroll()->verticalScrollBar()->width();
    QCOMPARE(frame.width(), zelvo::ui::geometry::kOuterSize.width() + bar);
    QVERIFY(scroll()->verticalScrollBar()->isVisible());
    QVERIFY(!scroll()->horizontalScrollBar()->isVisible());
    // The client keeps the written size and scrolls.
    QWidget* client = find("client");
    QCOMPARE(client->width(), zelvo::ui::geometry::kOuterSize.width() - (w->frameGeometry().width() - w->width()));
    QCOMPARE(client->height() + w->menuBar()->height(), zelvo::ui::geometry::kOuterSize.height() -
                                                            (w->frameGeometry().height() - w->height()));
    QCOMPARE(scroll()->verticalScrollBar()->maximum(), client->height() - scroll()->viewport()->height());
}

void TestFit::tabThroughPage(QList<QWidget*>& chain) {
    chain.clear();
    QTabBar* bar = tabs()->tabBar();
    bar->setFocus();
    QTRY_VERIFY(bar->hasFocus());
    for (int i = 0; i < 40; ++i) {
        // From the far end each time, so that every control must be brought back.
        QScrollBar* v = scroll()->verticalScrollBar();
        v->setValue(inViewport(QApplication::focusWidget()).top() > v->maximum() / 2 ? 0 : v->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!tabs()->currentWidget()->isAncestorOf(now)) break;
        if (chain.contains(now)) break;
        chain << now;
        const QRect shown = inViewport(now);
        QVERIFY2(scroll()->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 is not in view").arg(now->objectName())
                                .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    }
}

void TestFit::tabBringsEveryControlIntoView() {
    QList<QWidget*> chain;
    tabThroughPage(chain);
    QStringList names;
    for (QWidget* c : chain) names << c->objectName();
    QCOMPARE(names, (QStringList{"gdActs", "GdZelvo", "btnundo", "btnclr", "btnundoall", "edtrandom", "lbshdn",
                                 "lbshrt", "lbshup", "lbshleft"}));
    tabs()->setCurrentIndex(1);
    tabThroughPage(chain);
    names.clear();
    for (QWidget* c : chain) names << c->objectName();
    QCOMPARE(names, (QStringList{"btnresetcolors", "shyellow1", "shred1", "shblue1", "shbrown1", "shgreen1",
                                 "shgray1"}));
}

void TestFit::everyControlTakesAClickInView() {
    for (int page : {0, 1}) {
        tabs()->setCurrentIndex(page);
        QList<QWidget*> controls;
        tabThroughPage(controls);
        QVERIFY(controls.size() >= 7);
        for (QWidget* control : controls) {
            control->setFocus();
            QTRY_VERIFY(control->hasFocus());
            // Nothing has the focus; the view stays where the control shows.
            control->clearFocus();
            QVERIFY(!QApplication::focusWidget());
            const qsizetype dialogs = prompts->colorDialogStarts.size();
            const qsizetype moves = logEntries().size() + prompts->messages.size();
            clickWhereItShows(control);
            if (qobject_cast<ShiftLabel*>(control)) {
                // A shift command moves or says why not, as a label does,
                // without taking the focus.
                QCOMPARE(logEntries().size() + prompts->messages.size(), moves + 1);
                continue;
            }
            if (qobject_cast<Swatch*>(control)) {
                // A face swatch's click opens the colour dialog.
                QCOMPARE(prompts->colorDialogStarts.size(), dialogs + 1);
                continue;
            }
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now == control || control->isAncestorOf(now), qPrintable(control->objectName()));
        }
    }
    // The net's click made column 4, row 5 current: the column commands moved.
    QCOMPARE(logEntries(), (QStringList{"4 DN", "4 UP"}));
    QCOMPARE(prompts->messages.size(), 2);
}

// A screen reader (or any other means than Tab) that moves the focus to a
// control brings it into view too.
void TestFit::focusFromElsewhereScrollsIntoView() {
    QScrollBar* v = scroll()->verticalScrollBar();
    v->setValue(v->maximum());
    QVERIFY(!scroll()->viewport()->rect().contains(inViewport(netView())));
    netView()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(netView()->hasFocus());
    QVERIFY(scroll()->viewport()->rect().contains(inViewport(netView())));
}

void TestFit::pictureScrollsIntoView() {
    QWidget* picture = find("Image1");
    scroll()->verticalScrollBar()->setValue(0);
    QVERIFY(!scroll()->viewport()->rect().contains(inViewport(picture)));
    // The wheel over the client scrolls it (the real wheel: xvfb_fit_screen.sh).
    QWidget* viewport = scroll()->viewport();
    const QPoint over = viewport->rect().center();
    for (int i = 0; i < 10 && !viewport->rect().contains(inViewport(picture)); ++i) {
        QWheelEvent wheel(over, viewport->mapToGlobal(over), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    QVERIFY(scroll()->viewport()->rect().contains(inViewport(picture)));
    const QPoint at = picture->mapTo(w, QPoint(100, 60));
    QCOMPARE(w->childAt(at), picture);
    QTest::mouseMove(w->windowHandle(), at);
    QTRY_COMPARE(find<QLabel>("Label3")->text(), QStringLiteral("x=100  y=60"));
}

ZELVO_WINDOW_TEST_MAIN(TestFit)
#include "tst_fit.moc"
