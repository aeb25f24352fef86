// The net view: the session's net as a 6 x 8 grid of 50-pixel cells with
// one-pixel silver lines, the sticker numbers and a frame around the current
// cell. It paints from the session and repaints on the session's notices;
// as it paints a cell it also fills that sticker of the cube picture.
#pragma once

#include <QWidget>
#include <optional>

#include "session/session.h"
#include "ui/numbertext.h"

namespace zelvo::ui {

class CubePicture;

class NetView : public QWidget, private SessionObserver {
    Q_OBJECT
public:
    // `session` must outlive the view.
    explicit NetView(Session& session, QWidget* parent = nullptr);
    ~NetView() override;

    // The picture whose stickers follow the cells as they are painted.
    void setPicture(CubePicture* picture) { picture_ = picture; }
    bool showsNumbers() const { return showNumbers_; }
    // Repaints every cell.
    void setShowNumbers(bool show);

    static QRect cellRect(GridCell cell);
    static std::optional<GridCell> cellAt(const QPoint& pos);

signals:
    // The user moved the current cell (click, drag, keys); the session has
    // not been told yet.
    void cellChosen(zelvo::GridCell cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // SessionObserver
    void netChanged() override { update(); }
    void colorsChanged() override { update(); }
    void currentCellChanged() override;

    void paintCell(QPainter& painter, GridCell cell, const QRect& rect);
    void choose(GridCell cell);

    Session& session_;
    CubePicture* picture_ = nullptr;
    bool showNumbers_ = true;
    // The current cell as last painted, so a change repaints both cells.
    GridCell shownCurrent_;
    NumberTexts numbers_;
};

}  // namespace zelvo::ui
