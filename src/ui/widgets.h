// Small controls of the window: the shift labels and the colour swatches.
#pragma once

#include <QLabel>
#include <QWidget>

namespace zelvo::ui {

// A label that reports clicks, double-clicks and the mouse entering and
// leaving it. A quick pair of presses arrives as one click and one
// double-click.
class ShiftLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShiftLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressed_ = false;
    bool releaseEndsDoubleClick_ = false;
};

// A filled rectangle with a one-pixel black outline; its tag names the face
// colour it stands for.
class Swatch : public QWidget {
    Q_OBJECT
public:
    Swatch(int tag, const QColor& fill, QWidget* parent = nullptr);

    int tag() const { return tag_; }
    QColor fill() const { return fill_; }
    void setFill(const QColor& color);

signals:
    void pressed(Swatch* swatch);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int tag_;
    QColor fill_;
};

}  // namespace zelvo::ui
