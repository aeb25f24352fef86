// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed cube picture (assets/cube.bmp) against the seed-point table:
// its format and colours, the 24 closed sticker areas, the sealed dots, the
// drawings' frames, and that the generator still draws it byte for byte.
#include <QtTest>

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "stickercells.h"
#include "picture/cubeart.h"
#include "picture/floodfill.h"
#include "picture/seedpoints.h"

namespace {

// These words carry a full alpha byte because QImage::pixel() returns 0xFF in the top byte for a
// Format_RGB32 image. Written as 0x00FFFF00, yellow would never compare equal to a pixel.
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kYellow = 0xFFFFFF00u;
// Slack in pixels, inclusive, used for the sides of a sticker area and for the gap between a
// drawing and its frame. With an expected left edge of 100, a measured 96 to 104 passes and 105
// fails.
constexpr int kAreaTolerance = 4;

using stickercells::Cell;
using stickercells::netCells;

// The picture takes a net cell as one GridCell, never as two ints.
template <typename I>
concept SeedFromInts = requires(I i) { zelvo::hasSeedPoint(i, i); } || requires(I i) {
    zelvo::cubegen::seedPointAt(1.0, i, i);
};
// The build breaks as soon as either function in the concept accepts two separate ints. Two bare
// ints could be passed in the wrong order without any compiler error.
static_assert(!SeedFromInts<int>);

// The table is indexed row first, while a Cell is brace-initialised column first, as in
// seedOf({col, row}). There is no range check: a negative index would become a huge one after the
// cast.
zelvo::SeedPoint seedOf(Cell cell) {
    return zelvo::SeedPoints[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
}

// Uses the same row-first index as seedOf(), with the same precondition on the cell.
zelvo::PictureRect areaOf(Cell cell) {
    return zelvo::SeedAreas[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
}

// Reads a little-endian value, so the bytes 28 01 give 0x0128. Each byte passes through uint8_t
// first, because a signed char such as 0xF0 would be sign-extended and spoil the OR. The caller
// must make sure that at + 1 is inside the array.
std::uint32_t read16(const QByteArray& b, int at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}

// The low half comes first. The shift binds tighter than the OR, so only the upper half moves: 28
// 00 00 00 gives 40.
std::uint32_t read32(const QByteArray& b, int at) { return read16(b, at) | read16(b, at + 2) << 16; }

// The picture's areas: every non-black pixel gets the number of its
// four-neighbour component; black pixels get -1.
struct Components {
    // Also the row stride of label.
    int width = 0;
    int height = 0;
    // One entry per pixel, row after row. A value of 0 or more is the index of the component in
    // both bounds and colours, so those two vectors must grow together.
    std::vector<int> label;
    // All four edges are inclusive: a one-pixel component has left == right and top == bottom.
    std::vector<zelvo::PictureRect> bounds;
    std::vector<std::vector<QRgb>> colours;  // distinct colours in each component

    // Without a range check, x == width would silently read the first pixel of the next row, so
    // callers have to keep both coordinates inside the image.
    int at(int x, int y) const { return label[static_cast<std::size_t>(y * width + x)]; }
};

// Scans row by row and runs a breadth-first search from each non-black pixel that has no label
// yet. Only black separates components: a yellow pixel that shares an edge with a white one ends
// up in the same component, and dotsAreSealedOff() relies on that to find a leak.
Components labelComponents(const QImage& img) {
    Components comp;
    comp.width = img.width();
    comp.height = img.height();
    comp.label.assign(static_cast<std::size_t>(comp.width * comp.height), -1);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * comp.width + x); };
    for (int y0 = 0; y0 < comp.height; ++y0) {
        for (int x0 = 0; x0 < comp.width; ++x0) {
            if (img.pixel(x0, y0) == kBlack || comp.label[index(x0, y0)] >= 0) continue;
            // The current size is the index this component will have once its box and colours are
            // appended after the search.
            const int id = static_cast<int>(comp.bounds.size());
            // The box starts as the first pixel alone, in the order left, right, top, bottom, and
            // only grows from there.
            zelvo::PictureRect box{x0, x0, y0, y0};
            std::vector<QRgb> colours;
            std::deque<QPoint> queue{QPoint(x0, y0)};
            // A pixel is labelled when it is queued, not when it is taken out. Otherwise several
            // neighbours could queue it before its turn came.
            comp.label[index(x0, y0)] = id;
            while (!queue.empty()) {
                const QPoint p = queue.front();
                queue.pop_front();
                box.left = std::min(box.left, p.x());
                box.right = std::max(box.right, p.x());
                box.top = std::min(box.top, p.y());
                box.bottom = std::max(box.bottom, p.y());
                const QRgb colour = img.pixel(p);
                // Keeps one entry per colour, so a plain area has a vector of exactly one element
                // and can be compared with {kWhite} or {kYellow} as a whole.
                if (std::find(colours.begin(), colours.end(), colour) == colours.end())
                    colours.push_back(colour);
                // No diagonal steps: they would slip between two line pixels that touch only at a
                // corner and merge areas that a four-neighbour fill keeps apart.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    // Has to come before the next line, which reads the image and the labels at
                    // this position.
                    if (n.x() < 0 || n.y() < 0 || n.x() >= comp.width || n.y() >= comp.height) continue;
                    if (img.pixel(n) == kBlack || comp.label[index(n.x(), n.y())] >= 0) continue;
                    comp.label[index(n.x(), n.y())] = id;
                    queue.push_back(n);
                }
            }
            comp.bounds.push_back(box);
            comp.colours.push_back(colours);
        }
    }
    return comp;
}

// Since the text holds all four edges, equal texts mean equal rectangles.
// everyOtherWhitePixelIsBackground() compares the texts so that a failure prints both spans.
QString rectText(zelvo::PictureRect r) {
    return QStringLiteral("x %1-%2, y %3-%4").arg(r.left).arg(r.right).arg(r.top).arg(r.bottom);
}

// All edges are inclusive, so a frame with right == 20 contains x == 20 but not 21.
bool contains(zelvo::PictureRect frame, int x, int y) {
    return x >= frame.left && x <= frame.right && y >= frame.top && y <= frame.bottom;
}

}  // namespace

// Qt Test runs initTestCase() once before the test functions and skips them if it fails, so they
// can rely on the three members being filled. The tests only read these members; the one that
// paints works on a copy.
class TestCubePicture : public QObject {
    Q_OBJECT

    QByteArray fileBytes;
    // One 32-bit word per pixel, which is what the flood fill takes.
    QImage picture;  // Format_RGB32
    Components components;

private slots:
    void initTestCase();
    void tablesCoverTheCross();
    void fileIsAFourBitBitmap();
    void usesOnlyBlackWhiteAndYellow();
    void seedLiesInItsOwnClosedArea_data();
    void seedLiesInItsOwnClosedArea();
    void dotsAreSealedOff();
    void everyOtherWhitePixelIsBackground();
    void drawingsStayInTheirFrames();
    void linesAreEdgeConnected();
    void generatorDrawsTheCommittedBitmap();
    void fillingEachStickerPaintsExactlyItsArea();
};

void TestCubePicture::initTestCase() {
    QFile file(QStringLiteral(ZELVO_CUBE_BMP));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // The raw bytes are kept beside the decoded image because the header test and the generator
    // test need the file as stored.
    fileBytes = file.readAll();
    const QImage loaded = QImage::fromData(fileBytes, "BMP");
    QVERIFY2(!loaded.isNull(), "Qt cannot read the bitmap");
    // A four-bit bitmap decodes to palette indices. After the conversion each pixel holds its
    // colour directly, so the tests can compare and paint words.
    picture = loaded.convertToFormat(QImage::Format_RGB32);
    components = labelComponents(picture);
}

void TestCubePicture::tablesCoverTheCross() {
    // Seeds and areas exist exactly for the net's 24 cells: rows 2 and 3
    // whole, columns 2 and 3 of the other rows.
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Rows 2 and 3 give 2 x 6 cells and the six other rows give 2 each: 12 + 12 = 24. Row
            // 2, column 0 is in the cross; row 0, column 1 is not.
            const bool inCross = r == 2 || r == 3 || c == 2 || c == 3;
            const Cell cell{c, r};
            QVERIFY2(zelvo::hasSeedPoint({c, r}) == inCross, qPrintable(QStringLiteral("row %1 col %2").arg(r).arg(c)));
            // Checks both directions: a cell of the cross must not have a default rectangle, and a
            // cell outside it must have nothing else.
            QCOMPARE(areaOf(cell) == zelvo::PictureRect{}, !inCross);
            if (!inCross) QCOMPARE(seedOf(cell), zelvo::SeedPoint{});
        }
    }
    // Positions just past the table's ends must be answered with false.
    QVERIFY(!zelvo::hasSeedPoint({2, -1}));
    QVERIFY(!zelvo::hasSeedPoint({2, 8}));
    QVERIFY(!zelvo::hasSeedPoint({6, 2}));
}

void TestCubePicture::fileIsAFourBitBitmap() {
    // Must come first, because read16() and read32() do not check the length. The furthest header
    // read below ends at byte 49, inside these 54 bytes.
    QVERIFY(fileBytes.size() >= 14 + 40);
    QCOMPARE(fileBytes.left(2), QByteArray("BM"));
    // The header stores the total file size, so a truncated file or one with extra bytes at the
    // end fails here.
    QCOMPARE(read32(fileBytes, 2), static_cast<std::uint32_t>(fileBytes.size()));
    QCOMPARE(read32(fileBytes, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(static_cast<int>(read32(fileBytes, 18)), zelvo::kPictureWidth);
    // A positive height means that rows are stored bottom-up. A top-down bitmap stores a negative
    // height and would fail this comparison.
    QCOMPARE(static_cast<int>(read32(fileBytes, 22)), zelvo::kPictureHeight);
    QCOMPARE(read16(fileBytes, 26), 1u);  // planes
    QCOMPARE(read16(fileBytes, 28), 4u);  // bits per pixel
    QCOMPARE(read32(fileBytes, 30), 0u);  // no compression
    // The number of palette entries in use, where 0 stands for the full 16 of a four-bit image.
    const std::uint32_t colours = read32(fileBytes, 46);
    QVERIFY(colours <= 16);
    // Each palette entry takes four bytes. With 0 in the header the palette ends at 54 + 64 = 118,
    // with 3 entries at 54 + 12 = 66.
    const std::uint32_t paletteEnd = 14u + 40u + 4u * (colours == 0 ? 16u : colours);
    // The pixel data may start later than the palette's end but must not overlap it.
    QVERIFY(read32(fileBytes, 10) >= paletteEnd);
    // Four bits a pixel, rows padded to four bytes.
    const std::uint32_t rowBytes = ((zelvo::kPictureWidth * 4 + 31) / 32) * 4;
    // The rows must fill the rest of the file exactly. For the rounding, a row of 10 pixels would
    // need 40 bits, so (40 + 31) / 32 = 2 words, or 8 bytes.
    QCOMPARE(static_cast<std::uint32_t>(fileBytes.size()) - read32(fileBytes, 10),
             rowBytes * static_cast<std::uint32_t>(zelvo::kPictureHeight));

    QCOMPARE(picture.width(), zelvo::kPictureWidth);
    QCOMPARE(picture.height(), zelvo::kPictureHeight);
}

void TestCubePicture::usesOnlyBlackWhiteAndYellow() {
    int counts[3] = {0, 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // The comparison is exact, so a single blended shade from a smoothed line already
            // fails, and the message names the first such pixel.
            if (p == kBlack) ++counts[0];
            else if (p == kWhite) ++counts[1];
            else if (p == kYellow) ++counts[2];
            else QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) has colour %3").arg(x).arg(y).arg(p, 8, 16)));
        }
    }
    // Without these checks a blank white image would pass the loop above.
    QVERIFY(counts[0] > 0);
    QVERIFY(counts[1] > 0);
    QVERIFY(counts[2] > 0);
}

// One data row per sticker, so a failure names its cell and the other stickers are still tested.
void TestCubePicture::seedLiesInItsOwnClosedArea_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    for (const Cell cell : netCells())
        QTest::addRow("row %d col %d", cell.row, cell.col) << cell.row << cell.col;
}

void TestCubePicture::seedLiesInItsOwnClosedArea() {
    QFETCH(int, row);
    QFETCH(int, col);
    const zelvo::SeedPoint seed = seedOf({col, row});
    // Has to precede the lookup below, which does not check its coordinates.
    QVERIFY(contains({0, zelvo::kPictureWidth - 1, 0, zelvo::kPictureHeight - 1}, seed.x, seed.y));
    const int id = components.at(seed.x, seed.y);
    // A black pixel has the label -1, which must be ruled out before id is used as an index.
    QVERIFY2(id >= 0, "the seed is on a line");
    // Comparing the whole colour list also rejects an area that has leaked into a yellow dot.
    QVERIFY2(components.colours[static_cast<std::size_t>(id)] == std::vector<QRgb>{kWhite},
             "the area is not plain white");
    // The top-left corner stands for the background; everyOtherWhitePixelIsBackground() checks
    // that its component reaches all image edges.
    QVERIFY2(id != components.at(0, 0), "the area is the background");

    // Two seeds in one component would mean that the later fill paints over the earlier sticker.
    for (const Cell other : netCells()) {
        if (other.row == row && other.col == col) continue;
        const zelvo::SeedPoint p = seedOf(other);
        QVERIFY2(components.at(p.x, p.y) != id,
                 qPrintable(QStringLiteral("shares its area with row %1 col %2").arg(other.row).arg(other.col)));
    }

    const zelvo::PictureRect got = components.bounds[static_cast<std::size_t>(id)];
    const zelvo::PictureRect want = areaOf({col, row});
    // Each edge is compared by itself, so a shifted area fails even when its size is right.
    const bool close = std::abs(got.left - want.left) <= kAreaTolerance &&
                       std::abs(got.right - want.right) <= kAreaTolerance &&
                       std::abs(got.top - want.top) <= kAreaTolerance &&
                       std::abs(got.bottom - want.bottom) <= kAreaTolerance;
    QVERIFY2(close, qPrintable(QStringLiteral("area spans %1, expected about %2").arg(rectText(got), rectText(want))));

    // The number box is a square with the seed as its top-left corner, and all of it must lie in
    // the sticker's area. The bounds are tested before the label is read, so a box over the
    // image's edge fails cleanly.
    for (int y = seed.y; y < seed.y + zelvo::kNumberBox; ++y)
        for (int x = seed.x; x < seed.x + zelvo::kNumberBox; ++x)
            QVERIFY2(x < zelvo::kPictureWidth && y < zelvo::kPictureHeight && components.at(x, y) == id,
                     qPrintable(QStringLiteral("number box pixel (%1, %2) is outside the area").arg(x).arg(y)));
}

void TestCubePicture::dotsAreSealedOff() {
    // Each yellow pixel lies in a component of yellow pixels only, so no fill
    // from a white pixel can reach it; ten such dots in each drawing.
    std::vector<int> dots;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != kYellow) continue;
            const int id = components.at(x, y);
            QVERIFY2(components.colours[static_cast<std::size_t>(id)] == std::vector<QRgb>{kYellow},
                     qPrintable(QStringLiteral("yellow pixel (%1, %2) touches a white one").arg(x).arg(y)));
            // A dot has many pixels but is listed once, by its component number.
            if (std::find(dots.begin(), dots.end(), id) == dots.end()) dots.push_back(id);
        }
    }
    int left = 0;
    int right = 0;
    for (const int id : dots) {
        const zelvo::PictureRect b = components.bounds[static_cast<std::size_t>(id)];
        // The frame and the box are both rectangles, so two opposite corners inside mean the whole
        // dot is inside.
        if (contains(zelvo::kLeftDrawing, b.left, b.top) && contains(zelvo::kLeftDrawing, b.right, b.bottom)) ++left;
        if (contains(zelvo::kRightDrawing, b.left, b.top) && contains(zelvo::kRightDrawing, b.right, b.bottom)) ++right;
    }
    QCOMPARE(left, 10);
    QCOMPARE(right, 10);
    // With ten dots counted in each of two separate frames, a total of 20 leaves no dot outside
    // them.
    QCOMPARE(static_cast<int>(dots.size()), 20);
}

void TestCubePicture::everyOtherWhitePixelIsBackground() {
    // No white pocket outside the 24 areas: it would stay white when the
    // picture is painted.
    const int background = components.at(0, 0);
    // Guards the use of background as an index further down: a black corner pixel would give -1.
    QVERIFY(background >= 0);
    std::vector<int> stickers;
    for (const Cell cell : netCells()) stickers.push_back(components.at(seedOf(cell).x, seedOf(cell).y));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != kWhite) continue;
            const int id = components.at(x, y);
            // Names the first white pixel that neither the background fill nor a sticker fill
            // would reach.
            QVERIFY2(id == background || std::find(stickers.begin(), stickers.end(), id) != stickers.end(),
                     qPrintable(QStringLiteral("white pixel (%1, %2) is in a closed pocket").arg(x).arg(y)));
        }
    }
    // The background surrounds both drawings: it reaches all four image edges.
    const zelvo::PictureRect b = components.bounds[static_cast<std::size_t>(background)];
    QCOMPARE(rectText(b), rectText({0, zelvo::kPictureWidth - 1, 0, zelvo::kPictureHeight - 1}));
}

void TestCubePicture::drawingsStayInTheirFrames() {
    // The boxes start inside out, so the first pixel sets all four edges: at (12, 7) left and
    // right become 12, top and bottom 7.
    zelvo::PictureRect seen[2] = {{zelvo::kPictureWidth, -1, zelvo::kPictureHeight, -1},
                                  {zelvo::kPictureWidth, -1, zelvo::kPictureHeight, -1}};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Black lines and yellow dots both count as part of a drawing.
            if (picture.pixel(x, y) == kWhite) continue;
            const bool inLeft = contains(zelvo::kLeftDrawing, x, y);
            QVERIFY2(inLeft || contains(zelvo::kRightDrawing, x, y),
                     qPrintable(QStringLiteral("pixel (%1, %2) lies outside both drawings").arg(x).arg(y)));
            // The check above has passed, so a pixel that is not in the left frame is in the right
            // one.
            zelvo::PictureRect& s = seen[inLeft ? 0 : 1];
            // The new rectangle is built completely from the old edges before it is assigned.
            s = {std::min(s.left, x), std::max(s.right, x), std::min(s.top, y), std::max(s.bottom, y)};
        }
    }
    // Each drawing nearly fills its frame.
    const zelvo::PictureRect frames[2] = {zelvo::kLeftDrawing, zelvo::kRightDrawing};
    for (int i = 0; i < 2; ++i) {
        // No absolute values are needed: every pixel counted was inside its frame, so the gaps
        // cannot be negative.
        QVERIFY2(seen[i].left - frames[i].left <= kAreaTolerance && frames[i].right - seen[i].right <= kAreaTolerance &&
                     seen[i].top - frames[i].top <= kAreaTolerance && frames[i].bottom - seen[i].bottom <= kAreaTolerance,
                 qPrintable(QStringLiteral("drawing %1 spans only %2").arg(i).arg(rectText(seen[i]))));
    }
}

void TestCubePicture::linesAreEdgeConnected() {
    // Consecutive pixels of every line share an edge, so all black pixels of
    // one drawing form a single four-neighbour set: a diagonal drawn with
    // corner-touching pixels would fall apart into many.
    std::vector<int> label(static_cast<std::size_t>(picture.width() * picture.height()), -1);
    // The search needs its own labels, because the shared components give every black pixel the
    // same -1.
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * picture.width() + x); };
    int sets = 0;
    for (int y0 = 0; y0 < picture.height(); ++y0) {
        for (int x0 = 0; x0 < picture.width(); ++x0) {
            if (picture.pixel(x0, y0) != kBlack || label[index(x0, y0)] >= 0) continue;
            ++sets;
            std::deque<QPoint> queue{QPoint(x0, y0)};
            label[index(x0, y0)] = sets;
            while (!queue.empty()) {
                const QPoint p = queue.front();
                queue.pop_front();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    // The position is tested first, so neither the image nor the labels are read
                    // outside their range.
                    if (!picture.rect().contains(n) || picture.pixel(n) != kBlack || label[index(n.x(), n.y())] >= 0)
                        continue;
                    label[index(n.x(), n.y())] = sets;
                    queue.push_back(n);
                }
            }
        }
    }
    // One set per drawing. A larger number means a broken line or a stray black pixel, and 1 would
    // mean that the two drawings touch.
    QCOMPARE(sets, 2);
}

void TestCubePicture::generatorDrawsTheCommittedBitmap() {
    const std::vector<std::uint8_t> bytes = zelvo::cubegen::cubeBitmapBytes();
    const QByteArray generated(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // This form of std::mismatch stops at the end of the shorter range. Both iterators must
    // therefore reach their ends: if one file were merely the beginning of the other, only one of
    // them would.
    const auto mismatch = std::mismatch(generated.begin(), generated.end(), fileBytes.begin(), fileBytes.end());
    QVERIFY2(mismatch.first == generated.end() && mismatch.second == fileBytes.end(),
             qPrintable(QStringLiteral("the files differ from byte %1 on (generated %2 bytes, committed %3); "
                                       "regenerate with zelvo_cubegen")
                            .arg(mismatch.first - generated.begin())
                            .arg(generated.size())
                            .arg(fileBytes.size())));
}

void TestCubePicture::fillingEachStickerPaintsExactlyItsArea() {
    // Paint as the window does: the background, then each sticker in its
    // own colour. Each fill must change exactly the pixels of its area.
    QImage img = picture;
    // bits() detaches img from the image data it shares with picture, so the original stays intact
    // as the reference for unpainted pixels. The stride is passed in 32-bit words, hence the
    // division by 4.
    const auto fill = [&img](int x, int y, std::uint32_t rgb) {
        zelvo::floodFillBorder(reinterpret_cast<std::uint32_t*>(img.bits()), img.width(), img.height(),
                               img.bytesPerLine() / 4, x, y, rgb, 0x000000);
    };
    std::vector<std::pair<int, QRgb>> painted;  // component, colour
    fill(0, 0, 0x808080);
    painted.emplace_back(components.at(0, 0), 0xFF808080u);
    // Every sticker gets a different colour, so paint that leaks into a neighbour shows. Over 24
    // steps no channel overflows into the next: the last colour is 0x83C1FF.
    std::uint32_t rgb = 0x102030;
    for (const Cell cell : netCells()) {
        const zelvo::SeedPoint seed = seedOf(cell);
        fill(seed.x, seed.y, rgb);
        // The fill writes 0xFF into the top byte, so the expected word needs it too.
        painted.emplace_back(components.at(seed.x, seed.y), 0xFF000000u | rgb);
        rgb += 0x050709;
    }
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const int id = components.at(x, y);
            // Lines, with label -1, and the yellow dots have no entry here and must keep their
            // original colour.
            const auto it = std::find_if(painted.begin(), painted.end(), [id](const auto& p) { return p.first == id; });
            const QRgb want = it != painted.end() ? it->second : picture.pixel(x, y);
            QVERIFY2(img.pixel(x, y) == want, qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
    }
}

// QImage works without a window system, so the test needs no GUI application.
QTEST_GUILESS_MAIN(TestCubePicture)
#include "tst_cubepicture.moc"
