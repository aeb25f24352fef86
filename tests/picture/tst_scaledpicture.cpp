// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cube picture drawn at device pixel ratios above 1, as a high-DPI
// screen shows it: only black, white and yellow; each scaled seed point in
// its own closed sticker; filling paints each sticker alone; sticker areas
// grow with the square of the ratio; lines keep one width everywhere.
// (Ratio 1 against assets/cube.bmp byte for byte: tst_cubepicture.)
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <vector>

#include "stickercells.h"
#include "picture/cubeart.h"
#include "picture/floodfill.h"
#include "picture/seedpoints.h"

namespace cg = zelvo::cubegen;

namespace {

using stickercells::Cell;
using stickercells::netCells;

using stickercells::cellText;

// The picture at one ratio with its four-neighbour areas: every pixel that
// is not black gets the number of its area, black pixels get -1.
struct Drawing {
    cg::Raster raster;
    int numberBox = 0;
    std::vector<int> label;
    std::vector<int> size;          // pixels in each area
    std::vector<long> sumX;         // of the pixels' x, for the centre column
    std::vector<bool> touchesEdge;  // reaches the picture's border
    std::vector<bool> allWhite;
    std::vector<bool> allYellow;

    int areaAt(int x, int y) const { return label[static_cast<std::size_t>(y * raster.width + x)]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < raster.width && y < raster.height; }
};

Drawing labelAreas(cg::ScaledPicture picture) {
    Drawing d;
    d.raster = std::move(picture.raster);
    d.numberBox = picture.numberBox;
    const cg::Raster& r = d.raster;
    d.label.assign(r.pixels.size(), -1);
    for (int y0 = 0; y0 < r.height; ++y0) {
        for (int x0 = 0; x0 < r.width; ++x0) {
            if (r.at(x0, y0) == cg::kBlack || d.areaAt(x0, y0) >= 0) continue;
            const int id = static_cast<int>(d.size.size());
            int count = 0;
            long sumX = 0;
            bool edge = false, white = true, yellow = true;
            std::deque<std::pair<int, int>> queue{{x0, y0}};
            d.label[static_cast<std::size_t>(y0 * r.width + x0)] = id;
            while (!queue.empty()) {
                const auto [x, y] = queue.front();
                queue.pop_front();
                ++count;
                sumX += x;
                edge = edge || x == 0 || y == 0 || x == r.width - 1 || y == r.height - 1;
                white = white && r.at(x, y) == cg::kWhite;
                yellow = yellow && r.at(x, y) == cg::kYellow;
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (!d.inside(nx, ny) || r.at(nx, ny) == cg::kBlack || d.areaAt(nx, ny) >= 0) continue;
                    d.label[static_cast<std::size_t>(ny * r.width + nx)] = id;
                    queue.emplace_back(nx, ny);
                }
            }
            d.size.push_back(count);
            d.sumX.push_back(sumX);
            d.touchesEdge.push_back(edge);
            d.allWhite.push_back(white);
            d.allYellow.push_back(yellow);
        }
    }
    return d;
}

// Each ratio is drawn and labelled once for the whole run.
const Drawing& drawingAt(double ratio) {
    static std::map<double, Drawing> cache;
    auto it = cache.find(ratio);
    if (it == cache.end()) it = cache.emplace(ratio, labelAreas(cg::drawScaledPicture(ratio))).first;
    return it->second;
}

// The length of the run of black pixels that starts at (x, y) and goes on
// in direction (dx, dy).
int blackRun(const cg::Raster& r, int x, int y, int dx, int dy) {
    int n = 0;
    while (x >= 0 && y >= 0 && x < r.width && y < r.height && r.at(x, y) == cg::kBlack) {
        ++n;
        x += dx;
        y += dy;
    }
    return n;
}

// Empty when each of the 24 scaled seed points lies in a closed, plain white
// area of its own that also holds the sticker's number box, and the box is
// the largest that does so, up to kNumberBox * ratio; otherwise what is wrong.
QString seedFault(const Drawing& d, double ratio) {
    const int box = d.numberBox;
    // Room for a number drawn in a font scaled by the ratio (11 pixels high
    // at ratio 1).
    if (box < static_cast<int>(std::floor(11 * ratio)) || box > std::lround(zelvo::kNumberBox * ratio))
        return QStringLiteral("number box %1").arg(box);
    bool largerFits = box < std::lround(zelvo::kNumberBox * ratio);
    std::vector<int> taken;
    for (const Cell cell : netCells()) {
        const zelvo::SeedPoint seed = cg::seedPointAt(ratio, cell);
        const QString where = cellText(cell) + QStringLiteral(" seed (%1, %2)").arg(seed.x).arg(seed.y);
        if (!d.inside(seed.x, seed.y)) return where + QStringLiteral(" lies outside the picture");
        const int id = d.areaAt(seed.x, seed.y);
        if (id < 0) return where + QStringLiteral(" is on a line");
        const auto i = static_cast<std::size_t>(id);
        if (!d.allWhite[i]) return where + QStringLiteral(": the area is not plain white");
        if (d.touchesEdge[i]) return where + QStringLiteral(": the area is open to the border");
        if (std::find(taken.begin(), taken.end(), id) != taken.end())
            return where + QStringLiteral(": the area holds another seed");
        taken.push_back(id);
        // The sticker's number is written in this box: it stays on the sticker.
        for (int y = seed.y; y < seed.y + box; ++y)
            for (int x = seed.x; x < seed.x + box; ++x)
                if (!d.inside(x, y) || d.areaAt(x, y) != id)
                    return where + QStringLiteral(": number box pixel (%1, %2) is off the sticker").arg(x).arg(y);
        // One more column and row: would the next larger box fit as well?
        const auto onSticker = [&](int x, int y) { return d.inside(x, y) && d.areaAt(x, y) == id; };
        for (int k = 0; k <= box && largerFits; ++k)
            largerFits = onSticker(seed.x + box, seed.y + k) && onSticker(seed.x + k, seed.y + box);
    }
    if (largerFits) return QStringLiteral("a number box of %1 would fit too").arg(box + 1);
    return taken.size() == 24 ? QString() : QStringLiteral("%1 seeds").arg(taken.size());
}

void addRatioRows() {
    QTest::addColumn<double>("ratio");
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("ratio %g", ratio) << ratio;
}

}  // namespace

class TestScaledPicture : public QObject {
    Q_OBJECT

private slots:
    void sizesAtRatio_data();
    void sizesAtRatio();
    void seedPointsExistOnlyForTheNet();
    void onlyBlackWhiteAndYellow_data() { addRatioRows(); }
    void onlyBlackWhiteAndYellow();
    void eachSeedIsInItsOwnClosedSticker_data() { addRatioRows(); }
    void eachSeedIsInItsOwnClosedSticker();
    void everyRatioUpToFourKeepsTheStickersApart();
    void noOtherClosedWhiteAreasAndSealedDots_data() { addRatioRows(); }
    void noOtherClosedWhiteAreasAndSealedDots();
    void fillingPaintsEachStickerAlone_data() { addRatioRows(); }
    void fillingPaintsEachStickerAlone();
    void stickerAreasGrowWithTheRatioSquared_data() { addRatioRows(); }
    void stickerAreasGrowWithTheRatioSquared();
    void linesHaveOneWidth_data() { addRatioRows(); }
    void linesHaveOneWidth();
};

void TestScaledPicture::sizesAtRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("used");  // the ratio the picture is drawn at
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("line");
    QTest::newRow("1") << 1.0 << 1.0 << 353 << 128 << 1;
    QTest::newRow("1.25") << 1.25 << 1.25 << 441 << 160 << 1;
    QTest::newRow("1.5") << 1.5 << 1.5 << 530 << 192 << 2;
    QTest::newRow("2") << 2.0 << 2.0 << 706 << 256 << 2;
    QTest::newRow("3") << 3.0 << 3.0 << 1059 << 384 << 3;
    QTest::newRow("4, the largest") << 4.0 << 4.0 << 1412 << 512 << 4;
    QTest::newRow("below 1 draws at 1") << 0.5 << 1.0 << 353 << 128 << 1;
    QTest::newRow("zero") << 0.0 << 1.0 << 353 << 128 << 1;
    QTest::newRow("negative") << -2.0 << 1.0 << 353 << 128 << 1;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 353 << 128 << 1;
    QTest::newRow("above 4 draws at 4") << 10.0 << 4.0 << 1412 << 512 << 4;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 4.0 << 1412 << 512 << 4;
}

void TestScaledPicture::sizesAtRatio() {
    QFETCH(double, ratio);
    QFETCH(double, used);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, line);
    QCOMPARE(cg::pictureRatio(ratio), used);
    QCOMPARE(cg::widthAt(ratio), width);
    QCOMPARE(cg::heightAt(ratio), height);
    QCOMPARE(cg::lineWidthAt(ratio), line);
    const cg::ScaledPicture picture = cg::drawScaledPicture(ratio);
    QCOMPARE(picture.ratio, used);
    const cg::Raster& raster = picture.raster;
    QCOMPARE(raster.width, width);
    QCOMPARE(raster.height, height);
    QCOMPARE(raster.pixels.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Out-of-range ratios draw exactly the picture of the ratio they use.
    QVERIFY(raster.pixels == cg::drawCubePicture(used).pixels);
    QCOMPARE(picture.numberBox, cg::drawScaledPicture(used).numberBox);
}

void TestScaledPicture::seedPointsExistOnlyForTheNet() {
    for (int row = -1; row <= 8; ++row) {
        for (int col = -1; col <= 6; ++col) {
            const zelvo::SeedPoint p = cg::seedPointAt(2.0, {col, row});
            QVERIFY2((p == zelvo::SeedPoint{}) != zelvo::hasSeedPoint({col, row}),
                     qPrintable(cellText({col, row})));
        }
    }
    // Ratio 1 gives the table itself, and the whole number box.
    QCOMPARE(cg::drawScaledPicture(1.0).numberBox, zelvo::kNumberBox);
    for (const Cell cell : netCells())
        QCOMPARE(cg::seedPointAt(1.0, cell),
                 zelvo::SeedPoints[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)]);
}

void TestScaledPicture::onlyBlackWhiteAndYellow() {
    QFETCH(double, ratio);
    const cg::Raster& r = drawingAt(ratio).raster;
    std::size_t counts[16] = {};
    for (const std::uint8_t p : r.pixels) ++counts[p & 0x0Fu];
    for (std::uint8_t i = 0; i < 16; ++i) {
        const bool used = i == cg::kBlack || i == cg::kWhite || i == cg::kYellow;
        QVERIFY2((counts[i] > 0) == used, qPrintable(QStringLiteral("colour %1: %2 pixels").arg(i).arg(counts[i])));
    }
}

void TestScaledPicture::eachSeedIsInItsOwnClosedSticker() {
    QFETCH(double, ratio);
    const QString fault = seedFault(drawingAt(ratio), ratio);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestScaledPicture::everyRatioUpToFourKeepsTheStickersApart() {
    // Ratios the screen may report in between: sixteenths from 1 to 4 and a
    // few that are not binary fractions.
    std::vector<double> ratios{1.1, 4.0 / 3.0, 1.8, 2.2, 2.9, 3.7};
    for (int i = 0; i <= 48; ++i) ratios.push_back(1.0 + i / 16.0);
    for (const double ratio : ratios) {
        const QString fault = seedFault(labelAreas(cg::drawScaledPicture(ratio)), ratio);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("ratio %1: ").arg(ratio) + fault));
    }
}

void TestScaledPicture::noOtherClosedWhiteAreasAndSealedDots() {
    // Painting fills the 24 stickers and the background; any other closed
    // white pocket would stay white. Each dot is yellow closed off by black,
    // so no fill from a white pixel reaches it.
    QFETCH(double, ratio);
    const Drawing& d = drawingAt(ratio);
    std::vector<int> stickers;
    for (const Cell cell : netCells()) {
        const zelvo::SeedPoint seed = cg::seedPointAt(ratio, cell);
        stickers.push_back(d.areaAt(seed.x, seed.y));
    }
    int background = 0;
    int dots = 0;
    for (std::size_t id = 0; id < d.size.size(); ++id) {
        if (d.allYellow[id]) {
            ++dots;
        } else if (d.touchesEdge[id]) {
            QVERIFY2(d.allWhite[id], "the background touches a dot");
            ++background;
        } else {
            QVERIFY2(std::find(stickers.begin(), stickers.end(), static_cast<int>(id)) != stickers.end(),
                     qPrintable(QStringLiteral("a closed area of %1 pixels is neither a sticker nor a dot").arg(d.size[id])));
        }
    }
    QCOMPARE(background, 1);
    QCOMPARE(dots, 20);
}

void TestScaledPicture::fillingPaintsEachStickerAlone() {
    // Paint as the window does, on 32-bit pixels: the background, then each
    // sticker in a colour of its own from its scaled seed point. Afterwards
    // every pixel of a sticker has that sticker's colour and no white is left.
    QFETCH(double, ratio);
    const Drawing& d = drawingAt(ratio);
    const cg::Raster& r = d.raster;
    std::vector<std::uint32_t> image(r.pixels.size());
    std::transform(r.pixels.begin(), r.pixels.end(), image.begin(), [](std::uint8_t p) {
        return p == cg::kBlack ? 0xFF000000u : p == cg::kWhite ? 0xFFFFFFFFu : 0xFFFFFF00u;
    });
    const auto fill = [&](int x, int y, std::uint32_t rgb) {
        zelvo::floodFillBorder(image.data(), r.width, r.height, r.width, x, y, rgb, 0x000000);
    };
    std::map<int, std::uint32_t> want;  // area -> colour
    fill(0, 0, 0x808080);
    want[d.areaAt(0, 0)] = 0xFF808080u;
    for (const Cell cell : netCells()) {
        const std::uint32_t rgb = 0x100000u * static_cast<std::uint32_t>(cell.row) +
                                  0x000800u * static_cast<std::uint32_t>(cell.col) + 0x000044u;
        const zelvo::SeedPoint seed = cg::seedPointAt(ratio, cell);
        fill(seed.x, seed.y, rgb);
        want[d.areaAt(seed.x, seed.y)] = 0xFF000000u | rgb;
    }
    QCOMPARE(want.size(), std::size_t{25});
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const auto it = want.find(d.areaAt(x, y));
            const std::uint32_t expected = it != want.end() ? it->second
                                           : r.at(x, y) == cg::kBlack ? 0xFF000000u
                                                                      : 0xFFFFFF00u;
            const std::uint32_t got = image[static_cast<std::size_t>(y * r.width + x)];
            QVERIFY2(got == expected, qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                                     .arg(x).arg(y).arg(got, 8, 16).arg(expected, 8, 16)));
        }
    }
}

void TestScaledPicture::stickerAreasGrowWithTheRatioSquared() {
    // Lines about `ratio` pixels wide around vertices scaled by `ratio`: each
    // sticker covers about ratio^2 times its pixels at ratio 1.
    QFETCH(double, ratio);
    const Drawing& d = drawingAt(ratio);
    const Drawing& one = drawingAt(1.0);
    for (const Cell cell : netCells()) {
        const zelvo::SeedPoint seed = cg::seedPointAt(ratio, cell);
        const zelvo::SeedPoint seed1 = cg::seedPointAt(1.0, cell);
        const int id = d.areaAt(seed.x, seed.y);
        const int id1 = one.areaAt(seed1.x, seed1.y);
        QVERIFY(id >= 0 && id1 >= 0);
        const double growth = d.size[static_cast<std::size_t>(id)] /
                              (ratio * ratio * one.size[static_cast<std::size_t>(id1)]);
        QVERIFY2(growth > 0.92 && growth < 1.08,
                 qPrintable(cellText(cell) + QStringLiteral(": %1 pixels, %2 at ratio 1, growth / ratio^2 = %3")
                                                 .arg(d.size[static_cast<std::size_t>(id)])
                                                 .arg(one.size[static_cast<std::size_t>(id1)])
                                                 .arg(growth)));
    }
}

void TestScaledPicture::linesHaveOneWidth() {
    // No line is thinner than lineWidthAt(ratio) anywhere: every row and
    // column crosses black in runs at least that long. And the horizontal
    // lines above and below each sticker of the upper and front faces
    // (net columns 2 and 3) are exactly that wide where the sticker's centre
    // column crosses them: a picture blown up pixel by pixel at 1.25 or 1.5
    // would give some lines one pixel and others two.
    QFETCH(double, ratio);
    const Drawing& d = drawingAt(ratio);
    const cg::Raster& r = d.raster;
    const int line = cg::lineWidthAt(ratio);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (r.at(x, y) == cg::kBlack && (x == 0 || r.at(x - 1, y) != cg::kBlack))
                QVERIFY2(blackRun(r, x, y, 1, 0) >= line,
                         qPrintable(QStringLiteral("row %1 has a %2-pixel run at x %3").arg(y).arg(blackRun(r, x, y, 1, 0)).arg(x)));
    for (int x = 0; x < r.width; ++x)
        for (int y = 0; y < r.height; ++y)
            if (r.at(x, y) == cg::kBlack && (y == 0 || r.at(x, y - 1) != cg::kBlack))
                QVERIFY2(blackRun(r, x, y, 0, 1) >= line,
                         qPrintable(QStringLiteral("column %1 has a %2-pixel run at y %3").arg(x).arg(blackRun(r, x, y, 0, 1)).arg(y)));

    int crossings = 0;
    for (const Cell cell : netCells()) {
        if (cell.col != 2 && cell.col != 3) continue;
        const zelvo::SeedPoint seed = cg::seedPointAt(ratio, cell);
        const int id = d.areaAt(seed.x, seed.y);
        const int x = static_cast<int>(d.sumX[static_cast<std::size_t>(id)] / d.size[static_cast<std::size_t>(id)]);
        int middle = seed.y;  // a row of the sticker in column x
        while (middle < r.height && d.areaAt(x, middle) != id) ++middle;
        QVERIFY2(middle < r.height, qPrintable(cellText(cell) + QStringLiteral(": not in its centre column")));
        for (const int dy : {-1, 1}) {
            int y = middle;
            while (y >= 0 && y < r.height && r.at(x, y) != cg::kBlack) y += dy;
            QVERIFY2(y >= 0 && y < r.height, qPrintable(cellText(cell) + QStringLiteral(": no line in its column")));
            const int width = blackRun(r, x, y, 0, dy);
            QVERIFY2(width == line, qPrintable(cellText(cell) + QStringLiteral(": the line %1 it at (%2, %3) is %4 pixels wide")
                                                                    .arg(dy < 0 ? "above" : "below")
                                                                    .arg(x).arg(y).arg(width)));
            ++crossings;
        }
    }
    QCOMPARE(crossings, 32);
}

QTEST_GUILESS_MAIN(TestScaledPicture)
#include "tst_scaledpicture.moc"
