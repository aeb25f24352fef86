// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every view follows the session by itself: a change made on the session
// alone, with no call on the window, reaches the net, the picture and both
// sets of swatches, with the picture's timing (it follows the net only
// while the net is painted). And the window's parts can go in any order.
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "picture/seedpoints.h"
#include "sessionaccess.h"
#include "ui/colors.h"
#include "windowfixture.h"

namespace {

constexpr zelvo::ColorValue kTeal = 0x808000;  // 0x00BBGGRR
const QColor kTealColor(0, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
// Face 3 (blue at the start) lies at column 2, row 2 of the net.
constexpr zelvo::GridCell kFace3Cell{2, 2};

// A style text whose face 3 is teal; the other faces as at the start.
std::string styleWithTealFace3() {
    return "z\r\nFFFFFF 00FFFF 0000FF 808000 000080 008000 A0A0A0 \r\n";
}

}  // namespace

class TestViews : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void colourChangeReachesEveryView_data();
    void colourChangeReachesEveryView();
    void destroyingInAnyOrder_data();
    void destroyingInAnyOrder();

private:
    QTabWidget* tabs() const { return find<QTabWidget>("PageControl1"); }
    QColor fillOf(const char* swatch) const { return find<Swatch>(swatch)->fill(); }
    QColor pictureAt(zelvo::GridCell cell) const {
        const QImage& image = picture()->image();
        const QPoint seed = cubeLineImage(image.devicePixelRatio()).seedPixel(cell);
        return image.pixelColor(seed + QPoint(zelvo::kNumberBox, zelvo::kNumberBox) * image.devicePixelRatio() -
                                QPoint(1, 1));
    }
};

void TestViews::colourChangeReachesEveryView_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("wholeTable");  // every swatch shows the table, face 6's grey included
    QTest::addRow("one face") << "one face" << false;
    QTest::addRow("style text") << "style text" << true;
}

void TestViews::colourChangeReachesEveryView() {
    QFETCH(QString, change);
    QFETCH(bool, wholeTable);
    netView()->repaint();
    QCOMPARE(pictureAt(kFace3Cell), QColor(Qt::blue));
    // Made while the Colors page shows: the net is not painted, so the
    // picture keeps its colours; the swatches change at once.
    tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    if (change == QLatin1String("one face"))
        w->session().setFaceColor(3, kTeal);
    else
        QCOMPARE(testsession::loadStyleText(w->session(), styleWithTealFace3()), zelvo::Message());
    QCoreApplication::processEvents();
    QCOMPARE(fillOf("shblue1"), kTealColor);
    QCOMPARE(fillOf("Shape2"), kTealColor);
    QCOMPARE(fillOf("shyellow1"), QColor(Qt::yellow));
    QCOMPARE(fillOf("Shape1"), QColor(Qt::yellow));
    const QColor face6 = wholeTable ? QColor(0xA0, 0xA0, 0xA0) : kSilver;
    QCOMPARE(fillOf("shgray1"), face6);
    QCOMPARE(fillOf("Shape4"), face6);
    // A style's colours start from the unpainted drawing (white stickers);
    // one face's colour fills over the old one later.
    QCOMPARE(pictureAt(kFace3Cell), wholeTable ? QColor(Qt::white) : QColor(Qt::blue));

    // Back on the first page the net paints, and the picture follows it.
    tabs()->setCurrentIndex(0);
    QTRY_COMPARE(cellColor(kFace3Cell.col, kFace3Cell.row), kTealColor);
    QTRY_COMPARE(pictureAt(kFace3Cell), kTealColor);
    QCOMPARE(pictureAt({2, 0}), QColor(Qt::yellow));
}

void TestViews::destroyingInAnyOrder_data() {
    QTest::addColumn<QStringList>("first");  // object names deleted before the window
    QTest::addRow("window alone") << QStringList{};
    QTest::addRow("picture") << QStringList{"Image1"};
    QTest::addRow("net view") << QStringList{"GdZelvo"};
    QTest::addRow("log view") << QStringList{"gdActs"};
    QTest::addRow("swatches") << QStringList{"Shape2", "shblue1"};
    QTest::addRow("picture, then net view") << QStringList{"Image1", "GdZelvo"};
    QTest::addRow("pages") << QStringList{"PageControl1"};
    QTest::addRow("central widget") << QStringList{"client"};
}

void TestViews::destroyingInAnyOrder() {
    QFETCH(QStringList, first);
    // The net view holds the focus, as after a click, so its going moves it.
    netView()->setFocus();
    for (const QString& name : first) delete find(qPrintable(name));
    // Every kind of notice, and paints, with the parts gone.
    zelvo::Session& session = w->session();
    session.setCurrent({2, 3});
    QCOMPARE(session.shift(zelvo::MoveDirection::Left), zelvo::Message());
    session.setFaceColor(3, kTeal);
    QCOMPARE(testsession::loadStyleText(session, styleWithTealFace3()), zelvo::Message());
    session.resetFaceColors();
    session.undoLast();
    session.clearMoveLog();
    if (QWidget* net = w->findChild<NetView*>()) net->repaint();
    w->repaint();
    QCoreApplication::processEvents();
    // The undo brought the start layout back.
    QVERIFY(session.net() == zelvo::DefaultNet);
    closeWindow();
}

ZELVO_WINDOW_TEST_MAIN(TestViews)

#include "tst_views.moc"
