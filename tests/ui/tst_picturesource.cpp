// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube picture's line image at device pixel ratios, painted as the
// window paints it: fills from the scaled seed pixels, numbers written with a
// painter in logical coordinates, and a widget of the picture's logical size
// that shows the image pixel for pixel. CTest runs this also under
// QT_SCALE_FACTOR 1.25, 1.5 and 2.
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "stickercells.h"
#include "picture/floodfill.h"
#include "picture/seedpoints.h"
#include "ui/colors.h"
#include "ui/cubepicture.h"
#include "ui/fonts.h"
#include "ui/numbertext.h"
#include "ui/picturesource.h"

namespace {

constexpr QRgb kInk = 0xFF303030u;

using stickercells::Cell;
using stickercells::netCells;

using stickercells::cellText;

// A colour of its own for each sticker.
QRgb faceColour(Cell cell) {
    return qRgb(40 + 25 * cell.row, 60 + 30 * cell.col, 200 - 20 * cell.row);
}

// The font the window writes sticker numbers in.
QFont numberFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(9);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void fill(QImage& image, QPoint at, QRgb rgb) {
    zelvo::floodFillBorder(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                           image.bytesPerLine() / 4, at.x(), at.y(), rgb & 0xFFFFFFu, 0x000000);
}

// The device pixels a logical rectangle of an image covers.
QRect devicePixels(const QRectF& logical, qreal ratio) {
    const QRectF d(logical.topLeft() * ratio, logical.size() * ratio);
    return QRect(QPoint(int(std::lround(d.left())), int(std::lround(d.top()))),
                 QPoint(int(std::lround(d.right())) - 1, int(std::lround(d.bottom())) - 1));
}

// A widget of the picture's logical size showing the image, as the window's
// picture does.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QImage image) : image_(std::move(image)) {
        setFixedSize(zelvo::kPictureWidth, zelvo::kPictureHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), image_);
    }

private:
    QImage image_;
};

void addRatioRows() {
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) QTest::addRow("ratio %g", ratio) << ratio;
}

}  // namespace

class TestPictureSource : public QObject {
    Q_OBJECT

private slots:
    void imageAtRatio_data() { addRatioRows(); }
    void imageAtRatio();
    void ratioOneIsTheCommittedBitmap();
    void cellsOutsideTheNet();
    void paintingAsTheWindowDoes_data() { addRatioRows(); }
    void paintingAsTheWindowDoes();
    void numberGroundOnABlackSticker_data() { addRatioRows(); }
    void numberGroundOnABlackSticker();
    void widgetShowsTheImagePixelForPixel();
    void pictureShowsItsImagePixelForPixel();
    void pictureRepaintsAPart_data();
    void pictureRepaintsAPart();
    void numbersDrawnAsLaidOutText_data();
    void numbersDrawnAsLaidOutText();
    void rotatedNumbersFromAFaceStayMonochrome();
};

void TestPictureSource::imageAtRatio() {
    QFETCH(double, ratio);
    const CubeLines lines = cubeLineImage(ratio);
    const QImage& image = lines.image;
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.size(), QSize(int(std::lround(353 * ratio)), int(std::lround(128 * ratio))));
    // In logical pixels it covers the widget to within a pixel.
    QVERIFY(std::abs(image.deviceIndependentSize().width() - zelvo::kPictureWidth) < 1.0);
    QVERIFY(std::abs(image.deviceIndependentSize().height() - zelvo::kPictureHeight) < 1.0);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    QCOMPARE(colours, (std::set<QRgb>{0xFF000000u, 0xFFFFFFFFu, 0xFFFFFF00u}));
}

void TestPictureSource::ratioOneIsTheCommittedBitmap() {
    QFile file(QStringLiteral(ZELVO_CUBE_BMP));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QImage committed = QImage::fromData(file.readAll(), "BMP").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!committed.isNull());
    const CubeLines lines = cubeLineImage(1.0);
    QCOMPARE(lines.image, committed);
    QCOMPARE(lines.numberBoxPixels, zelvo::kNumberBox);
    for (const Cell cell : netCells()) {
        const auto seed = zelvo::SeedPoints[std::size_t(cell.row)][std::size_t(cell.col)];
        QCOMPARE(lines.seedPixel(cell), QPoint(seed.x, seed.y));
        QCOMPARE(lines.numberBox(cell), QRectF(seed.x, seed.y, zelvo::kNumberBox, zelvo::kNumberBox));
    }
}

void TestPictureSource::cellsOutsideTheNet() {
    const CubeLines lines = cubeLineImage(1.5);
    // Column first: (0, 0), (5, 1), (4, 7), (2, -1), (2, 8), (6, 2).
    for (const Cell cell : {Cell{0, 0}, Cell{5, 1}, Cell{4, 7}, Cell{2, -1}, Cell{2, 8}, Cell{6, 2}}) {
        QCOMPARE(lines.seedPixel(cell), QPoint(0, 0));
        QVERIFY2(lines.numberBox(cell).isEmpty(), qPrintable(cellText(cell)));
    }
}

void TestPictureSource::paintingAsTheWindowDoes() {
    // The window's picture fills every sticker in its colour from its seed
    // pixel, then writes its number (1 to 4). The lines stay whole, each
    // sticker is its colour throughout, and each number is crisp digit ink
    // inside its own box on its own sticker.
    QFETCH(double, ratio);
    const CubeLines lines = cubeLineImage(ratio);
    zelvo::ui::CubePicture picture;
    picture.load(ratio);
    QCOMPARE(picture.image(), lines.image);
    auto valueOf = [](Cell cell) { return zelvo::ui::toColorValue(QColor::fromRgb(faceColour(cell))); };
    for (const Cell cell : netCells()) picture.paintSticker(cell, valueOf(cell), 0, false);
    const QImage filled = picture.image();
    for (const Cell cell : netCells())
        picture.paintSticker(cell, valueOf(cell), 1 + (cell.row + cell.col) % 4, true);
    const QImage image = picture.image();

    for (const Cell cell : netCells()) {
        const QRect box = devicePixels(lines.numberBox(cell), ratio);
        QCOMPARE(box.width(), lines.numberBoxPixels);
        QVERIFY(box.topLeft() == lines.seedPixel(cell));
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                ink += p == kInk;
                QVERIFY2(p == kInk || p == (0xFF000000u | faceColour(cell)),
                         qPrintable(cellText(cell) + QStringLiteral(": pixel (%1, %2) in the number box is %3")
                                                         .arg(x).arg(y).arg(p, 8, 16)));
                QCOMPARE(filled.pixel(x, y), 0xFF000000u | faceColour(cell));
            }
        }
        // A digit scaled by the ratio: at least a 1 x 5 stroke per ratio step.
        QVERIFY2(ink >= int(5 * ratio * ratio), qPrintable(cellText(cell) + QStringLiteral(": %1 ink pixels").arg(ink)));
    }
    // Outside the number boxes the text changed nothing; no white is left
    // inside the drawings' stickers and every line pixel is still black.
    std::vector<QRect> boxes;
    for (const Cell cell : netCells()) boxes.push_back(devicePixels(lines.numberBox(cell), ratio));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inBox = std::any_of(boxes.begin(), boxes.end(), [x, y](const QRect& b) { return b.contains(x, y); });
            if (!inBox) QVERIFY2(image.pixel(x, y) == filled.pixel(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            if (lines.image.pixel(x, y) == 0xFF000000u) QCOMPARE(image.pixel(x, y), 0xFF000000u);
        }
    }
}

void TestPictureSource::numberGroundOnABlackSticker() {
    // A black sticker is a line to the fill, which then stops at its seed:
    // a colour and a number after it show as the number on its text box in
    // that colour, the rest of the sticker black.
    QFETCH(double, ratio);
    const CubeLines lines = cubeLineImage(ratio);
    zelvo::ui::CubePicture picture;
    picture.load(ratio);
    const Cell cell{2, 0};
    picture.paintSticker(cell, zelvo::ui::toColorValue(QColor(Qt::black)), 1, true);
    const QImage black = picture.image();
    const QRgb red = 0xFFFF0000u;
    picture.paintSticker(cell, zelvo::ui::toColorValue(QColor::fromRgb(red)), 4, true);
    const QImage image = picture.image();

    const QRect box = devicePixels(lines.numberBox(cell), ratio);
    const zelvo::ui::NumberTexts numbers(numberFont());
    const QRect ground = devicePixels(numbers.box(lines.numberBox(cell).topLeft(), 4), ratio) & box;
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (ground.contains(x, y)) {
                ink += p == kInk;
                QVERIFY2(p == kInk || p == red, qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(p, 8, 16)));
            } else if (!box.contains(x, y)) {
                QVERIFY2(p == black.pixel(x, y), qPrintable(QStringLiteral("(%1, %2) outside").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(ink >= int(5 * ratio * ratio));
    QCOMPARE(image.pixel(box.bottomRight()), 0xFF000000u);  // beyond the text, still black
}

void TestPictureSource::widgetShowsTheImagePixelForPixel() {
    // Under QT_SCALE_FACTOR the widget keeps its logical size; an image built
    // at its device pixel ratio reaches the screen without resampling.
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    PictureWidget probe{QImage()};
    const qreal ratio = probe.devicePixelRatioF();
    if (!factor.isEmpty()) QCOMPARE(ratio, factor.toDouble());

    CubeLines lines = cubeLineImage(ratio);
    for (const Cell cell : netCells()) fill(lines.image, lines.seedPixel(cell), faceColour(cell));
    PictureWidget widget(lines.image);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.size(), QSize(zelvo::kPictureWidth, zelvo::kPictureHeight));
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.width(), lines.image.width());
    QCOMPARE(shown.height(), lines.image.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(shown.pixel(x, y) == lines.image.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2) shows %3, the image has %4")
                                    .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(lines.image.pixel(x, y), 8, 16)));
}

namespace {

constexpr QRgb kBackground = 0xFF2050A0u;

// The window's picture with every sticker filled and numbered; the sticker at
// row 2, col 2 is white, the picture's transparent colour.
std::unique_ptr<zelvo::ui::CubePicture> filledPicture() {
    auto picture = std::make_unique<zelvo::ui::CubePicture>();
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    picture->setPalette(palette);
    picture->setAutoFillBackground(true);
    picture->load();
    for (const Cell cell : netCells()) {
        const QRgb rgb = cell.row == 2 && cell.col == 2 ? 0xFFFFFFu : faceColour(cell) & 0xFFFFFFu;
        const zelvo::ColorValue value = zelvo::ui::toColorValue(QColor::fromRgb(rgb));
        picture->paintSticker(cell, value, 1 + (cell.row + cell.col) % 4, true);
    }
    return picture;
}

// What the picture shows at device pixel (x, y): its image, or `behind`
// where the image has the bottom-left pixel's colour.
QRgb shownPixel(const QImage& image, int x, int y, QRgb behind) {
    const QRgb transparent = image.pixel(0, image.height() - 1) & 0xFFFFFFu;
    const QRgb p = image.pixel(x, y);
    return (p & 0xFFFFFFu) == transparent ? behind : p;
}

}  // namespace

void TestPictureSource::pictureShowsItsImagePixelForPixel() {
    // The window's own picture, under QT_SCALE_FACTOR too: every device pixel
    // is the image's, and the transparent colour (the background and the
    // white sticker) shows what lies behind.
    const auto picture = filledPicture();
    picture->show();
    QVERIFY(QTest::qWaitForWindowExposed(picture.get()));
    const QImage& image = picture->image();
    QCOMPARE(image.devicePixelRatio(), picture->devicePixelRatioF());
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), image.size());
    int behind = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = shownPixel(image, x, y, kBackground);
            behind += expected == kBackground;
            QVERIFY2(shown.pixel(x, y) == expected,
                     qPrintable(QStringLiteral("(%1, %2) shows %3, not %4")
                                    .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(expected, 8, 16)));
        }
    }
    // The white sticker shows the background too.
    const QPoint white = cubeLineImage(image.devicePixelRatio()).seedPixel({2, 2}) + QPoint(1, 1);
    QCOMPARE(shown.pixel(white), kBackground);
    QVERIFY(behind > shown.width() * shown.height() / 4);
}

void TestPictureSource::pictureRepaintsAPart_data() {
    QTest::addColumn<QRect>("part");
    QTest::newRow("top rows") << QRect(0, 0, zelvo::kPictureWidth, 7);
    QTest::newRow("a band across") << QRect(0, 37, zelvo::kPictureWidth, 29);
    QTest::newRow("bottom rows") << QRect(0, zelvo::kPictureHeight - 5, zelvo::kPictureWidth, 5);
    QTest::newRow("a box") << QRect(101, 13, 40, 61);
    QTest::newRow("one pixel") << QRect(200, 64, 1, 1);
}

void TestPictureSource::pictureRepaintsAPart() {
    // A repaint of part of the picture draws that part whole and nothing else.
    QFETCH(QRect, part);
    const auto picture = filledPicture();
    picture->setAutoFillBackground(false);  // the target's marker shows through
    const QImage& image = picture->image();
    const qreal ratio = image.devicePixelRatio();
    constexpr QRgb kMarker = 0xFF11FF22u;
    QImage target(image.size(), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(kMarker);
    // render() puts the part at the offset given.
    picture->render(&target, part.topLeft(), QRegion(part), QWidget::DrawChildren);
    // Device pixels wholly inside the part, and those wholly outside it.
    const QRect inside(QPoint(int(std::ceil(part.left() * ratio)), int(std::ceil(part.top() * ratio))),
                       QPoint(int(std::floor((part.right() + 1) * ratio)) - 1,
                              int(std::floor((part.bottom() + 1) * ratio)) - 1));
    const QRect reach(QPoint(int(std::floor(part.left() * ratio)), int(std::floor(part.top() * ratio))),
                      QPoint(int(std::ceil((part.right() + 1) * ratio)) - 1, int(std::ceil((part.bottom() + 1) * ratio)) - 1));
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            if (inside.contains(x, y))
                QVERIFY2(target.pixel(x, y) == shownPixel(image, x, y, kMarker),
                         qPrintable(QStringLiteral("(%1, %2) inside is %3").arg(x).arg(y).arg(target.pixel(x, y), 8, 16)));
            else if (!reach.contains(x, y))
                QVERIFY2(target.pixel(x, y) == kMarker, qPrintable(QStringLiteral("(%1, %2) outside").arg(x).arg(y)));
        }
    }
}

void TestPictureSource::numbersDrawnAsLaidOutText_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<std::optional<QFont>>("face");
    QTest::addColumn<double>("ratio");
    const std::optional<QFont> none;
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        QTest::addRow("net's font, ratio %g", ratio) << zelvo::ui::tahoma(11) << none << ratio;
        QTest::addRow("picture's font, ratio %g", ratio) << numberFont() << none << ratio;
        // The picture's way: the glyphs of a bold face already loaded at
        // another size, rendered one bit deep.
        QTest::addRow("picture's font from a loaded face, ratio %g", ratio)
            << numberFont() << std::optional<QFont>(zelvo::ui::tahoma(11, true)) << ratio;
        QTest::addRow("picture's font from a large face, ratio %g", ratio)
            << numberFont() << std::optional<QFont>(zelvo::ui::tahoma(30, true)) << ratio;
    }
}

void TestPictureSource::numbersDrawnAsLaidOutText() {
    // A sticker number, drawn from its glyph, is the number's text laid out
    // and drawn, pixel for pixel, also at fractional places and ratios; its
    // box is as wide as the text.
    QFETCH(QFont, font);
    QFETCH(std::optional<QFont>, face);
    QFETCH(double, ratio);
    const zelvo::ui::NumberTexts numbers = face ? zelvo::ui::NumberTexts(font, *face) : zelvo::ui::NumberTexts(font);
    const QFontMetrics metrics(font);
    for (int n = 1; n <= 4; ++n) {
        const QString text = QString::number(n);
        // The picture writes at whole device pixels.
        for (const QPointF pos : {QPointF(3, 4), QPointF(10.4, 7.8), QPointF(44.8, 16), QPointF(29, 13) / ratio}) {
            QImage drawn(int(60 * ratio), int(40 * ratio), QImage::Format_RGB32);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::white);
            QImage laidOut = drawn;
            {
                QPainter painter(&drawn);
                painter.setPen(QColor(kInk));
                numbers.draw(painter, pos, n);
            }
            {
                QStaticText staticText(text);
                staticText.setTextFormat(Qt::PlainText);
                staticText.prepare(QTransform(), font);
                QPainter painter(&laidOut);
                painter.setFont(font);
                painter.setPen(QColor(kInk));
                painter.drawStaticText(pos, staticText);
            }
            QVERIFY2(drawn == laidOut, qPrintable(QStringLiteral("%1 at (%2, %3)").arg(n).arg(pos.x()).arg(pos.y())));
            QImage blank = drawn;
            blank.fill(Qt::white);
            QVERIFY(drawn != blank);  // the digit has ink
            QCOMPARE(numbers.box(pos, n), QRectF(pos, QSizeF(metrics.horizontalAdvance(text), metrics.height())));
        }
    }
}

void TestPictureSource::rotatedNumbersFromAFaceStayMonochrome() {
    // Where a painter turns the text, no one-bit mask fits the pixels: the
    // digits from a face are then the monochrome font's own text, ink and
    // paper with no grey between. (Turned text rounds differently by each
    // route it is drawn, so a pixel-for-pixel match is no test here.)
    const zelvo::ui::NumberTexts numbers(numberFont(), zelvo::ui::tahoma(11, true));
    QTransform turn;
    turn.translate(30, 10).rotate(90);
    for (int n = 1; n <= 4; ++n) {
        QImage drawn(60, 60, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            painter.setTransform(turn);
            painter.setPen(QColor(kInk));
            numbers.draw(painter, QPointF(3, 4), n);
        }
        int ink = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb p = drawn.pixel(x, y);
                QVERIFY2(p == kInk || p == 0xFFFFFFFFu, qPrintable(QStringLiteral("%1: (%2, %3) is %4").arg(n).arg(x).arg(y).arg(p, 8, 16)));
                ink += p == kInk;
            }
        }
        QVERIFY(ink >= 5);
    }
}

QTEST_MAIN(TestPictureSource)
#include "tst_picturesource.moc"
