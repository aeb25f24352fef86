// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flood fill on the committed cube picture (assets/cube.bmp): one
// sticker, and the background around both drawings. QBENCHMARK, run by
// bench/run_benchmarks.sh; not a CTest test.
#include <QtTest>

#include <QFile>
#include <QImage>

#include <cstdint>

#include "picture/floodfill.h"
#include "picture/seedpoints.h"

class BenchPicture : public QObject {
    Q_OBJECT

    QImage picture;  // Format_RGB32

    void fill(QImage& img, int x, int y, std::uint32_t rgb) {
        zelvo::floodFillBorder(reinterpret_cast<std::uint32_t*>(img.bits()), img.width(), img.height(),
                               static_cast<int>(img.bytesPerLine() / 4), x, y, rgb, 0x000000);
    }

private slots:
    void initTestCase() {
        QFile file(QStringLiteral(ZELVO_CUBE_BMP));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QImage loaded = QImage::fromData(file.readAll(), "BMP");
        QVERIFY2(!loaded.isNull(), "Qt cannot read the bitmap");
        picture = loaded.convertToFormat(QImage::Format_RGB32);
    }

    void stickerFill() {
        QImage img = picture;
        const zelvo::SeedPoint seed = zelvo::SeedPoints[3][3];
        std::uint32_t rgb = 0x0000FF;
        QBENCHMARK {
            rgb ^= 0x00FF00;
            fill(img, seed.x, seed.y, rgb);
        }
        QCOMPARE(img.pixel(seed.x, seed.y), 0xFF000000u | rgb);
    }

    void backgroundFill() {
        QImage img = picture;
        std::uint32_t rgb = 0x0000FF;
        QBENCHMARK {
            rgb ^= 0x00FF00;
            fill(img, 0, 0, rgb);
        }
        QCOMPARE(img.pixel(zelvo::kPictureWidth - 1, zelvo::kPictureHeight - 1), 0xFF000000u | rgb);
    }
};

QTEST_GUILESS_MAIN(BenchPicture)
#include "bench_picture.moc"
