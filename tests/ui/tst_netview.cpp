// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The net view in the window: its look under light and dark palettes, its
// focus frame, even grid lines at any pixel ratio, and the table that screen
// readers see. The events they hear need a live accessibility bridge, which
// the offscreen platform lacks: tests/ui/a11y checks them on a real desktop.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QBackingStore>
#include <QTest>
#include <cmath>

#include "windowfixture.h"
#include "ui/netaccessible.h"

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBackground(240, 251, 255);

// What a sighted user sees in a cell, worked out from the cell code alone.
QString expectedName(zelvo::CellCode code, int row, int col, bool current, bool numbers = true) {
    static const char* const kColours[] = {"white", "yellow", "red", "blue", "maroon", "green", "grey"};
    QString name = zelvo::isNetCell({col, row}) ? QString::fromLatin1(kColours[code % 10]) : QStringLiteral("outside the net");
    if (zelvo::isNetCell({col, row}) && numbers && code / 10 != 0) name += QLatin1Char(' ') + QString::number(code / 10);
    if (current) name += QStringLiteral(", current");
    return name;
}

// Runs of `color` along a row (horizontal) or a column of the image, as
// (start, length) pairs.
QList<QPair<int, int>> runsOf(const QImage& img, const QColor& color, int fixed, bool horizontal) {
    QList<QPair<int, int>> runs;
    const int n = horizontal ? img.width() : img.height();
    int start = -1;
    for (int i = 0; i <= n; ++i) {
        const bool match =
            i < n && (horizontal ? img.pixelColor(i, fixed) : img.pixelColor(fixed, i)) == color;
        if (match && start < 0) start = i;
        if (!match && start >= 0) {
            runs << qMakePair(start, i - start);
            start = -1;
        }
    }
    return runs;
}

}  // namespace

class TestNetView : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void lightPaletteLooksAsWritten();
    void focusFrameShowsOnlyWithFocus();
    void darkPaletteColours();
    void offNetCellsUnderDarkPalette_data();
    void offNetCellsUnderDarkPalette();
    void gridLinesKeepOneWidth();
    void movesRepaintAsAWholeWindowWould();

    void colourNames_data();
    void colourNames();
    void tableNamesEveryCell();
    void movesRenameCells();
    void coloursAndNumbersRename();
    void currentCellTakesFocus();
    void cellActionMakesItCurrent();
    void otherControlsNamed();

private:
    // The 48 names the accessible table gives, row-major.
    QStringList tableNames() const;
    QStringList modelNames() const;
};

QStringList TestNetView::tableNames() const {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(netView());
    QStringList names;
    if (!iface || !iface->tableInterface()) return names;
    for (int r = 0; r < iface->tableInterface()->rowCount(); ++r)
        for (int c = 0; c < iface->tableInterface()->columnCount(); ++c)
            names << iface->tableInterface()->cellAt(r, c)->text(QAccessible::Name);
    return names;
}

QStringList TestNetView::modelNames() const {
    QStringList names;
    const zelvo::Session& s = w->session();
    for (int r = 0; r < zelvo::kNetRows; ++r)
        for (int c = 0; c < zelvo::kNetCols; ++c)
            names << expectedName(zelvo::codeAt(s.net(), {c, r}), r, c, s.current() == zelvo::GridCell{c, r},
                                  netView()->showsNumbers());
    return names;
}

// Outside the menu bar, the start window with the coach hidden looks as it
// always did: the net view without the focus shows no focus frame, and the
// written colours hold.
void TestNetView::lightPaletteLooksAsWritten() {
    if (!qFuzzyCompare(netView()->devicePixelRatioF(), 1.0)) QSKIP("the reference is drawn at pixel ratio 1");
    QVERIFY(!netView()->hasFocus());
    trigger("mnuCoach");
    QVERIFY(!find("CoachPanel")->isVisible());
    const QString path = qEnvironmentVariable("ZELVO_SOURCE_DIR") + QStringLiteral("/tests/ui/data/start_client.png");
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(path));
    const QImage shown = w->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), reference.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != reference.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    if (differing) shown.save(QDir::temp().filePath(QStringLiteral("start_client_actual.png")));
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3 (saved in %4)")
                                            .arg(differing).arg(first.x()).arg(first.y()).arg(QDir::tempPath())));
}

void TestNetView::focusFrameShowsOnlyWithFocus() {
    const QImage before = netImage();
    const QRect r = NetView::cellRect({3, 3});
    netView()->setFocus();
    QTRY_VERIFY(netView()->hasFocus());
    const QImage focused = netImage();
    // Inside the black frame, a dotted black and white line.
    QCOMPARE(focused.pixelColor(r.left() + 3, r.top() + 3), QColor(Qt::black));
    QCOMPARE(focused.pixelColor(r.left() + 5, r.top() + 3), QColor(Qt::white));
    QCOMPARE(focused.pixelColor(r.left() + 3, r.top() + 5), QColor(Qt::white));
    QCOMPARE(focused.pixelColor(r.left(), r.top() + 25), QColor(Qt::black));  // the current cell's frame stays
    QCOMPARE(before.pixelColor(r.left() + 3, r.top() + 3), QColor(Qt::blue));
    // Nothing else changes.
    QImage masked = focused;
    for (int y = r.top() + 2; y <= r.bottom() - 2; ++y)
        for (int x = r.left() + 2; x <= r.right() - 2; ++x) masked.setPixel(x, y, before.pixel(x, y));
    QCOMPARE(masked, before);

    // Arrow keys keep moving the current cell, and the frame goes with it.
    QTest::keyClick(netView(), Qt::Key_Left);
    QCOMPARE(w->session().current(), (zelvo::GridCell{2, 3}));
    const QImage moved = netImage();
    const QRect left = NetView::cellRect({2, 3});
    QCOMPARE(moved.pixelColor(left.left() + 3, left.top() + 3), QColor(Qt::black));
    QCOMPARE(moved.pixelColor(r.left() + 3, r.top() + 3), QColor(Qt::blue));

    logView()->setFocus();
    QTRY_VERIFY(!netView()->hasFocus());
    const QImage unfocused = netImage();
    QCOMPARE(unfocused.pixelColor(left.left() + 3, left.top() + 3), QColor(Qt::blue));
    QCOMPARE(unfocused.pixelColor(left.left(), left.top() + 25), QColor(Qt::black));
}

void TestNetView::darkPaletteColours() {
    QPalette dark = netView()->palette();
    const QColor window(0x20, 0x22, 0x24), mid(0x50, 0x51, 0x52), highlight(0x30, 0x90, 0xE0);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::Mid, mid);
    dark.setColor(QPalette::Highlight, highlight);
    netView()->setPalette(dark);
    netView()->setFocus();
    QTRY_VERIFY(netView()->hasFocus());
    const QImage img = netImage();
    QCOMPARE(img.pixelColor(310, 100), window);  // right of the cells
    QCOMPARE(img.pixelColor(50, 120), mid);      // the line right of column 0
    QCOMPARE(img.pixelColor(120, 152), mid);     // the line below row 2
    const QRect r = NetView::cellRect({3, 3});
    QCOMPARE(img.pixelColor(r.left() + 3, r.top() + 3), highlight);
    // The cube's colours do not follow the palette.
    QCOMPARE(img.pixelColor(r.left() + 38, r.top() + 38), QColor(Qt::blue));

    // A light window colour with other Mid and Highlight keeps the written look.
    QPalette light = dark;
    light.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    netView()->setPalette(light);
    const QImage lightImg = netImage();
    QCOMPARE(lightImg.pixelColor(310, 100), kBackground);
    QCOMPARE(lightImg.pixelColor(50, 120), kSilver);
    QCOMPARE(lightImg.pixelColor(r.left() + 3, r.top() + 3), QColor(Qt::black));
}

void TestNetView::offNetCellsUnderDarkPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QByteArray>("offNetValue");  // face 0 in a style file; empty: none opened
    QTest::addColumn<QString>("expected");        // "base": the palette's base colour
    QTest::newRow("dark, default white") << true << QByteArray() << "base";
    QTest::newRow("dark, white from a style file") << true << QByteArray("FFFFFF") << "base";
    QTest::newRow("dark, magenta from a style file") << true << QByteArray("FF00FF") << "#ff00ff";
    QTest::newRow("dark, near-white from a style file") << true << QByteArray("FEFFFF") << "#fffffe";
    QTest::newRow("light, default white") << false << QByteArray() << "#ffffff";
    QTest::newRow("light, magenta from a style file") << false << QByteArray("FF00FF") << "#ff00ff";
}

void TestNetView::offNetCellsUnderDarkPalette() {
    QFETCH(bool, dark);
    QFETCH(QByteArray, offNetValue);
    QFETCH(QString, expected);
    QPalette pal = netView()->palette();
    const QColor base(0x1e, 0x1f, 0x20);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Window, dark ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xEF, 0xEF, 0xEF));
    netView()->setPalette(pal);
    if (!offNetValue.isEmpty()) {
        const QTemporaryDir dir;
        QFile style(dir.filePath(QStringLiteral("style.ZEL")));
        QVERIFY(style.open(QIODevice::WriteOnly));
        style.write("z\r\n" + offNetValue + " 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n");
        style.close();
        w->openFile(style.fileName());
        QVERIFY(prompts->messages.isEmpty());
        QCOMPARE(w->session().faceColors()[0] & 0xFFFFFFu, offNetValue.toUInt(nullptr, 16));
    }
    const QColor want = expected == QLatin1String("base") ? base : QColor(expected);
    // Every cell outside the net alike, the current one inside its frame.
    for (int row = 0; row < zelvo::kNetRows; ++row)
        for (int col = 0; col < zelvo::kNetCols; ++col)
            if (!zelvo::isNetCell({col, row})) QCOMPARE(cellColor(col, row), want);
    clickCell(0, 0);
    QCOMPARE(netImage().pixelColor(NetView::cellRect({0, 0}).center()), want);
    // The net's own cells keep the cube's colours.
    QCOMPARE(cellColor(3, 3), QColor(Qt::blue));
    // Reset colours brings the default white, and with it the base colour.
    w->session().resetFaceColors();
    QCOMPARE(cellColor(0, 0), dark ? base : QColor(Qt::white));
}

// Run under QT_SCALE_FACTOR 1, 1.25, 1.5 and 2 (see CMakeLists.txt).
void TestNetView::gridLinesKeepOneWidth() {
    const qreal factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    // The view as the window draws it: where its corner falls between
    // device pixels, the lines must still snap to whole pixels.
    const QPixmap pixmap = w->grab();
    QCOMPARE(pixmap.devicePixelRatio(), factor);
    const QPoint corner = netView()->mapTo(w, QPoint(0, 0));
    const QRect deviceRect(QPoint(int(std::ceil(corner.x() * factor)), int(std::ceil(corner.y() * factor))),
                           QSize(int(netView()->width() * factor) - 1, int(netView()->height() * factor) - 1));
    const QImage img = pixmap.toImage().convertToFormat(QImage::Format_RGB32).copy(deviceRect);
    const int expectedWidth = std::max(1, int(std::lround(factor)));
    // Through the middle of row 2 (all cells in the net), then column 2.
    const int y = int((2 * 51 + 35) * factor);
    const int x = int((2 * 51 + 35) * factor);
    const auto across = runsOf(img, kSilver, y, true);
    const auto down = runsOf(img, kSilver, x, false);
    QCOMPARE(across.size(), zelvo::kNetCols);
    QCOMPARE(down.size(), zelvo::kNetRows);
    for (const auto& run : across + down)
        QVERIFY2(run.second == expectedWidth,
                 qPrintable(QStringLiteral("a line at %1 is %2 pixels wide, not %3").arg(run.first).arg(run.second).arg(expectedWidth)));
    // Each line ends where the next cell starts, one pitch apart give or take a pixel.
    for (int i = 0; i < across.size(); ++i)
        QVERIFY(std::abs(across[i].first + across[i].second - (i + 1) * 51 * factor) <= 1.0);
    if (qFuzzyCompare(factor, 1.0))
        for (int i = 0; i < down.size(); ++i) QCOMPARE(down[i].first, 50 + 51 * i);
}

// A move repaints only the cells it changed (and the frames that follow
// it); what the screen then shows must be what painting the whole window
// afresh gives, at every scale.
void TestNetView::movesRepaintAsAWholeWindowWould() {
    clickCell(3, 3);
    // The window's frame as painted so far, in device pixels.
    const auto screenShows = [&] {
        const auto* frame = dynamic_cast<const QImage*>(w->backingStore()->paintDevice());
        return frame ? frame->convertToFormat(QImage::Format_RGB32) : QImage();
    };
    const auto fresh = [&] { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QVERIFY(!screenShows().isNull());
    QCOMPARE(screenShows().size(), fresh().size());
    for (const auto key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}) {
        QTest::keyClick(netView(), key, Qt::ControlModifier);
        QTRY_VERIFY2(screenShows() == fresh(), qPrintable(QStringLiteral("after Ctrl+%1").arg(QKeySequence(key).toString())));
    }
}

void TestNetView::colourNames_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("yellow") << 0x00FFFFu << "yellow";
    QTest::newRow("red") << 0x0000FFu << "red";
    QTest::newRow("blue") << 0xFF0000u << "blue";
    QTest::newRow("maroon") << 0x000080u << "maroon";
    QTest::newRow("green") << 0x008000u << "green";
    QTest::newRow("grey") << 0xA0A0A0u << "grey";
    QTest::newRow("white") << 0xFFFFFFu << "white";
    QTest::newRow("silver") << 0xC0C0C0u << "silver";
    QTest::newRow("custom, red in the low byte") << 0x0080FFu << "#FF8000";
    QTest::newRow("custom, blue in the high byte") << 0x7F0102u << "#02017F";
    QTest::newRow("black") << 0x000000u << "#000000";
    QTest::newRow("high byte ignored") << 0x1200FFFFu << "yellow";
}

void TestNetView::colourNames() {
    QFETCH(uint, value);
    QFETCH(QString, name);
    QCOMPARE(zelvo::ui::colorName(value), name);
}

void TestNetView::tableNamesEveryCell() {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(netView());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Cube net"));
    QVERIFY(iface->tableInterface());
    QCOMPARE(iface->tableInterface()->rowCount(), 8);
    QCOMPARE(iface->tableInterface()->columnCount(), 6);
    QCOMPARE(iface->childCount(), 48);
    const QStringList names = tableNames();
    QCOMPARE(names, modelNames());
    QCOMPARE(names[0], QStringLiteral("outside the net"));
    QCOMPARE(names[2], QStringLiteral("yellow 1"));
    QCOMPARE(names[3 * 6 + 3], QStringLiteral("blue 4, current"));
    // Cells keep their interface: the same one by index, by position and by point.
    QAccessibleInterface* cell = iface->tableInterface()->cellAt(3, 4);
    QCOMPARE(iface->child(3 * 6 + 4), cell);
    QCOMPARE(iface->indexOfChild(cell), 3 * 6 + 4);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->parent(), iface);
    QCOMPARE(iface->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QCOMPARE(cell->rect().size(), QSize(50, 50));
    QCOMPARE(iface->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{iface->child(3 * 6 + 3)});
    QVERIFY(iface->child(3 * 6 + 3)->state().selected);
    QVERIFY(!cell->state().selected);
}

void TestNetView::movesRenameCells() {
    const zelvo::Net before = w->session().net();
    click("lbshleft");
    QVERIFY(before != w->session().net());
    QCOMPARE(tableNames(), modelNames());
    click("btnundo");
    QCOMPARE(w->session().net(), before);
    QCOMPARE(tableNames(), modelNames());
    w->session().scrambleFromText("3", *random);
    QCOMPARE(tableNames(), modelNames());
}

void TestNetView::coloursAndNumbersRename() {
    w->session().setFaceColor(1, 0x0080FF);
    QCOMPARE(tableNames()[2], QStringLiteral("#FF8000 1"));
    trigger("mnuShowNumbers");  // hides them
    QVERIFY(!netView()->showsNumbers());
    QCOMPARE(tableNames()[2], QStringLiteral("#FF8000"));
    QCOMPARE(tableNames()[3 * 6 + 3], QStringLiteral("blue, current"));
}

void TestNetView::currentCellTakesFocus() {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(netView());
    // Without the focus the current cell is selected, not focused.
    logView()->setFocus();
    QTRY_VERIFY(!netView()->hasFocus());
    w->session().setCurrent({0, 2});
    QCOMPARE(iface->focusChild(), nullptr);
    QVERIFY(iface->tableInterface()->cellAt(2, 0)->state().selected);
    QVERIFY(!iface->tableInterface()->cellAt(2, 0)->state().focused);

    netView()->setFocus();
    QTRY_VERIFY(netView()->hasFocus());
    QCOMPARE(iface->focusChild(), iface->tableInterface()->cellAt(2, 0));
    QVERIFY(iface->focusChild()->state().focused);
    QTest::keyClick(netView(), Qt::Key_Down);
    QCOMPARE(iface->focusChild(), iface->tableInterface()->cellAt(3, 0));
    QCOMPARE(iface->focusChild()->text(QAccessible::Name), QStringLiteral("red 3, current"));
    QVERIFY(!iface->tableInterface()->cellAt(2, 0)->state().focused);
    QVERIFY(!iface->tableInterface()->cellAt(2, 0)->state().selected);
}

void TestNetView::cellActionMakesItCurrent() {
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(netView())->tableInterface()->cellAt(6, 2);
    QVERIFY(cell->actionInterface());
    cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(w->session().current(), (zelvo::GridCell{2, 6}));
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("grey 1, current"));
}

void TestNetView::otherControlsNamed() {
    auto nameOf = [this](const char* objectName) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(find(objectName));
        return iface ? iface->text(QAccessible::Name) : QString();
    };
    QCOMPARE(nameOf("gdActs"), QStringLiteral("Move log"));
    QCOMPARE(nameOf("Image1"), QStringLiteral("Cube picture"));
    QCOMPARE(nameOf("edtrandom"), QStringLiteral("Randm(type)"));
    QCOMPARE(nameOf("shyellow1"), QStringLiteral("Face 1 colour: yellow"));
    QCOMPARE(nameOf("shgray1"), QStringLiteral("Face 6 colour: silver"));
    QCOMPARE(nameOf("Shape5"), QStringLiteral("Legend, face 2: red"));
}

ZELVO_WINDOW_TEST_MAIN(TestNetView)

#include "tst_netview.moc"
