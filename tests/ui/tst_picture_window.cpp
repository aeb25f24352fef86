// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube picture and the colours as the window shows them: fills that follow
// the net, numbers, the colours tab, style files and the mouse read-out.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "picture/seedpoints.h"
#include "scriptedprompts.h"
#include "testfiles.h"
#include "windowfixture.h"
#include "ui/cubepicture.h"
#include "ui/widgets.h"

namespace {

QColor colorOf(zelvo::ColorValue v) {
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

bool isNumberInk(QRgb p) {
    // The picture's numbers are drawn in 0x303030 without anti-aliasing.
    return (p & 0xFFFFFF) == 0x303030;
}

int numberInkIn(const QImage& img, int row, int col) {
    const auto seed = zelvo::SeedPoints[std::size_t(row)][std::size_t(col)];
    int ink = 0;
    for (int y = seed.y; y < seed.y + zelvo::kNumberBox; ++y)
        for (int x = seed.x; x < seed.x + zelvo::kNumberBox; ++x) ink += isNumberInk(img.pixel(x, y));
    return ink;
}

// The sticker's colour, read in its number box below and right of the digit.
QColor pictureAtSeed(const QImage& img, int row, int col) {
    const auto seed = zelvo::SeedPoints[std::size_t(row)][std::size_t(col)];
    return img.pixelColor(seed.x + zelvo::kNumberBox - 1, seed.y + zelvo::kNumberBox - 1);
}

}  // namespace

class TestPictureWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictureAtStart();
    void pictureFollowsColumnShift();
    void pictureAsIfPaintedAfresh_data();
    void pictureAsIfPaintedAfresh();
    void showNumbersOffAndOn();
    void colourChosenWhileColoursTabShows();
    void colourDialogCancelChangesNothing();
    void whiteFaceKeepsOldFillUntilRestore();
    void blackFaceJoinsTheLines();
    void resetColors();
    void styleSaveAndOpenRoundTrip();
    void styleWithColourZeroNotWhite();
    void mouseReadOut();

private:
    const QImage& pictureImage() const { return picture()->image(); }
    QTabWidget* tabs() const { return w->findChild<QTabWidget*>(QStringLiteral("PageControl1")); }
    Swatch* swatch(const char* name) const { return w->findChild<Swatch*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) const { return find<QAction>(name); }
    // Paints the net view now, as an expose would.
    void paintNet() { netView()->repaint(); }
    void showTab(int index) {
        tabs()->setCurrentIndex(index);
        QCoreApplication::processEvents();
        if (index == 0) paintNet();
    }
    void verifyPictureFollowsNet() {
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 6; ++col) {
                if (!zelvo::isNetCell({col, row})) continue;
                const int index = zelvo::colorIndexOf(zelvo::codeAt(w->session().net(), {col, row}));
                QCOMPARE(pictureAtSeed(pictureImage(), row, col), colorOf(w->session().faceColors()[std::size_t(index)]));
            }
    }
    void chooseColorOnSwatch(const char* name, const QColor& color) {
        prompts->colorAnswers.append(color);
        QTest::mouseClick(swatch(name), Qt::LeftButton);
    }

};

void TestPictureWindow::init() {
    openWindow();
    paintNet();
}

void TestPictureWindow::cleanup() { closeWindow(); }

void TestPictureWindow::pictureAtStart() {
    QCOMPARE(pictureImage().size(), QSize(353, 128));
    QCOMPARE(pictureImage().format(), QImage::Format_RGB32);
    verifyPictureFollowsNet();
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col)
            if (zelvo::isNetCell({col, row})) QVERIFY2(numberInkIn(pictureImage(), row, col) > 3, qPrintable(QStringLiteral("%1,%2").arg(row).arg(col)));
    // The background stays white (cells outside the net are white).
    QCOMPARE(pictureImage().pixelColor(0, 0), QColor(Qt::white));
    // Drawn transparently: the white background shows the window behind it.
    const QImage shown = w->grab(QRect(picture()->mapTo(w, QPoint(0, 0)), QSize(353, 128))).toImage();
    QCOMPARE(shown.pixelColor(0, 127), w->palette().color(QPalette::Window));
    const auto seed = zelvo::SeedPoints[2][2];
    QCOMPARE(shown.pixelColor(seed.x, seed.y), QColor(0, 0, 255));
}

void TestPictureWindow::pictureFollowsColumnShift() {
    QTest::mouseClick(netView(), Qt::LeftButton, {}, NetView::cellRect({2, 0}).center());
    QTest::mouseClick(w->findChild<ShiftLabel*>(QStringLiteral("lbshup")), Qt::LeftButton);
    paintNet();
    QCOMPARE(zelvo::colorIndexOf(zelvo::codeAt(w->session().net(), {2, 0})), 3);  // the centre's sticker went up
    verifyPictureFollowsNet();
    // The top face's sticker now carries number 1 of face 3 (code 13).
    QVERIFY(numberInkIn(pictureImage(), 0, 2) > 3);
}

void TestPictureWindow::pictureAsIfPaintedAfresh_data() {
    // Moves as clicks on a net cell, then on a shift label, chosen by a
    // fixed sequence from a seed; every one of them moves the cube.
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("count");
    QTest::newRow("one move") << 1 << 1;
    QTest::newRow("twelve moves") << 7 << 12;
    QTest::newRow("forty moves") << 2026 << 40;
}

void TestPictureWindow::pictureAsIfPaintedAfresh() {
    // However the stickers changed, after each move and the net's paint the
    // picture is the one a fresh picture gets from the net as it stands,
    // numbers and all.
    QFETCH(int, seed);
    QFETCH(int, count);
    // Left and right shift rows 3 and 4; up and down, columns 3 and 4.
    const char* const labels[] = {"lbshdn", "lbshrt", "lbshup", "lbshleft"};
    std::uint32_t state = std::uint32_t(seed);
    const auto next = [&state](std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % n;
    };
    int numberOnlyChanges = 0;  // a sticker that kept its colour but not its number
    for (int m = 0; m < count; ++m) {
        const zelvo::Net before = w->session().net();
        const std::uint32_t label = next(4);
        const bool acrossRows = label % 2 == 1;
        const zelvo::GridCell cell = acrossRows ? zelvo::GridCell{int(next(6)), 2 + int(next(2))}
                                                : zelvo::GridCell{2 + int(next(2)), int(next(8))};
        QTest::mouseClick(netView(), Qt::LeftButton, {}, NetView::cellRect(cell).center());
        QTest::mouseClick(w->findChild<ShiftLabel*>(QString::fromLatin1(labels[label])), Qt::LeftButton);
        paintNet();
        CubePicture fresh;
        fresh.load();
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 6; ++col) {
                const zelvo::CellCode was = before[std::size_t(row)][std::size_t(col)];
                const zelvo::CellCode is = zelvo::codeAt(w->session().net(), {col, row});
                numberOnlyChanges += zelvo::colorIndexOf(was) == zelvo::colorIndexOf(is) && was != is;
                fresh.paintSticker({col, row}, w->session().faceColors()[std::size_t(zelvo::colorIndexOf(is))],
                                   zelvo::stickerNumberOf(is), true);
            }
        QVERIFY2(pictureImage() == fresh.image(), qPrintable(QStringLiteral("after move %1").arg(m + 1)));
    }
    QCOMPARE(logEntries().size(), count);
    if (count > 12) QVERIFY(numberOnlyChanges > 0);
}

void TestPictureWindow::showNumbersOffAndOn() {
    action("mnuShowNumbers")->trigger();
    QVERIFY(!action("mnuShowNumbers")->isChecked());
    paintNet();
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col)
            if (zelvo::isNetCell({col, row})) QCOMPARE(numberInkIn(pictureImage(), row, col), 0);
    // No digit in any net cell either: the number area is plain cell colour.
    const QImage net = netView()->grab().toImage();
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const QRect r = NetView::cellRect({col, row});
            const QRgb fill = net.pixel(r.left() + 38, r.top() + 38);
            for (int y = r.top() + 8; y < r.top() + 30; ++y)
                for (int x = r.left() + 8; x < r.left() + 30; ++x) QCOMPARE(net.pixel(x, y), fill);
        }
    verifyPictureFollowsNet();

    action("mnuShowNumbers")->trigger();
    paintNet();
    QVERIFY(action("mnuShowNumbers")->isChecked());
    QVERIFY(numberInkIn(pictureImage(), 3, 3) > 3);
    verifyPictureFollowsNet();
}

void TestPictureWindow::colourChosenWhileColoursTabShows() {
    const QColor teal(0, 128, 128);
    showTab(1);
    chooseColorOnSwatch("shblue1", teal);
    QCOMPARE(prompts->colorDialogStarts, QList<QColor>{QColor(Qt::black)});
    QCOMPARE(swatch("shblue1")->grab().toImage().pixelColor(10, 10), teal);  // at once
    QCOMPARE(w->session().faceColors()[3], 0x808000u);
    QCOMPARE(pictureAtSeed(pictureImage(), 2, 2), QColor(0, 0, 255));  // the picture waits
    showTab(0);
    QCOMPARE(pictureAtSeed(pictureImage(), 2, 2), teal);
    QCOMPARE(swatch("Shape2")->fill(), teal);
    QCOMPARE(netView()->grab().toImage().pixelColor(NetView::cellRect({2, 2}).topLeft() + QPoint(38, 38)), teal);
    verifyPictureFollowsNet();

    // The dialog starts on the colour last chosen in it.
    chooseColorOnSwatch("shgreen1", QColor(Qt::cyan));
    QCOMPARE(prompts->colorDialogStarts.last(), teal);
}

void TestPictureWindow::colourDialogCancelChangesNothing() {
    const auto before = w->session().faceColors();
    chooseColorOnSwatch("shred1", QColor());  // cancel
    QCOMPARE(w->session().faceColors(), before);
    QCOMPARE(swatch("shred1")->fill(), QColor(255, 0, 0));
    QCOMPARE(prompts->colorDialogStarts.size(), 1);
}

void TestPictureWindow::whiteFaceKeepsOldFillUntilRestore() {
    chooseColorOnSwatch("shyellow1", QColor(Qt::white));
    paintNet();
    QCOMPARE(netView()->grab().toImage().pixelColor(NetView::cellRect({2, 0}).topLeft() + QPoint(38, 38)), QColor(Qt::white));
    QCOMPARE(pictureAtSeed(pictureImage(), 0, 2), QColor(255, 255, 0));  // white is not filled
    action("mnuShowNumbers")->trigger();
    action("mnuShowNumbers")->trigger();
    paintNet();
    QCOMPARE(pictureAtSeed(pictureImage(), 0, 2), QColor(Qt::white));  // restored and left unfilled
    QCOMPARE(pictureAtSeed(pictureImage(), 2, 2), QColor(0, 0, 255));
}

void TestPictureWindow::blackFaceJoinsTheLines() {
    chooseColorOnSwatch("shred1", QColor(Qt::black));
    paintNet();
    QCOMPARE(pictureAtSeed(pictureImage(), 2, 0), QColor(Qt::black));
    chooseColorOnSwatch("shred1", QColor(255, 0, 0));
    paintNet();
    QCOMPARE(pictureAtSeed(pictureImage(), 2, 0), QColor(Qt::black));  // stays until restored
    action("mnuShowNumbers")->trigger();
    action("mnuShowNumbers")->trigger();
    paintNet();
    QCOMPARE(pictureAtSeed(pictureImage(), 2, 0), QColor(255, 0, 0));
}

void TestPictureWindow::resetColors() {
    QCOMPARE(swatch("shgray1")->fill(), QColor(0xC0, 0xC0, 0xC0));  // silver at start
    chooseColorOnSwatch("shblue1", QColor(Qt::magenta));
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("btnresetcolors")), Qt::LeftButton);
    QCOMPARE(w->session().faceColors(), zelvo::DefaultFaceColors);
    QCOMPARE(swatch("shblue1")->fill(), QColor(0, 0, 255));
    QCOMPARE(swatch("Shape2")->fill(), QColor(0, 0, 255));
    QCOMPARE(swatch("shgray1")->fill(), QColor(0xA0, 0xA0, 0xA0));
    QCOMPARE(swatch("Shape4")->fill(), QColor(0xA0, 0xA0, 0xA0));
    paintNet();
    verifyPictureFollowsNet();
}

void TestPictureWindow::styleSaveAndOpenRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("style.ZEL"));
    prompts->saveAnswers.append(path);
    action("mnuSaveZelvoStyle")->trigger();
    QCOMPARE(prompts->messages, QStringList{"File(Zelvo style) was saved"});
    QCOMPARE(testfiles::readBytes(path), QByteArray("z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n"));

    chooseColorOnSwatch("shgreen1", QColor(Qt::magenta));
    paintNet();
    QCOMPARE(pictureAtSeed(pictureImage(), 4, 2), QColor(Qt::magenta));
    prompts->openAnswers.append(path);
    action("mnuOpenZelvoStyle")->trigger();
    QCOMPARE(w->session().faceColors(), zelvo::DefaultFaceColors);
    QCOMPARE(swatch("shgreen1")->fill(), QColor(0, 128, 0));
    QCOMPARE(swatch("Shape3")->fill(), QColor(0, 128, 0));
    QCOMPARE(swatch("Shape4")->fill(), QColor(0xA0, 0xA0, 0xA0));
    // The picture was restored; the repaint fills it again.
    QCOMPARE(pictureAtSeed(pictureImage(), 4, 2), QColor(Qt::white));
    paintNet();
    verifyPictureFollowsNet();

    // A move-data file opened as a style changes nothing.
    const QString data = testfiles::writtenFile(dir.filePath(QStringLiteral("moves.ZEL")), "2X2 1\r\n4 LT\r\n");
    prompts->openAnswers.append(data);
    action("mnuOpenZelvoStyle")->trigger();
    QCOMPARE(prompts->messages.last(), QStringLiteral("Invalid file"));
    QCOMPARE(w->session().faceColors(), zelvo::DefaultFaceColors);
}

void TestPictureWindow::styleWithColourZeroNotWhite() {
    QTemporaryDir dir;
    const QString path = testfiles::writtenFile(dir.filePath(QStringLiteral("magenta.ZEL")), "z\r\nFF00FF\r\n");
    prompts->openAnswers.append(path);
    action("mnuOpenZelvoStyle")->trigger();
    paintNet();
    // Cells outside the net fill the background from (0,0), without numbers.
    QCOMPARE(pictureImage().pixelColor(0, 0), QColor(Qt::magenta));
    QCOMPARE(pictureImage().pixelColor(352, 127), QColor(Qt::magenta));
    QCOMPARE(pictureImage().pixelColor(0, 127), QColor(Qt::magenta));
    QCOMPARE(numberInkIn(pictureImage(), 0, 0), 0);
    verifyPictureFollowsNet();
    // Still drawn transparently: the bottom-left colour is not drawn.
    const QImage shown = w->grab(QRect(picture()->mapTo(w, QPoint(0, 0)), QSize(353, 128))).toImage();
    QCOMPARE(shown.pixelColor(0, 0), w->palette().color(QPalette::Window));
    const auto seed = zelvo::SeedPoints[2][2];
    QCOMPARE(shown.pixelColor(seed.x, seed.y), QColor(0, 0, 255));
    QCOMPARE(netView()->grab().toImage().pixelColor(NetView::cellRect({0, 0}).topLeft() + QPoint(25, 25)), QColor(Qt::magenta));
}

void TestPictureWindow::mouseReadOut() {
    auto* label3 = w->findChild<QLabel*>(QStringLiteral("Label3"));
    CubePicture* image = picture();
    auto moveTo = [&](QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, pos, image->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(image, &move);
    };
    moveTo({0, 0}, Qt::NoButton);
    QCOMPARE(label3->text(), QStringLiteral("x=0  y=0"));
    QTest::mouseMove(image, QPoint(120, 45));
    QTRY_COMPARE(label3->text(), QStringLiteral("x=120  y=45"));
    // Leaving the picture keeps the last text.
    QTest::mouseMove(w->findChild<QWidget*>(QStringLiteral("btnundo")), QPoint(5, 5));
    QCOMPARE(label3->text(), QStringLiteral("x=120  y=45"));
    // With a button held from a press on the picture, it follows outside.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    moveTo({-15, -30}, Qt::LeftButton);
    QCOMPARE(label3->text(), QStringLiteral("x=-15  y=-30"));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(-15, -30));
}

ZELVO_WINDOW_TEST_MAIN(TestPictureWindow)

#include "tst_picture_window.moc"
