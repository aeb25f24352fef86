// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain Qt widget the key-press latency is measured against: a window of
// the program's size whose one widget, at the net's place and size, fills
// itself with the other of two colours on each Ctrl+Left (a window shortcut,
// as the program's shift is). Nothing else happens on the key.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>

namespace {

class Plain : public QWidget {
public:
    using QWidget::QWidget;
    void toggle() {
        dark_ = !dark_;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), dark_ ? QColor(0x20, 0x40, 0x80) : QColor(0xE0, 0xC0, 0x40));
    }

private:
    bool dark_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Key press reference"));
    auto* central = new QWidget;
    window.setCentralWidget(central);
    auto* plain = new Plain(central);
    plain->setGeometry(2, 0, 315, 413);  // the net's place on the first page
    auto* shift = new QAction(&window);
    shift->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    QObject::connect(shift, &QAction::triggered, plain, &Plain::toggle);
    window.addAction(shift);
    window.resize(542, 674);  // the program's window
    window.show();
    return app.exec();
}
