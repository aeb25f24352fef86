/*
 * Builds the main window control by control at fixed pixel positions and turns clicks, keys and
 * menu choices into calls on one cube model. The model answers through the observer callbacks,
 * which refresh the grid and the move log, so most handlers need no repaint of their own. Colours
 * and the numbers switch have no such callback here, and their handlers refresh the view
 * themselves. Drawing a grid cell also paints the matching sticker on the picture, so a grid
 * repaint is what brings the picture up to date. Commands run inside a guard that turns exceptions
 * into an error prompt, and the controls must exist before the window registers as observer.
 */
#include "ui/UntMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <array>
#include <exception>

#include "files/zelvofiles.h"
#include "model/error.h"
#include "model/solvecommands.h"
#include "ui/cubepicture.h"
#include "ui/logview.h"
#include "ui/netgrid.h"
#include "ui/prompts.h"
#include "ui/widgets.h"

namespace {

// Both sizes include the title bar and borders. QWidget::resize takes the size without them, which
// is why showEvent subtracts the frame.
constexpr int kOuterWidth = 542;
constexpr int kOuterHeight = 674;
const QColor kHoverColor(255, 255, 0);  // 0x00FFFF as 0x00BBGGRR
const QColor kSilver(0xC0, 0xC0, 0xC0);

// The red byte is the lowest one: 0x000080 gives QColor(128, 0, 0). Bits above the lowest 24 are
// ignored.
QColor toQColor(zelvo::ColorValue value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// Inverse of toQColor; the alpha part of the colour is dropped. QColor(0, 128, 0) becomes 128 <<
// 8, that is 0x008000.
zelvo::ColorValue toColorValue(const QColor& color) {
    return static_cast<zelvo::ColorValue>(color.red()) | static_cast<zelvo::ColorValue>(color.green()) << 8 |
           static_cast<zelvo::ColorValue>(color.blue()) << 16;
}

// Goes through Qt's own file name encoding, so names with non-ASCII letters reach the file
// functions in the bytes Qt would use itself.
std::filesystem::path toPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

// The size is in pixels, not points, so the text keeps its proportion to the controls, whose
// places are in pixels too.
QFont tahoma(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Puts a control at its place; a text that the substitute font makes wider
// than the written size still shows whole.
template <typename W>
W* place(W* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The given size is a lower limit: adjustSize fits the label to its text but cannot go below the
// minimum, so that has to be set first. The text and font must be final by now, since later
// changes do not resize the label. A width of 0, as for Label2, leaves the width to the text.
QLabel* placeLabel(QLabel* label, int x, int y, int w, int h) {
    label->setMinimumSize(w, h);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// One face colour's pair of swatches: the clickable one on the Colors tab and the one in the
// legend beside the net.
struct SwatchPlace {
    int tag;
    const char* colorsName;
    QRect colorsRect;
    const char* legendName;
    QRect legendRect;
    QColor startFill;
};

// The entry at position k - 1 belongs to face colour k and must carry tag 999 + k. The loops find
// a swatch by position but a click finds its colour by tag, so reordering entries without their
// tags would make a click change another face's colour. The start fills stay on screen until a
// colour is chosen, a style is opened or the colours are reset, as the constructor does not read
// them from the model.
const std::array<SwatchPlace, 6> kSwatches = {{
    {1000, "shyellow1", {31, 30, 20, 20}, "Shape1", {357, 263, 20, 20}, QColor(255, 255, 0)},
    {1001, "shred1", {14, 50, 18, 20}, "Shape5", {340, 282, 18, 20}, QColor(255, 0, 0)},
    {1002, "shblue1", {31, 50, 20, 20}, "Shape2", {357, 282, 20, 20}, QColor(0, 0, 255)},
    {1003, "shbrown1", {50, 49, 18, 20}, "Shape6", {375, 282, 18, 20}, QColor(128, 0, 0)},
    {1004, "shgreen1", {31, 69, 20, 20}, "Shape3", {357, 301, 20, 20}, QColor(0, 128, 0)},
    {1005, "shgray1", {31, 87, 20, 20}, "Shape4", {357, 320, 20, 20}, kSilver},
}};

constexpr int kFirstTag = 1000;
// Subtracted from a tag to get the face colour index: 1000 gives 1 and 1005 gives 6.
constexpr int kTagToIndex = 999;

}  // namespace

// A null `random` selects the clock-based source; a caller that passes its own decides what the
// scrambler draws from.
TfrmZelvo::TfrmZelvo(Prompts& prompts, std::unique_ptr<zelvo::RandomSource> random, QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts),
      random_(random ? std::move(random) : std::make_unique<zelvo::ClockRandomSource>()),
      netNumbers_(tahoma(11)) {
    setObjectName(QStringLiteral("frmZelvo"));
    setWindowTitle(QStringLiteral("Zelvo Cube Simulator"));
    setWindowIcon(QIcon(QStringLiteral(":/zelvo/zelvo.png")));
    // With CustomizeWindowHint the title bar gets just the parts listed, so there is no maximize
    // button. The controls have fixed places and would not spread over a larger window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(tahoma(11));
    QPalette pal = palette();
    // The window background takes the button colour. The tab pages get the same palette, and
    // setHoverLook goes back to this colour when the mouse leaves a label.
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    PageControl1 = place(new QTabWidget(central), 0, 0, 509, 425);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::West);
    PageControl1->setUsesScrollButtons(false);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    for (QWidget* sheet : {TabSheet1, TabSheet2}) {
        // A child widget paints its own Window colour only with auto fill on; otherwise the tab
        // widget's background would show through.
        sheet->setAutoFillBackground(true);
        sheet->setPalette(pal);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("Zelvo"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Colors"));

    Image1 = new CubePicture(central);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 432, 353, 128);
    connect(Image1, &CubePicture::mouseMoved, this, &TfrmZelvo::Image1MouseMove);

    buildZelvoTab(TabSheet1);
    buildColorsTab(TabSheet2);
    buildMenu();
    // Each call places its second widget right after its first, so the calls form a chain and must
    // stay in this order. They also need all the widgets to exist already, in this window.
    setTabOrder(gdActs, GdZelvo);
    setTabOrder(GdZelvo, btnundo);
    setTabOrder(btnundo, btnclr);
    setTabOrder(btnclr, btnundoall);
    setTabOrder(btnundoall, edtrandom);

    // The outer size, before any frame is known; showEvent corrects it.
    resize(kOuterWidth, kOuterHeight);
    // Comes last because it registers the window as observer: the callbacks use GdZelvo, logModel_
    // and gdActs without checking for null.
    FormCreate();
}

// Detaches the observer before anything is torn down, so the model cannot call back into a window
// whose widgets are going away.
TfrmZelvo::~TfrmZelvo() {
    // FormDestroy: the picture copy goes with the picture widget.
    model_.setObserver(nullptr);
}

void TfrmZelvo::FormCreate() {
    // Registered before the first changes to the model, so that callbacks raised by them reach the
    // widgets.
    model_.setObserver(this);
    model_.resetNet();
    model_.setCurrent({3, 3});
    PageControl1->setCurrentIndex(0);
    Image1->load(QStringLiteral(":/zelvo/cube.bmp"));
    QApplication::setWindowIcon(windowIcon());
}

void TfrmZelvo::buildMenu() {
    File1 = menuBar()->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    // Adds one entry, to File1 unless another menu is given.
    auto add = [this](const char* name, const QString& caption, void (TfrmZelvo::*handler)(), QMenu* menu = nullptr) {
        QAction* action = (menu ? menu : File1)->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // The handler pointer is captured by value because the connection outlives this function.
        // The lambda also drops the checked flag that triggered sends, which the handlers do not
        // take.
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    mnuResetcube = add("mnuResetcube", QStringLiteral("Reset cube"), &TfrmZelvo::mnuResetcubeClick);
    mnuShowNumbers = add("mnuShowNumbers", QStringLiteral("Show Numbers"), &TfrmZelvo::mnuShowNumbersClick);
    mnuShowNumbers->setCheckable(true);
    // setChecked does not emit triggered, so no handler runs here and showNumbers_ must start out
    // in agreement with this tick.
    mnuShowNumbers->setChecked(true);
    mnusavZelvodata = add("mnusavZelvodata", QStringLiteral("Save Zelvo Data"), &TfrmZelvo::mnusavZelvodataClick);
    mnuOpenZelvodata = add("mnuOpenZelvodata", QStringLiteral("Open Zelvo Data"), &TfrmZelvo::mnuOpenZelvodataClick);
    mnuSaveZelvoStyle = add("mnuSaveZelvoStyle", QStringLiteral("Save Zelvo Style"), &TfrmZelvo::mnuSaveZelvoStyleClick);
    mnuOpenZelvoStyle = add("mnuOpenZelvoStyle", QStringLiteral("Open Zelvo Style"), &TfrmZelvo::mnuOpenZelvoStyleClick);

    Solve1 = menuBar()->addMenu(QStringLiteral("Solve"));
    Solve1->setObjectName(QStringLiteral("Solve1"));
    mnuSolveCube = add("mnuSolveCube", QStringLiteral("Solve cube"), &TfrmZelvo::mnuSolveCubeClick, Solve1);
    mnuHint = add("mnuHint", QStringLiteral("Hint"), &TfrmZelvo::mnuHintClick, Solve1);
    mnuShowSolution = add("mnuShowSolution", QStringLiteral("Show solution"), &TfrmZelvo::mnuShowSolutionClick, Solve1);
}

void TfrmZelvo::buildZelvoTab(QWidget* page) {
    GdZelvo = place(new NetGrid(page), 2, 0, 315, 413);
    GdZelvo->setObjectName(QStringLiteral("GdZelvo"));
    GdZelvo->setDrawCell([this](QPainter& p, int col, int row, const QRect& rect, bool selected) {
        GdZelvoDrawCell(p, col, row, rect, selected);
    });
    // The choice goes to the model first. currentCellChanged then copies the model's current cell
    // back to the grid, which keeps the two in step.
    connect(GdZelvo, &NetGrid::cellChosen, this, [this](zelvo::GridCell cell) {
        guarded([&] { model_.setCurrent(cell); });
    });
    connect(GdZelvo, &NetGrid::mousePressed, this, &TfrmZelvo::GdZelvoMouseDown);

    gdActs = place(new LogView(page), 324, 4, 101, 177);
    gdActs->setObjectName(QStringLiteral("gdActs"));
    // logChanged calls refresh on this object, so it has to be in place before FormCreate.
    logModel_ = new LogModel(model_, gdActs);
    gdActs->setModel(logModel_);
    gdActs->setDrawCell([this](QPainter& p, int col, int row, const QRect& rect, bool selected) {
        gdActsDrawCell(p, col, row, rect, selected);
    });

    btnundo = place(new QPushButton(QStringLiteral("Undo last"), page), 324, 185, 53, 24);
    btnundo->setObjectName(QStringLiteral("btnundo"));
    connect(btnundo, &QPushButton::clicked, this, &TfrmZelvo::btnundoClick);
    btnclr = place(new QPushButton(QStringLiteral("clear"), page), 380, 185, 33, 21);
    btnclr->setObjectName(QStringLiteral("btnclr"));
    connect(btnclr, &QPushButton::clicked, this, &TfrmZelvo::btnclrClick);
    btnundoall = place(new QPushButton(QStringLiteral("Undo all"), page), 327, 208, 49, 23);
    btnundoall->setObjectName(QStringLiteral("btnundoall"));
    connect(btnundoall, &QPushButton::clicked, this, &TfrmZelvo::btnundoallClick);

    Label1 = placeLabel(new QLabel(QStringLiteral("Randm(type)"), page), 339, 240, 63, 13);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtrandom = place(new QLineEdit(QStringLiteral("0"), page), 398, 236, 31, 21);
    edtrandom->setObjectName(QStringLiteral("edtrandom"));
    edtrandom->setFrame(false);
    edtrandom->setMaxLength(1);
    // Without this the context menu would offer paste, which does not pass through the key filter.
    edtrandom->setContextMenuPolicy(Qt::NoContextMenu);
    edtrandom->installEventFilter(this);
    // Connected after the edit has received its initial "0", so opening the window does not start
    // a scramble.
    connect(edtrandom, &QLineEdit::textChanged, this, &TfrmZelvo::edtrandomChange);

    auto shiftLabel = [&](const char* name, const QString& text, int y, int w, void (TfrmZelvo::*handler)()) {
        auto* label = new ShiftLabel(text, page);
        label->setObjectName(QString::fromLatin1(name));
        // Must precede placeLabel, which measures the text in the label's current font.
        label->setFont(tahoma(13));
        placeLabel(label, 420, y, w, 16);
        connect(label, &ShiftLabel::clicked, this, [this, handler] { (this->*handler)(); });
        // Qt reports the second of two quick presses as a double click. With both signals on the
        // same handler, fast clicking still makes one move per click.
        connect(label, &ShiftLabel::doubleClicked, this, [this, handler] { (this->*handler)(); });
        connect(label, &ShiftLabel::mouseEntered, this, [this, label] { lbshleftMouseEnter(label); });
        connect(label, &ShiftLabel::mouseLeft, this, [this, label] { lbshleftMouseLeave(label); });
        return label;
    };
    lbshdn = shiftLabel("lbshdn", QStringLiteral("Shift Dn"), 261, 45, &TfrmZelvo::lbshdnClick);
    lbshrt = shiftLabel("lbshrt", QStringLiteral("Shift Rt"), 281, 42, &TfrmZelvo::lbshrtClick);
    lbshup = shiftLabel("lbshup", QStringLiteral("Shift Up"), 305, 45, &TfrmZelvo::lbshupClick);
    lbshleft = shiftLabel("lbshleft", QStringLiteral("Shift Lt"), 329, 40, &TfrmZelvo::lbshleftClick);

    // Keyboard moves, for whichever control of this tab has the focus. The
    // scrambler edit keeps its keys (it takes them before shortcuts).
    auto shortcut = [&](const QKeySequence& keys, QWidget* shownOn, void (TfrmZelvo::*handler)()) {
        // The shortcut belongs to the page, so it does not fire while the focus is on the Colors
        // tab.
        auto* sc = new QShortcut(keys, page, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(sc, &QShortcut::activated, this, [this, handler] { (this->*handler)(); });
        // The text is read as a property because `shownOn` may be a label or a button. The tip
        // shows the keys as the platform writes them, for example "Shift Lt (Ctrl+Left)".
        shownOn->setToolTip(shownOn->property("text").toString() + QStringLiteral(" (") +
                            keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), lbshleft, &TfrmZelvo::lbshleftClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), lbshrt, &TfrmZelvo::lbshrtClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), lbshup, &TfrmZelvo::lbshupClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), lbshdn, &TfrmZelvo::lbshdnClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), btnundo, &TfrmZelvo::btnundoClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), btnundoall, &TfrmZelvo::btnundoallClick);

    Label4 = placeLabel(new QLabel(QStringLiteral("Click on shift\ndirection"), page), 412, 360, 60, 26);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label3 = placeLabel(new QLabel(QStringLiteral("Label3"), page), 324, 396, 31, 13);
    Label3->setObjectName(QStringLiteral("Label3"));

    for (int k = 1; k <= 6; ++k) {
        const SwatchPlace& s = kSwatches[static_cast<std::size_t>(k - 1)];
        // Legend swatches get tag 0 and no click handler; they just display the colour.
        legend_[k] = new Swatch(0, s.startFill, page);
        legend_[k]->setObjectName(QString::fromLatin1(s.legendName));
        legend_[k]->setGeometry(s.legendRect);
    }
}

void TfrmZelvo::buildColorsTab(QWidget* page) {
    Label2 = placeLabel(
        new QLabel(QStringLiteral("You can change colors of each Zelvo surface. Click on each square to change color"),
                   page),
        24, 8, 0, 13);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (int k = 1; k <= 6; ++k) {
        const SwatchPlace& s = kSwatches[static_cast<std::size_t>(k - 1)];
        // The tag is what shyellow1MouseDown later uses to find the face colour.
        colorSwatch_[k] = new Swatch(s.tag, s.startFill, page);
        colorSwatch_[k]->setObjectName(QString::fromLatin1(s.colorsName));
        colorSwatch_[k]->setGeometry(s.colorsRect);
        connect(colorSwatch_[k], &Swatch::pressed, this, &TfrmZelvo::shyellow1MouseDown);
    }
    btnresetcolors = place(new QPushButton(QStringLiteral("Reset colors"), page), 112, 48, 75, 25);
    btnresetcolors->setObjectName(QStringLiteral("btnresetcolors"));
    connect(btnresetcolors, &QPushButton::clicked, this, &TfrmZelvo::btnresetcolorsClick);
}

void TfrmZelvo::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs once. Showing the window again, say after it was hidden, keeps the place and size it
    // has by then.
    if (placed_) return;
    placed_ = true;
    // Outer size 542 x 674 with whatever frame the window manager gives,
    // centred on the screen.
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    // With a frame adding 2 pixels across and 30 down, this asks for 540 x 644 inside.
    resize(kOuterWidth - frameExtra.width(), kOuterHeight - frameExtra.height());
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // For a top-level window, move places the frame's corner, so half the outer size is the
        // right offset. On an available area of 1920 x 1080 at the origin the centre is (959,
        // 539), and the window goes to (688, 202).
        move(area.center() - QPoint(kOuterWidth / 2, kOuterHeight / 2));
    }
}

// --- Guards and messages -------------------------------------------------------

void TfrmZelvo::guarded(const std::function<void()>& handler) {
    // Qt does not support exceptions travelling out of a slot into its event loop, so they have to
    // end here. A handler that throws is abandoned midway; what it had already changed stays
    // changed.
    try {
        handler();
    } catch (const std::exception& e) {
        prompts_.error(this, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        prompts_.error(this, QStringLiteral("Unknown error"));
    }
}

void TfrmZelvo::showMessage(const zelvo::Message& message) {
    // An empty message means there is nothing to tell the user, so callers can pass on a command's
    // result unchecked.
    if (message) prompts_.message(this, QString::fromStdString(*message));
}

// --- Model observer ------------------------------------------------------------

void TfrmZelvo::netRepaintRequested() { GdZelvo->update(); }

// Reads the cell back from the model, so the grid shows the model's choice whether it came from a
// click or from a command.
void TfrmZelvo::currentCellChanged() { GdZelvo->setCurrent(model_.current()); }

void TfrmZelvo::logChanged() { logModel_->refresh(); }

void TfrmZelvo::logScrolledToTop() { gdActs->scrollToTop(); }

// --- Painting -------------------------------------------------------------------

void TfrmZelvo::GdZelvoDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected) {
    // The grid passes column then row, while the model takes row then column.
    const zelvo::CellCode code = model_.cell(row, col);
    const zelvo::ColorValue colorValue = model_.faceColors()[static_cast<std::size_t>(zelvo::colorIndexOf(code))];
    const QColor color = toQColor(colorValue);
    const int n = zelvo::stickerNumberOf(code);
    painter.fillRect(rect, color);
    if (showNumbers_ && n != 0) {
        // The text's background is the cell colour, already filled.
        painter.setPen(Qt::black);
        netNumbers_.draw(painter, rect.topLeft() + QPoint(10, 10), n);
    }
    // A 2 pixel pen reaches 1 pixel to each side of its line. Moving the rectangle in by 1 keeps
    // the whole border inside the cell, so no trace is left on the neighbours.
    if (selected) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    }
    // Picture stickers are painted here, as a side effect of drawing the grid. A change to colours
    // or numbers therefore has to call GdZelvo->update() to show on the picture.
    Image1->paintSticker(col, row, colorValue, n, showNumbers_);
}

void TfrmZelvo::GdZelvoMouseDown() { GdZelvo->update(); }

void TfrmZelvo::gdActsDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected) {
    // Leaves unselected cells alone; the selected one is drawn as black text on white.
    if (!selected) return;
    painter.fillRect(rect, Qt::white);
    painter.setClipRect(rect);
    painter.setPen(Qt::black);
    painter.setFont(gdActs->font());
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(model_.logCell(row, col)));
}

// --- Cube commands ---------------------------------------------------------------

void TfrmZelvo::shiftCommand(zelvo::MoveDirection direction) {
    // Shared by the labels and the keyboard shortcuts. The moved stickers and the new log line
    // reach the screen through the observer; just the returned message is handled here.
    guarded([&] { showMessage(model_.shift(direction)); });
}

void TfrmZelvo::lbshleftClick() { shiftCommand(zelvo::MoveDirection::Left); }
void TfrmZelvo::lbshrtClick() { shiftCommand(zelvo::MoveDirection::Right); }
void TfrmZelvo::lbshupClick() { shiftCommand(zelvo::MoveDirection::Up); }
void TfrmZelvo::lbshdnClick() { shiftCommand(zelvo::MoveDirection::Down); }

void TfrmZelvo::lbshleftMouseEnter(ShiftLabel* label) { setHoverLook(label, true); }

void TfrmZelvo::lbshleftMouseLeave(ShiftLabel* label) { setHoverLook(label, false); }

// Sets the look from `hovered` rather than toggling it, so a repeated enter or leave does no harm.
void TfrmZelvo::setHoverLook(ShiftLabel* label, bool hovered) {
    QFont font = label->font();
    font.setBold(hovered);
    label->setFont(font);
    label->adjustSize();  // the bold text keeps its whole width
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, hovered ? kHoverColor : palette().color(QPalette::Button));
    label->setPalette(pal);
}

void TfrmZelvo::mnuResetcubeClick() {
    guarded([&] { model_.resetCube(); });
}

// --- Move log ---------------------------------------------------------------------

void TfrmZelvo::btnundoClick() {
    guarded([&] { model_.undoLast(); });
}

void TfrmZelvo::btnundoallClick() {
    guarded([&] { model_.undoAll(); });
}

void TfrmZelvo::btnclrClick() {
    guarded([&] { model_.clearMoveLog(); });
}

// --- Scrambler ----------------------------------------------------------------------

bool TfrmZelvo::edtrandomKeyPress(QKeyEvent* event) {
    // Cut, copy, paste and undo arrive as control characters, which the
    // filter swallows like every other character but digits and backspace.
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo))
        return true;
    // False hands the key on to the edit, true swallows it. Backspace is let through before the
    // text check because it carries a control character as its text.
    if (event->key() == Qt::Key_Backspace) return false;
    const QString text = event->text();
    if (text.isEmpty()) return false;  // navigation and other keys without a character
    return !zelvo::Zelvo::scramblerKeyPasses(text.front().unicode());
}

void TfrmZelvo::edtrandomChange(const QString& text) {
    // Runs on each change of the text, so erasing the digit also calls the scrambler, with an
    // empty string.
    guarded([&] { model_.scrambleFromText(text.toStdString(), *random_); });
}

bool TfrmZelvo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtrandom) {
        if (event->type() == QEvent::KeyPress && edtrandomKeyPress(static_cast<QKeyEvent*>(event))) return true;
        // Keep window shortcuts from taking the edit's keys.
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting this event makes Qt deliver the keys as an ordinary key press instead of
            // firing a shortcut. Ctrl+Z in the edit is then swallowed by edtrandomKeyPress rather
            // than undoing a cube move.
            event->accept();
            return false;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Picture ------------------------------------------------------------------------

void TfrmZelvo::mnuShowNumbersClick() {
    guarded([&] {
        // Qt flips the tick before it emits triggered, so this is already the new state.
        showNumbers_ = mnuShowNumbers->isChecked();
        // update merely queues a paint, so the stickers are drawn on the picture after it has been
        // restored.
        Image1->restore();
        GdZelvo->update();
    });
}

void TfrmZelvo::Image1MouseMove(int x, int y) {
    Label3->setText(QStringLiteral("x=%1  y=%2").arg(x).arg(y));
    // The text grows with the number of digits; without a new size, longer coordinates would be
    // cut off.
    Label3->adjustSize();
}

// --- Files ---------------------------------------------------------------------------

void TfrmZelvo::mnusavZelvodataClick() {
    guarded([&] {
        const auto fileName = prompts_.saveFileName(this);
        // No file name means the dialog was cancelled. The return leaves the lambda, and nothing
        // is saved or reported; the other file commands do the same.
        if (!fileName) return;
        showMessage(zelvo::saveMoveData(model_, toPath(*fileName)));
    });
}

void TfrmZelvo::mnuOpenZelvodataClick() {
    guarded([&] {
        const auto fileName = prompts_.openFileName(this);
        if (!fileName) return;
        // No repaint is requested here: changes to the net and the log arrive through the
        // observer.
        showMessage(zelvo::openMoveData(model_, toPath(*fileName)));
    });
}

void TfrmZelvo::mnuSaveZelvoStyleClick() {
    guarded([&] {
        const auto fileName = prompts_.saveFileName(this);
        if (!fileName) return;
        showMessage(zelvo::saveStyle(model_, toPath(*fileName)));
    });
}

void TfrmZelvo::mnuOpenZelvoStyleClick() {
    guarded([&] {
        const auto fileName = prompts_.openFileName(this);
        if (!fileName) return;
        const zelvo::Message message = zelvo::openStyle(model_, toPath(*fileName));
        // A message ends the command before the refresh below, leaving swatches and picture as
        // they were.
        if (message) {
            showMessage(message);
            return;
        }
        // The observer has no callback for colours, so swatches, picture and grid are refreshed by
        // hand.
        setSwatchesFromColors();
        Image1->restore();
        GdZelvo->update();
    });
}

// --- Solver -------------------------------------------------------------------------------

void TfrmZelvo::mnuSolveCubeClick() {
    // The solver commands work on the model directly, and a net they change is redrawn through the
    // observer. What is left to show is their message, if there is one.
    guarded([&] { showMessage(zelvo::solveCube(model_)); });
}

void TfrmZelvo::mnuHintClick() {
    guarded([&] { showMessage(zelvo::hintMove(model_)); });
}

void TfrmZelvo::mnuShowSolutionClick() {
    guarded([&] { showMessage(zelvo::describeSolution(model_)); });
}

// --- Colours ----------------------------------------------------------------------------

void TfrmZelvo::setSwatchesFromColors() {
    // Face colours with a swatch are numbered from 1, so entry 0 is skipped.
    for (int k = 1; k <= 6; ++k) {
        const QColor color = toQColor(model_.faceColors()[static_cast<std::size_t>(k)]);
        legend_[k]->setFill(color);
        colorSwatch_[k]->setFill(color);
    }
}

void TfrmZelvo::shyellow1MouseDown(Swatch* swatch) {
    guarded([&] {
        // The dialog opens with the colour last chosen for any swatch, not with the colour of the
        // one clicked. Cancelling changes nothing.
        const auto chosen = prompts_.chooseColor(this, lastChosenColor_);
        if (!chosen) return;
        lastChosenColor_ = *chosen;
        swatch->setFill(*chosen);
        const int index = swatch->tag() - kTagToIndex;
        // Tag 1003 gives index 4. The two tests together keep the index within 1 to 6, the entries
        // of legend_ that are filled; a tag of 0 would give -999 and is rejected.
        if (swatch->tag() >= kFirstTag && index <= 6) {
            model_.setFaceColor(index, toColorValue(*chosen));
            legend_[index]->setFill(*chosen);
        }
        GdZelvo->update();
    });
}

void TfrmZelvo::btnresetcolorsClick() {
    guarded([&] {
        model_.resetFaceColors();
        // Has to follow the reset, since it copies the model's colours into the swatches. The
        // colour remembered for the dialog is not reset.
        setSwatchesFromColors();
        GdZelvo->update();
    });
}
