// The cube picture: a line drawing whose 24 sticker areas are flood-filled as
// the net view paints its cells. It has no state beyond its pixels and the
// copy of the unpainted drawing.
#pragma once

#include <QImage>
#include <QWidget>

#include "model/net.h"
#include "ui/numbertext.h"

namespace zelvo::ui {

class CubePicture : public QWidget {
    Q_OBJECT
public:
    explicit CubePicture(QWidget* parent = nullptr);

    // Loads the drawing, converts it to 32 bits per pixel and keeps a copy.
    bool load(const QString& path);
    // Back to the white, unfilled drawing.
    void restore();
    // Fills the sticker of net cell (col, row) with `color` (nothing for
    // white), then writes n on it when n != 0 and numbers are shown.
    void paintSticker(int col, int row, ColorValue color, int n, bool showNumbers);

    const QImage& image() const { return picture_; }

signals:
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage pictureCopy_;
    QImage shown_;  // the picture with its transparent colour cleared
    NumberTexts numbers_;
};

}  // namespace zelvo::ui
