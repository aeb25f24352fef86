// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference window of the start-up benchmark (startup_bench): a window
// built from the same kinds of widgets as the program's and nothing else,
// built the same way (Release, the same Qt). Its contents are frozen: change
// nothing here, or every start-up figure measured so far stops comparing.
//
// Frozen contents:
//   - Application: name "ZelvoCube", display name "Zelvo Cube Simulator",
//     version "2.5.0.2". Wine's Tahoma (/usr/share/wine/fonts/tahoma.ttf and
//     tahomabd.ttf) is registered as an application font when those files
//     exist and no installed font is named Tahoma, asked of fontconfig
//     through QFontDatabase::families(), as the program's set-up does.
//   - A QMainWindow of 542 x 674, title "Zelvo Cube Simulator", font Tahoma
//     11 px, the window icon assets/zelvo.png compiled in as a Qt resource
//     (also the application's window icon).
//   - A menu bar:
//       File:  "Reset cube", "Show Numbers" (checkable, checked),
//              "Save Zelvo Data", "Open Zelvo Data", "Save Zelvo Style",
//              "Open Zelvo Style"
//       Edit:  "Undo last", "Redo", "Undo all", "clear"
//       Solve: "Solve cube", "Hint", "Show solution", "Random position",
//              "Random position at distance…"
//   - A central QWidget holding a QTabWidget at (0, 0) 509 x 425, tabs on
//     the West side, no scroll buttons, tabs "Zelvo" and "Colors".
//   - Tab "Zelvo":
//       QTableView at (324, 4) 101 x 177 over a 49 x 3 model whose every
//         cell and header is an empty string; no frame, rows 15 px, columns
//         18, 23, 25 px, no vertical header, vertical scroll bar always on;
//       QPushButton "Undo last" (324, 185) 53 x 24, "clear" (380, 185)
//         33 x 21, "Undo all" (327, 208) 49 x 23;
//       QLabel "Randm(type)" (339, 240) 66 x 13;
//       QLineEdit "0" (398, 236) 31 x 21, no frame, at most 1 character;
//       QLabel "Shift Dn" (420, 261) 45 x 16, "Shift Rt" (420, 281) 42 x 16,
//         "Shift Up" (420, 305) 45 x 16, "Shift Lt" (420, 329) 40 x 16,
//         each Tahoma 13 px, filling its background;
//       QLabel "Click on shift\ndirection" (412, 360) 72 x 26;
//       QLabel "Label3" (324, 396) 31 x 13.
//   - Tab "Colors":
//       QLabel "You can change colors of each Zelvo surface. Click on each
//         square to change color" (24, 8) 460 x 13;
//       QPushButton "Reset colors" (112, 48) 75 x 25.
// No custom painting, no picture, no net view, no style sheet. Labels get
// their geometry set once (no adjustSize).
//
//   reference_window
#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>

namespace {

// 49 rows of 3 empty strings, with empty column titles.
class EmptyTable : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 49; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() && role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    QVariant headerData(int, Qt::Orientation, int role) const override {
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
};

QFont tahoma(int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    return font;
}

template <typename W>
W* place(W* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    return widget;
}

void addMenu(QMenuBar* bar, const QString& title, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(title);
    for (const char* item : items) menu->addAction(QString::fromUtf8(item));
}

}  // namespace

// Named and not inlined as the program's, so that profiles of the two line
// up (bench/ui/profile_startup.sh compares functions by name).
[[gnu::noinline]] void setupApplication(QApplication& app);
void setupApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("ZelvoCube"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvo Cube Simulator"));
    QApplication::setApplicationVersion(QStringLiteral("2.5.0.2"));
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    (void)app;
}

// The window's contents, built in one named function for the same reason.
[[gnu::noinline]] void buildWindow(QMainWindow& window);
void buildWindow(QMainWindow& window) {
    window.setWindowTitle(QStringLiteral("Zelvo Cube Simulator"));
    window.setWindowIcon(QIcon(QStringLiteral(":/reference/zelvo.png")));
    QApplication::setWindowIcon(window.windowIcon());
    window.setFont(tahoma(11));

    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Reset cube"));
    QAction* numbers = file->addAction(QStringLiteral("Show Numbers"));
    numbers->setCheckable(true);
    numbers->setChecked(true);
    for (const char* item : {"Save Zelvo Data", "Open Zelvo Data", "Save Zelvo Style", "Open Zelvo Style"})
        file->addAction(QString::fromLatin1(item));
    addMenu(bar, QStringLiteral("Edit"), {"Undo last", "Redo", "Undo all", "clear"});
    addMenu(bar, QStringLiteral("Solve"),
            {"Solve cube", "Hint", "Show solution", "Random position", "Random position at distance\u2026"});

    auto* central = new QWidget;
    window.setCentralWidget(central);
    auto* tabs = place(new QTabWidget(central), 0, 0, 509, 425);
    tabs->setTabPosition(QTabWidget::West);
    tabs->setUsesScrollButtons(false);
    auto* zelvo = new QWidget;
    auto* colors = new QWidget;
    tabs->addTab(zelvo, QStringLiteral("Zelvo"));
    tabs->addTab(colors, QStringLiteral("Colors"));

    auto* table = place(new QTableView(zelvo), 324, 4, 101, 177);
    table->setFrameShape(QFrame::NoFrame);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(15);
    table->setModel(new EmptyTable(table));
    const int widths[] = {18, 23, 25};
    for (int c = 0; c < 3; ++c) table->setColumnWidth(c, widths[c]);

    place(new QPushButton(QStringLiteral("Undo last"), zelvo), 324, 185, 53, 24);
    place(new QPushButton(QStringLiteral("clear"), zelvo), 380, 185, 33, 21);
    place(new QPushButton(QStringLiteral("Undo all"), zelvo), 327, 208, 49, 23);
    place(new QLabel(QStringLiteral("Randm(type)"), zelvo), 339, 240, 66, 13);
    auto* edit = place(new QLineEdit(QStringLiteral("0"), zelvo), 398, 236, 31, 21);
    edit->setFrame(false);
    edit->setMaxLength(1);
    struct Shift {
        const char* text;
        int y, w;
    };
    for (const Shift& s : {Shift{"Shift Dn", 261, 45}, Shift{"Shift Rt", 281, 42}, Shift{"Shift Up", 305, 45},
                           Shift{"Shift Lt", 329, 40}}) {
        auto* label = place(new QLabel(QString::fromLatin1(s.text), zelvo), 420, s.y, s.w, 16);
        label->setFont(tahoma(13));
        label->setAutoFillBackground(true);
    }
    place(new QLabel(QStringLiteral("Click on shift\ndirection"), zelvo), 412, 360, 72, 26);
    place(new QLabel(QStringLiteral("Label3"), zelvo), 324, 396, 31, 13);

    place(new QLabel(QStringLiteral("You can change colors of each Zelvo surface. Click on each square to change color"),
                     colors),
          24, 8, 460, 13);
    place(new QPushButton(QStringLiteral("Reset colors"), colors), 112, 48, 75, 25);

    window.resize(542, 674);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setupApplication(app);
    QMainWindow window;
    buildWindow(window);
    window.show();
    return QApplication::exec();
}
