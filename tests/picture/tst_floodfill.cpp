// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Border-mode flood fill on small images drawn as text.
//
// Legend: '#' border (black), '.' white, 'f' the fill colour (green),
// 'n' a number's colour (blue), 'r' an earlier fill (red). In the expected
// image '*' marks a pixel the fill paints (0xff000000 | fill colour); every
// other pixel must keep its exact word. Input pixels carry a varying top
// byte, which the fill must ignore when it compares colours.
#include <QtTest>

#include <cstdint>
#include <vector>

#include "picture/floodfill.h"

namespace {

// Colours here have a zero top byte. A pixel word must be masked with 0xFFFFFF before it is
// compared with one of them.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kRed = 0xFF0000;

// Turns a legend character into its colour. '*' is not accepted: it is meaningful only in an
// expected image, where expectedAfter() handles it before calling this function.
std::uint32_t colourOf(QChar c) {
    switch (c.toLatin1()) {
        case '#': return kBlack;
        case '.': return kWhite;
        case 'f': return kGreen;
        case 'n': return kBlue;
        case 'r': return kRed;
    }
    // Aborts the test program, so a typing error in a picture cannot pass for a colour. qFatal()
    // does not return, which is why no value follows.
    qFatal("unknown pixel character");
}

// The byte depends only on the position, so a failure can be repeated. At (3, 2) it is 111 + 22 =
// 133, giving 0x85000000. White pixels thus have different words, and a fill comparing whole words
// would go wrong.
std::uint32_t junkTopByte(int x, int y) {
    return static_cast<std::uint32_t>((x * 37 + y * 11) & 0xFF) << 24;
}

struct Image {
    int width = 0;
    int height = 0;
    // Row after row without padding, so the stride equals width and the size must be width *
    // height.
    std::vector<std::uint32_t> pixels;

    // Returns the whole word including the top byte, and does not check the coordinates.
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

Image imageFrom(const QStringList& art) {
    Image img;
    img.height = static_cast<int>(art.size());
    // An empty list gives a 0 x 0 image, and front() is not called on it.
    img.width = art.isEmpty() ? 0 : static_cast<int>(art.front().size());
    for (int y = 0; y < img.height; ++y) {
        const QString& row = art[y];
        // Checked before the row's pixels are added, because at() depends on rows of equal length.
        if (row.size() != img.width) qFatal("ragged test image");
        for (int x = 0; x < img.width; ++x) img.pixels.push_back(colourOf(row[x]) | junkTopByte(x, y));
    }
    return img;
}

// Renders an image as text, so a failure shows the whole picture.
QString textOf(const Image& img) {
    // Every row begins with a line break, so the picture starts on its own line after the text of
    // a failure message.
    QString out;
    for (int y = 0; y < img.height; ++y) {
        out += QLatin1Char('\n');
        for (int x = 0; x < img.width; ++x) {
            // The top byte is dropped: two images that differ only there give the same text. Tests
            // that care about it compare the words instead.
            switch (img.at(x, y) & 0xFFFFFF) {
                case kBlack: out += QLatin1Char('#'); break;
                case kWhite: out += QLatin1Char('.'); break;
                case kGreen: out += QLatin1Char('f'); break;
                case kBlue: out += QLatin1Char('n'); break;
                case kRed: out += QLatin1Char('r'); break;
                // A colour outside the legend is shown rather than treated as fatal, so a badly
                // painted image can still be printed.
                default: out += QLatin1Char('?');
            }
        }
    }
    return out;
}

// The words expected after a fill: '*' is painted, anything else unchanged.
std::vector<std::uint32_t> expectedAfter(const Image& before, const QStringList& afterArt,
                                         std::uint32_t fillRgb) {
    // Starting from the original words keeps each pixel's own top byte. A fill that rewrites a
    // pixel in the same colour is then still caught, because it changes that byte.
    std::vector<std::uint32_t> want = before.pixels;
    if (afterArt.size() != before.height) qFatal("expected image has another height");
    for (int y = 0; y < before.height; ++y) {
        if (afterArt[y].size() != before.width) qFatal("expected image has another width");
        for (int x = 0; x < before.width; ++x) {
            const QChar c = afterArt[y][x];
            const std::size_t i = static_cast<std::size_t>(y * before.width + x);
            // For green, '*' expects 0xFF00FF00, whatever the pixel held before.
            if (c == QLatin1Char('*')) want[i] = 0xFF000000u | fillRgb;
            else if (colourOf(c) != (before.pixels[i] & 0xFFFFFF)) qFatal("expected image changes an unpainted pixel");
        }
    }
    return want;
}

// Passes the width as the stride, since an Image has no padding. honoursTheStride() calls the fill
// directly for the other cases.
void fill(Image& img, int x, int y, std::uint32_t fillRgb, std::uint32_t borderRgb = kBlack) {
    zelvo::floodFillBorder(img.pixels.data(), img.width, img.height, img.width, x, y, fillRgb,
                           borderRgb);
}

}  // namespace

// The class has no data members; each test builds its own images, so a test can be added or run
// alone without any setup.
class TestFloodFill : public QObject {
    Q_OBJECT

private slots:
    void fillsTheReachableArea_data();
    void fillsTheReachableArea();
    void fillInBorderColourJoinsTheLines();
    void stopsOnlyAtTheGivenBorderColour();
    void honoursTheStride_data();
    void honoursTheStride();
    void scratchStateDoesNotLeakBetweenImages();
    void matchesAPlainSearchOnRandomImages_data();
    void matchesAPlainSearchOnRandomImages();
    void rgbFromColorValue_data();
    void rgbFromColorValue();
};

// fillWith is a legend character that colourOf() translates. The before picture uses the legend's
// colours, and the after picture marks painted pixels with '*'.
void TestFloodFill::fillsTheReachableArea_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QChar>("fillWith");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("blank image, seed inside")
        << QStringList{".....", ".....", "....."} << 2 << 1 << QChar('f')
        << QStringList{"*****", "*****", "*****"};
    // The fill has to split around the box and close again behind it, while the pixel inside the
    // box stays white.
    QTest::newRow("seed in top-left corner, area runs along all edges")
        << QStringList{"......", ".###..", ".#.#..", ".###.."} << 0 << 0 << QChar('f')
        << QStringList{"******", "*###**", "*#.#**", "*###**"};
    // Only the 2 x 2 block in columns 4 and 5, rows 2 and 3, can be reached from (5, 3).
    QTest::newRow("seed in bottom-right corner, walled-off corner")
        << QStringList{"......", "...###", "...#..", "...#.."} << 5 << 3 << QChar('f')
        << QStringList{"......", "...###", "...#**", "...#**"};
    QTest::newRow("area along the bottom edge only")
        << QStringList{"#####", "#####", "....."} << 0 << 2 << QChar('f')
        << QStringList{"#####", "#####", "*****"};
    QTest::newRow("area along the right edge only")
        << QStringList{"###.", "###.", "###."} << 3 << 0 << QChar('f')
        << QStringList{"###*", "###*", "###*"};
    // The four white corners touch the centre only diagonally, so they must stay as they are.
    QTest::newRow("single enclosed pixel")
        << QStringList{".#.", "#.#", ".#."} << 1 << 1 << QChar('f')
        << QStringList{".#.", "#*#", ".#."};
    QTest::newRow("one-pixel image") << QStringList{"."} << 0 << 0 << QChar('f') << QStringList{"*"};
    QTest::newRow("edge-connected diagonal holds")
        << QStringList{"##.....", ".##....", "..##...", "...##..", "....##.", ".....##"}
        << 0 << 5 << QChar('f')
        << QStringList{"##.....", "*##....", "**##...", "***##..", "****##.", "*****##"};
    QTest::newRow("shallow edge-connected line holds")
        << QStringList{"###.....", "..#####.", "......##", "........"} << 7 << 0 << QChar('f')
        << QStringList{"###*****", "..#####*", "......##", "........"};
    // Here consecutive line pixels share no edge. The line still holds because the fill moves only
    // left, right, up and down.
    QTest::newRow("corner-touching diagonal holds: no diagonal steps")
        << QStringList{"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"} << 0 << 5
        << QChar('f')
        << QStringList{"#.....", "*#....", "**#...", "***#..", "****#.", "*****#"};
    QTest::newRow("two pixels touching at a corner only")
        << QStringList{"#.", ".#"} << 1 << 0 << QChar('f') << QStringList{"#*", ".#"};
    // The only way to the right-hand side is through (2, 2), and from there the fill must go both
    // up and down.
    QTest::newRow("wall with a one-pixel gap leaks")
        << QStringList{"..#..", "..#..", ".....", "..#.."} << 0 << 0 << QChar('f')
        << QStringList{"**#**", "**#**", "*****", "**#**"};
    // From (4, 3) the way out runs left, down, right along row 6, up column 7, left along row 1,
    // down column 1 and out along the bottom row. The pixel at (5, 4) is a dead end, so the fill
    // must also come back for what it left behind.
    QTest::newRow("spiral needs runs above and below")
        << QStringList{"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#",
                       "#.#.###.#", "#.#.....#", "#.#######", "#........"}
        << 4 << 3 << QChar('f')
        << QStringList{"#########", "#*******#", "#*#####*#", "#*#***#*#", "#*#*#*#*#",
                       "#*#*###*#", "#*#*****#", "#*#######", "#********"};
    // Every second column opens upwards from row 2 and the others open downwards, so one row leads
    // to seven separate branches.
    QTest::newRow("comb: teeth hanging below and rising above")
        << QStringList{".#.#.#.", ".#.#.#.", ".......", "#.#.#.#", "#.#.#.#"} << 3 << 2
        << QChar('f')
        << QStringList{"*#*#*#*", "*#*#*#*", "*******", "#*#*#*#", "#*#*#*#"};
    // Everything but the border colour is replaced, whatever it was. The red pixels in the last
    // row survive only because the black row cuts them off.
    QTest::newRow("earlier fill and a number are painted over")
        << QStringList{"#######", "#rrrrr#", "#rnnnr#", "#r...r#", "#######", "..rrr.."} << 3
        << 2 << QChar('f')
        << QStringList{"#######", "#*****#", "#*****#", "#*****#", "#######", "..rrr.."};
    // Pixels already green must be passed through and also rewritten, since '*' requires 0xFF in
    // their top byte.
    QTest::newRow("part of the area already has the fill colour")
        << QStringList{"#########", "#..fff..#", "#fffffff#", "#..fff..#", "#########"} << 1
        << 1 << QChar('f')
        << QStringList{"#########", "#*******#", "#*******#", "#*******#", "#########"};
    // The colours do not change here, so the fill cannot tell from colour alone where it has been.
    // It must still go round the ring once and finish.
    QTest::newRow("area entirely of the fill colour already")
        << QStringList{"#####", "#fff#", "#f#f#", "#fff#", "#####"} << 3 << 3 << QChar('f')
        << QStringList{"#####", "#***#", "#*#*#", "#***#", "#####"};
    // Treating the green column 2 as already done would leave columns 3 and 4 unpainted.
    QTest::newRow("fill-coloured band between the seed and the rest")
        << QStringList{"#.f..", "#.f..", "#.f#.", "###.."} << 1 << 0 << QChar('f')
        << QStringList{"#****", "#****", "#**#*", "###**"};
    // Painted pixels look like border at once, yet the whole area must be covered. The second
    // area, below the wall, keeps its white.
    QTest::newRow("fill in the border colour")
        << QStringList{"#####", "#..n#", "#####", "#...#"} << 1 << 1 << QChar('#')
        << QStringList{"#####", "#***#", "#####", "#...#"};
    // Nothing may change, not even the top byte of the seed pixel.
    QTest::newRow("seed on a border pixel")
        << QStringList{"...", ".#.", "..."} << 1 << 1 << QChar('f')
        << QStringList{"...", ".#.", "..."};
    // This row and the three after it put the seed one step outside each side of a 3 x 2 image.
    // The call must leave every word as it was.
    QTest::newRow("seed left of the image")
        << QStringList{"...", "..."} << -1 << 0 << QChar('f') << QStringList{"...", "..."};
    QTest::newRow("seed right of the image")
        << QStringList{"...", "..."} << 3 << 0 << QChar('f') << QStringList{"...", "..."};
    QTest::newRow("seed above the image")
        << QStringList{"...", "..."} << 0 << -1 << QChar('f') << QStringList{"...", "..."};
    QTest::newRow("seed below the image")
        << QStringList{"...", "..."} << 2 << 2 << QChar('f') << QStringList{"...", "..."};
}

void TestFloodFill::fillsTheReachableArea() {
    QFETCH(QStringList, before);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QChar, fillWith);
    QFETCH(QStringList, after);

    Image img = imageFrom(before);
    const std::uint32_t fillRgb = colourOf(fillWith);
    // Must be worked out before the fill, because it needs the original words.
    const std::vector<std::uint32_t> want = expectedAfter(img, after, fillRgb);
    // Bits above the colour in the argument must not reach the pixels.
    fill(img, x, y, 0x5A000000u | fillRgb);

    for (int py = 0; py < img.height; ++py)
        for (int px = 0; px < img.width; ++px) {
            const std::uint32_t got = img.at(px, py);
            const std::uint32_t expected = want[static_cast<std::size_t>(py * img.width + px)];
            // Whole words are compared and printed as eight hex digits, so an error in the top
            // byte alone is visible too, although the text picture does not show it.
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4; image after the fill:%5")
                                     .arg(px)
                                     .arg(py)
                                     .arg(got, 8, 16, QLatin1Char('0'))
                                     .arg(expected, 8, 16, QLatin1Char('0'))
                                     .arg(textOf(img))));
        }
}

void TestFloodFill::fillInBorderColourJoinsTheLines() {
    // Two areas split by a wall; the left one is filled black.
    const QStringList art{"#######", "#..#..#", "#..#..#", "#######"};
    Image img = imageFrom(art);
    // The filled area and the wall at column 3 now have the same colour and form one block.
    fill(img, 1, 1, kBlack);
    const QString joined = textOf(imageFrom({"#######", "####..#", "####..#", "#######"}));
    QCOMPARE(textOf(img), joined);

    // From the same seed nothing happens any more, whatever the colour.
    const std::vector<std::uint32_t> snapshot = img.pixels;
    // The seed pixel is now black and so counts as border. The snapshot comparison covers the top
    // bytes as well.
    fill(img, 1, 1, kRed);
    QVERIFY(img.pixels == snapshot);

    // The right area is still filled up to the old wall and no further.
    fill(img, 5, 2, kRed);
    QCOMPARE(textOf(img), textOf(imageFrom({"#######", "####rr#", "####rr#", "#######"})));
}

void TestFloodFill::stopsOnlyAtTheGivenBorderColour() {
    // With red as the border, black lines are just pixels to paint over.
    Image img = imageFrom({"..#..r..", "..#..r..", "..#..r.."});
    // The fill crosses the black column 2 and repaints it, then stops at the red column 5. Columns
    // 6 and 7 keep their white.
    fill(img, 0, 1, kGreen, kRed);
    QCOMPARE(textOf(img), textOf(imageFrom({"fffffr..", "fffffr..", "fffffr.."})));
}

void TestFloodFill::honoursTheStride_data() {
    QTest::addColumn<bool>("bottomUp");
    QTest::newRow("rows top-down with padding") << false;
    QTest::newRow("rows bottom-up, negative stride") << true;
}

void TestFloodFill::honoursTheStride() {
    // A 4 x 3 image in rows of 6 words; the two padding words of each row are
    // white and touch the image's right edge, but are not part of it.
    QFETCH(bool, bottomUp);
    constexpr int width = 4;
    constexpr int height = 3;
    constexpr int stride = 6;
    const QStringList art{"..#.", "..#.", "..#."};
    // The padding starts in the same white as the area, so a fill that took the stride for the
    // width would run into it and be caught.
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(stride * height), 0xFFFFFFFFu);
    // Translates image coordinates to storage. Bottom-up, image row 0 is the last stored row and
    // starts at word 2 * 6 = 12.
    const auto slot = [&](int x, int y) -> std::uint32_t& {
        const int storedRow = bottomUp ? height - 1 - y : y;
        return buffer[static_cast<std::size_t>(storedRow * stride + x)];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) slot(x, y) = 0xFF000000u | colourOf(art[y][x]);

    // The pointer must address image row 0 in both layouts. Bottom-up it starts at word 12, and
    // two steps of -6 lead to word 0 for image row 2.
    std::uint32_t* const origin = bottomUp ? buffer.data() + (height - 1) * stride : buffer.data();
    // The seed is in the last column, which black closes off on the left. The other two rows can
    // be reached only by stepping by the stride.
    zelvo::floodFillBorder(origin, width, height, bottomUp ? -stride : stride, 3, 0, kGreen, kBlack);

    for (int y = 0; y < height; ++y) {
        QCOMPARE(slot(0, y), 0xFFFFFFFFu);
        QCOMPARE(slot(2, y), 0xFF000000u);
        QCOMPARE(slot(3, y), 0xFF000000u | kGreen);
        QCOMPARE(slot(4, y), 0xFFFFFFFFu);  // padding untouched
        QCOMPARE(slot(5, y), 0xFFFFFFFFu);
    }
}

void TestFloodFill::scratchStateDoesNotLeakBetweenImages() {
    // Fills of different sizes in turn, each of which must paint its whole
    // area: marks left behind by an earlier fill would stop a later one.
    for (const auto& [w, h] : {std::pair{40, 30}, std::pair{7, 90}, std::pair{55, 3}, std::pair{40, 30}}) {
        // The second round repeats the size on a fresh white image in another colour. The sizes go
        // from 1200 pixels to 630 and 165 and back to 1200, changing the row length each time.
        for (int round = 0; round < 2; ++round) {
            Image img;
            img.width = w;
            img.height = h;
            img.pixels.assign(static_cast<std::size_t>(w * h), 0xFF000000u | kWhite);
            const std::uint32_t colour = round == 0 ? kGreen : kBlue;
            fill(img, w / 2, h / 2, colour);
            // There is no border in the image, so every pixel must have been painted.
            for (std::uint32_t p : img.pixels) QCOMPARE(p, 0xFF000000u | colour);
        }
    }
}

void TestFloodFill::matchesAPlainSearchOnRandomImages_data() {
    QTest::addColumn<int>("borderPercent");
    // Sparse walls make large winding areas; dense ones, many small pockets.
    for (const int percent : {10, 30, 45, 60}) QTest::addRow("%d%% border", percent) << percent;
}

void TestFloodFill::matchesAPlainSearchOnRandomImages() {
    // Random images of all shapes, with earlier fills and the fill colour
    // scattered in them, filled from a random seed: the result is what a
    // plain pixel-by-pixel search of the four neighbours paints.
    QFETCH(int, borderPercent);
    // A fixed start value for each percentage makes every run use the same images, so a failure
    // can be repeated.
    std::uint32_t state = 20261215u + static_cast<std::uint32_t>(borderPercent);
    const auto next = [&state](std::uint32_t n) {
        // Unsigned arithmetic wraps around at 32 bits, which is well defined and intended here.
        state = state * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat after short periods in a generator of
        // this kind. The result lies between 0 and n - 1, so n must not be 0.
        return (state >> 8) % n;
    };
    // White takes three of the six places, so about half of the non-border pixels are white and a
    // sixth each are green, red and blue.
    const std::uint32_t others[] = {kWhite, kWhite, kWhite, kGreen, kRed, kBlue};
    for (int round = 0; round < 300; ++round) {
        Image img;
        // next(24) gives 0 to 23, so sizes run from 1 to 24 and an image is never empty. Single
        // rows and columns can occur.
        img.width = 1 + static_cast<int>(next(24));
        img.height = 1 + static_cast<int>(next(24));
        // A border pixel uses one random number and any other pixel two. Changing the number or
        // order of draws therefore changes all later images.
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                img.pixels.push_back(junkTopByte(x, y) |
                                     (next(100) < std::uint32_t(borderPercent) ? kBlack : others[next(6)]));
        const int sx = static_cast<int>(next(std::uint32_t(img.width)));
        const int sy = static_cast<int>(next(std::uint32_t(img.height)));

        std::vector<std::uint32_t> want = img.pixels;
        // The random seed may hit a border pixel. The expected image then remains an unchanged
        // copy.
        if ((img.at(sx, sy) & 0xFFFFFF) != kBlack) {
            std::vector<bool> seen(want.size());
            std::vector<std::pair<int, int>> todo{{sx, sy}};
            // Marking a pixel when it is added keeps it from being added twice. The order in which
            // the stack is emptied does not affect which pixels are reached.
            seen[static_cast<std::size_t>(sy * img.width + sx)] = true;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                want[static_cast<std::size_t>(y * img.width + x)] = 0xFF000000u | kGreen;
                for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
                    if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height) continue;
                    const auto i = static_cast<std::size_t>(ny * img.width + nx);
                    // Reads the untouched input, not want, so painted pixels cannot influence the
                    // search.
                    if (seen[i] || (img.pixels[i] & 0xFFFFFF) == kBlack) continue;
                    seen[i] = true;
                    todo.push_back({nx, ny});
                }
            }
        }
        // Kept for the failure message, because the fill overwrites img.
        const Image before = img;
        fill(img, sx, sy, kGreen);
        // Compares whole words, so pixels outside the area must also keep their top bytes.
        if (img.pixels != want)
            QFAIL(qPrintable(QStringLiteral("round %1, seed (%2, %3):%4\nbecame:%5")
                                 .arg(round).arg(sx).arg(sy).arg(textOf(before)).arg(textOf(img))));
    }
}

// The value has red in its lowest byte, while the result has it in the highest of three: 0x123456
// becomes 0x563412. Green stays in the middle, so the green row alone would not notice a missing
// swap.
void TestFloodFill::rgbFromColorValue_data() {
    QTest::addColumn<uint>("colorValue");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("red") << 0x0000FFu << 0xFF0000u;
    QTest::newRow("green") << 0x00FF00u << 0x00FF00u;
    QTest::newRow("blue") << 0xFF0000u << 0x0000FFu;
    QTest::newRow("mixed") << 0x123456u << 0x563412u;
    QTest::newRow("top byte dropped") << 0xAB123456u << 0x563412u;
}

void TestFloodFill::rgbFromColorValue() {
    QFETCH(uint, colorValue);
    QFETCH(uint, rgb);
    // QCOMPARE needs both sides to have the same type, hence the explicit std::uint32_t.
    QCOMPARE(zelvo::rgbFromColorValue(colorValue), std::uint32_t{rgb});
}

// The fill works on plain memory, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestFloodFill)
#include "tst_floodfill.moc"
