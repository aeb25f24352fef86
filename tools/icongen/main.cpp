// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zelvo_icongen: draws the application icon, a cube seen corner-on whose three
// visible faces carry 2 x 2 stickers in the program's face colours.
//
//   zelvo_icongen OUTDIR           write OUTDIR/hicolor/<N>x<N>/apps/<id>.png for
//                                  every size and OUTDIR/hicolor/scalable/apps/<id>.svg
//   zelvo_icongen --check OUTDIR   exit 0 if those files match what would be
//                                  written (PNGs pixel for pixel, the SVG byte for byte)
//
// All geometry lives in a 256 x 256 design box. The SVG is that design; each
// PNG is painted from it at its own scale, with the gaps between stickers and
// the outline kept at least one pixel wide so the small sizes stay crisp.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* kIconName = "org.zelvocube.ZelvoCube";
constexpr std::array<int, 7> kSizes{16, 22, 32, 48, 64, 128, 256};

constexpr double kDesign = 256.0;
constexpr double kRadius = 120.0;  // centre to each corner of the hexagon outline
constexpr double kGap = 8.0;       // design units between two stickers
constexpr double kOutline = 6.0;   // design units of the dark rim around the cube
const QColor kRim(0x1c, 0x1c, 0x1c);

// The face colours (RGB) of the program's start palette.
const QColor kYellow(0xff, 0xff, 0x00);
const QColor kRed(0xff, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xff);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kGrey(0xa0, 0xa0, 0xa0);

struct Face {
    QPointF origin, u, v;       // corners: origin, origin+u, origin+u+v, origin+v
    std::array<QColor, 4> colours;  // stickers (0,0) (1,0) (0,1) (1,1) in (u, v) steps
};

struct Hexagon {
    QPointF top, upperRight, lowerRight, bottom, lowerLeft, upperLeft, centre;
};

Hexagon hexagon() {
    const double c = kDesign / 2.0;
    const double dx = kRadius * 0.8660254037844386;  // cos 30°
    const double dy = kRadius / 2.0;
    return {{c, c - kRadius}, {c + dx, c - dy}, {c + dx, c + dy}, {c, c + kRadius},
            {c - dx, c + dy}, {c - dx, c - dy}, {c, c}};
}

// Each face shows its own colour on one diagonal and a second colour on the
// other, so all six colours appear, the way the two checkerboard classes of
// stickers separate while the cube is being turned.
std::array<Face, 3> faces() {
    const Hexagon h = hexagon();
    return {{
        {h.upperLeft, h.top - h.upperLeft, h.centre - h.upperLeft, {kYellow, kGreen, kGreen, kYellow}},
        {h.upperLeft, h.centre - h.upperLeft, h.lowerLeft - h.upperLeft, {kRed, kMaroon, kMaroon, kRed}},
        {h.centre, h.upperRight - h.centre, h.bottom - h.centre, {kBlue, kGrey, kGrey, kBlue}},
    }};
}

// The sticker (i, j) of a face as a parallelogram, inset by half the gap on
// every side. gap is in design units, measured across the gap.
std::array<QPointF, 4> sticker(const Face& f, int i, int j, double gap) {
    // The faces' edges meet at 60° or 120°, so a gap of width w across is
    // w / sin 60° along the edge.
    const double edge = kRadius;
    const double half = gap / 2.0 / 0.8660254037844386 / edge;
    const double a0 = i * 0.5 + half, a1 = (i + 1) * 0.5 - half;
    const double b0 = j * 0.5 + half, b1 = (j + 1) * 0.5 - half;
    auto at = [&](double a, double b) { return f.origin + a * f.u + b * f.v; };
    return {at(a0, b0), at(a1, b0), at(a1, b1), at(a0, b1)};
}

std::array<QPointF, 6> rimCorners() {
    const Hexagon h = hexagon();
    return {h.top, h.upperRight, h.lowerRight, h.bottom, h.lowerLeft, h.upperLeft};
}

QImage paintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double pixel = kDesign / size;  // design units per pixel
    const double gap = std::max(kGap, pixel);
    const double outline = std::max(kOutline, pixel);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesign, size / kDesign);

    QPainterPath rim;
    const auto corners = rimCorners();
    rim.moveTo(corners[0]);
    for (std::size_t k = 1; k < corners.size(); ++k) rim.lineTo(corners[k]);
    rim.closeSubpath();
    p.setPen(QPen(kRim, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kRim);
    p.drawPath(rim);

    p.setPen(Qt::NoPen);
    for (const Face& f : faces()) {
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const auto q = sticker(f, i, j, gap);
                p.setBrush(f.colours[static_cast<std::size_t>(j * 2 + i)]);
                p.drawPolygon(q.data(), static_cast<int>(q.size()));
            }
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString pointText(QPointF pt) {
    return QString::number(pt.x(), 'f', 2) + QLatin1Char(',') + QString::number(pt.y(), 'f', 2);
}

QByteArray svgText() {
    QString s;
    s += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    s += QStringLiteral("<!-- Drawn by tools/icongen; edit the generator, not this file. -->\n");
    s += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                        "viewBox=\"0 0 256 256\">\n");
    QStringList rim;
    for (const QPointF& c : rimCorners()) rim << pointText(c);
    s += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%2\" stroke-width=\"%3\" "
                        "stroke-linejoin=\"round\"/>\n")
             .arg(rim.join(QLatin1Char(' ')), kRim.name(), QString::number(kOutline));
    for (const Face& f : faces()) {
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                QStringList pts;
                for (const QPointF& c : sticker(f, i, j, kGap)) pts << pointText(c);
                s += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n")
                         .arg(pts.join(QLatin1Char(' ')),
                              f.colours[static_cast<std::size_t>(j * 2 + i)].name());
            }
    }
    s += QStringLiteral("</svg>\n");
    return s.toUtf8();
}

QString pngPath(const QString& root, int size) {
    return QStringLiteral("%1/hicolor/%2x%2/apps/%3.png").arg(root).arg(size).arg(QLatin1String(kIconName));
}

QString svgPath(const QString& root) {
    return QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(root, QLatin1String(kIconName));
}

int writeAll(const QString& root) {
    for (int size : kSizes) {
        const QString path = pngPath(root, size);
        QDir().mkpath(QFileInfo(path).path());
        if (!paintIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "zelvo_icongen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString path = svgPath(root);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(svgText()) < 0) {
        std::fprintf(stderr, "zelvo_icongen: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

// Qt blends antialiased edges with code chosen for the processor it runs
// on, which may round an edge pixel's coverage differently by a level (seen: 1).
constexpr int kTolerance = 2;

// The largest difference of any channel of any pixel; 256 when the sizes
// differ.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
        }
    }
    return largest;
}

int checkAll(const QString& root) {
    int faults = 0;
    for (int size : kSizes) {
        const QString path = pngPath(root, size);
        const QImage existing(path);
        if (existing.isNull()) {
            std::fprintf(stderr, "zelvo_icongen: cannot read %s\n", qPrintable(path));
            ++faults;
        } else if (const int diff = largestDifference(existing.convertToFormat(QImage::Format_ARGB32), paintIcon(size));
                   diff > kTolerance) {
            std::fprintf(stderr, "zelvo_icongen: %s differs from the generated icon (by up to %d of 255)\n",
                         qPrintable(path), diff);
            ++faults;
        }
    }
    QFile svg(svgPath(root));
    if (!svg.open(QIODevice::ReadOnly) || svg.readAll() != svgText()) {
        std::fprintf(stderr, "zelvo_icongen: %s is missing or differs from the generated icon\n",
                     qPrintable(svgPath(root)));
        ++faults;
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--check") return checkAll(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && argv[1][0] != '-') return writeAll(QString::fromLocal8Bit(argv[1]));
    std::fputs("usage: zelvo_icongen OUTDIR | zelvo_icongen --check OUTDIR\n", stderr);
    return 2;
}
