// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zelvo::Palette: the seven colour values, their range check and reset.
#include <QtTest>

#include <limits>

#include "coretest.h"
#include "model/error.h"
#include "model/palette.h"

using namespace zelvo;

// Each test works on its own Palette and reads it back both one entry at a time and as a whole
// table, so the two ways of access have to agree.
class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void startsWithDefaults();
    void setColorKeepsAllBits_data();
    void setColorKeepsAllBits();
    void indexOutsideTheTable_data();
    void indexOutsideTheTable();
    void setColorsAndReset();
};

void TestPalette::startsWithDefaults() {
    // Written out, not taken from DefaultFaceColors: white outside the net,
    // then the faces as BGR values (yellow, red, blue, maroon, green, grey).
    const FaceColorTable expected = {0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0x000080, 0x008000, 0xA0A0A0};
    const Palette palette;
    for (int i = 0; i < kFaceColorCount; ++i) QCOMPARE(palette.color(i), expected[static_cast<std::size_t>(i)]);
    QVERIFY(palette.colors() == expected);
}

void TestPalette::setColorKeepsAllBits_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<uint>("value");
    QTest::newRow("outside colour, index 0") << 0 << 0x123456u;
    QTest::newRow("first face") << 1 << 0x000000u;
    QTest::newRow("last face") << 6 << 0xABCDEFu;
    // This value uses the top byte too, so a palette that cut its values down to 24 bits would
    // fail.
    QTest::newRow("wider than 24 bits") << 3 << 0xFEDCBA98u;
}

void TestPalette::setColorKeepsAllBits() {
    QFETCH(int, index);
    QFETCH(uint, value);
    Palette palette;
    // The copy of the table is the reference for the six other entries, which must not change.
    const FaceColorTable before = palette.colors();
    palette.setColor(index, value);
    QCOMPARE(palette.color(index), ColorValue{value});
    for (int i = 0; i < kFaceColorCount; ++i)
        if (i != index) QCOMPARE(palette.color(i), before[static_cast<std::size_t>(i)]);
}

// Valid indexes are 0 to 6. The first two rows sit just outside either end, the others at the
// limits of int.
void TestPalette::indexOutsideTheTable_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("7") << 7;
    QTest::newRow("very negative") << std::numeric_limits<int>::min();
    QTest::newRow("very large") << std::numeric_limits<int>::max();
}

void TestPalette::indexOutsideTheTable() {
    QFETCH(int, index);
    Palette palette;
    // One entry is moved off its default first, so a refused call that reset the table would also
    // be caught.
    palette.setColor(6, 0x010203);
    const FaceColorTable before = palette.colors();
    // The value is discarded because only the error matters here; reading is range checked just as
    // writing is.
    QCOMPARE(coretest::zelvoErrorOf([&] { (void)palette.color(index); }), QStringLiteral("Range check error"));
    QCOMPARE(coretest::zelvoErrorOf([&] { palette.setColor(index, 0x777777); }),
             QStringLiteral("Range check error"));
    QVERIFY(palette.colors() == before);
}

void TestPalette::setColorsAndReset() {
    Palette palette;
    // Every entry differs from its default, so reset has to restore all seven to pass.
    const FaceColorTable table = {1, 2, 3, 4, 5, 6, 0xFFFFFFFF};
    palette.setColors(table);
    QVERIFY(palette.colors() == table);
    QCOMPARE(palette.color(6), ColorValue{0xFFFFFFFF});
    palette.reset();
    QVERIFY(palette.colors() == DefaultFaceColors);
    QCOMPARE(palette.color(0), ColorValue{0xFFFFFF});
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
