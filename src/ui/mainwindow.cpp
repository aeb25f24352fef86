// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <QTimer>
#include <exception>

#include "session/solvecommands.h"
#include "solver/sampler.h"
#include "ui/announcer.h"
#include "ui/coachpanel.h"
#include "ui/practice.h"
#include "ui/colors.h"
#include "ui/commandsummary.h"
#include "ui/cubepicture.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/helpwindows.h"
#include "ui/translations.h"
#include "ui/logview.h"
#include "ui/netview.h"
#include "ui/openfile.h"
#include "ui/prompts.h"
#include "ui/settings.h"
#include "ui/widgets.h"

namespace zelvo::ui {

namespace {

// File names from the prompts and from drops arrive as QString; each session call here that takes
// a path gets it through this conversion.
std::filesystem::path toPath(const QString& fileName) { return nativePath(fileName); }

// Gives back its argument with its own type, so that a new object can be created, named and stored
// in a typed member in one expression. Being a template, it also serves for menus and actions,
// which are not widgets.
template <typename W>
W* named(W* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// The rectangle counts from the top-left corner of the widget's parent, so the same numbers mean
// different places on the client and on a tab page.
template <typename W>
W* placed(W* widget, const char* objectName, const QRect& rect) {
    widget->setGeometry(rect);
    return named(widget, objectName);
}

// A label at its place; a text that the substitute font makes wider than
// the written size still shows whole.
QLabel* placedLabel(QLabel* label, const char* objectName, const QRect& rect) {
    // The minimum goes in first because setGeometry will not make a widget smaller than it. The
    // label thus gets the written size or the size of its text, whichever is larger in each
    // direction, and a later adjustSize cannot shrink it below the written size either.
    label->setMinimumSize(rect.size());
    label->setGeometry(QRect(rect.topLeft(), plainLabelSize(*label)));
    return named(label, objectName);
}

}  // namespace

// Without a random source the window makes a ClockRandomSource of its own, so random_ is not null
// when scramble and the random position commands dereference it.
MainWindow::MainWindow(Prompts& prompts, std::unique_ptr<RandomSource> random, QWidget* parent)
    : QMainWindow(parent),
      prompts_(prompts),
      random_(random ? std::move(random) : std::make_unique<ClockRandomSource>()) {
    setObjectName(QStringLiteral("frmZelvo"));
    setWindowTitle(tr("Zelvo Cube Simulator"));
    setWindowIcon(QIcon(QStringLiteral(":/zelvo/zelvo.png")));
    // CustomizeWindowHint turns off the default title bar hints, so what is listed here is all the
    // window asks for; a maximise button is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Set before any control exists. The labels are measured as they are created, in the font they
    // inherit from the window, so setting it later would leave them with sizes for another font.
    setFont(tahoma(11));
    // The window has the colour of a button face. Most themes give both the
    // same colour: then the palette stays inherited, which spares every
    // control created below a palette of its own to resolve.
    if (palette().color(QPalette::Window) != palette().color(QPalette::Button)) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        setPalette(pal);
    }

    // The order matters. createMenus sets up coach_ and adds to summary_, both made by
    // createPages, and createWindowKeys reads the texts of shiftLabels_ and connects to tabs_.
    createPages();
    createMenus();
    createWindowKeys();
    // The outer size, before any frame is known; showEvent corrects it.
    resize(geometry::kOuterSize);

    // The start cell is chosen after the pages are built, when the views that follow the session
    // through notices_ are already there.
    session_.setCurrent(kStartCell);
    // The first page became current when it was added, so this changes nothing that pageChanged
    // would have to hear of; the shift actions start enabled, which is right for page 0.
    tabs_->setCurrentIndex(0);
    // The drawing is loaded before the stickers are announced below, because they are painted onto
    // it through the connection to paintSticker made in createZelvoPage.
    picture_->load();
    // Filled now, the picture is drawn once, whole, in the first frame; the
    // net's first paint then finds every sticker as it would fill it.
    netView_->announceStickers();
    // Windows without an icon of their own, such as dialogs, take the application's.
    QApplication::setWindowIcon(windowIcon());
    setAcceptDrops(true);
}

// The views follow the session through notices_, which goes before the
// session; Qt drops their connections whichever goes first.
MainWindow::~MainWindow() {
    // The application outlives the window: its focus changes must not reach
    // a window that is being destroyed (by then only its QWidget part is left).
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Builds from the outside in: scroll area, client, tab widget, pages, then the controls on the
// pages. The summary and the picture must exist before createZelvoPage, which connects the net to
// the picture.
void MainWindow::createPages() {
    // The controls stand at their written places on the client, which
    // scrolls where the screen is too small for the window and otherwise
    // fills the window below the menu bar as if nothing were around it.
    clientScroll_ = named(new QScrollArea(this), "clientScroll");
    clientScroll_->setFrameShape(QFrame::NoFrame);
    // Without this the scroll area itself would be a stop in the tab order, ahead of the controls
    // in it.
    clientScroll_->setFocusPolicy(Qt::NoFocus);
    // A resizable client grows with the viewport but stops shrinking at its minimum size, which
    // fitOuterSize sets; below that the scroll bars appear.
    clientScroll_->setWidgetResizable(true);
    auto* central = named(new QWidget, "client");
    clientScroll_->setWidget(central);
    setCentralWidget(clientScroll_);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { scrollToFocus(now); });
    announcer_ = named(new Announcer(central), "announcer");
    summary_ = new CommandSummary(session_, this);

    tabs_ = placed(new QTabWidget(central), "PageControl1", geometry::kTabs);
    tabs_->setTabPosition(QTabWidget::West);
    tabs_->setUsesScrollButtons(false);
    auto* zelvoPage = named(new QWidget, "TabSheet1");
    auto* colorsPage = named(new QWidget, "TabSheet2");
    for (QWidget* page : {zelvoPage, colorsPage}) {
        // The page fills itself with its Window colour, so the style's own tab background does not
        // show through. The palette is set just where it differs, for the same saving as in the
        // constructor.
        page->setAutoFillBackground(true);
        if (page->palette() != palette()) page->setPalette(palette());
    }
    tabs_->addTab(zelvoPage, tr("Zelvo"));
    tabs_->addTab(colorsPage, tr("Colors"));

    picture_ = placed(new CubePicture(central), "Image1", geometry::kPicture);
    picture_->setAccessibleName(tr("Cube picture"));
    connect(picture_, &CubePicture::mouseMoved, this, &MainWindow::showPointer);
    connect(&notices_, &SessionNotices::colorsChanged, picture_, &CubePicture::followColors);
    coach_ = placed(new CoachPanel(notices_, central), "CoachPanel", geometry::kCoachPanel);
    // The coach's sentence follows the command's own while the coach shows.
    summary_->addContributor([this](const CommandChanges&) {
        // Taken before the coach's visibility is asked, so the part is also fetched for a command
        // run while the coach is hidden, and then dropped. isHidden tells of an explicit hide; a
        // coach inside a window not yet shown does not count as hidden, as it would with
        // isVisible.
        const QString part = coach_->takeSpokenChange();
        return coach_->isHidden() ? QString() : part;
    });

    // The pages are filled after addTab has put them into the window. Until then they have no
    // parent, and a label measured on them would not have the window's font.
    createZelvoPage(zelvoPage);
    createColorsPage(colorsPage);
}

void MainWindow::createZelvoPage(QWidget* page) {
    netView_ = placed(new NetView(notices_, page), "GdZelvo", geometry::kNetView);
    connect(netView_, &NetView::cellChosen, this, &MainWindow::chooseCell);
    // The picture follows the net as the net is painted, and starts from
    // the unpainted drawing when the numbers change.
    connect(netView_, &NetView::stickerPainted, picture_, &CubePicture::paintSticker);
    connect(netView_, &NetView::showNumbersChanged, picture_, &CubePicture::restore);

    logView_ = placed(new LogView(page), "gdActs", geometry::kLogView);
    logView_->setAccessibleName(tr("Move log"));
    logModel_ = new LogModel(notices_, logView_);
    // Calls LogView's own setModel, which sets the column widths and connects the scroll to the
    // top when the log restarts. The view is the model's parent and deletes it.
    logView_->setModel(logModel_);

    undoButton_ = placed(new QPushButton(tr("Undo last"), page), "btnundo", geometry::kUndoButton);
    connect(undoButton_, &QPushButton::clicked, this, &MainWindow::undoLast);
    auto* clearButton = placed(new QPushButton(tr("clear"), page), "btnclr", geometry::kClearButton);
    connect(clearButton, &QPushButton::clicked, this, &MainWindow::clearLog);
    undoAllButton_ = placed(new QPushButton(tr("Undo all"), page), "btnundoall", geometry::kUndoAllButton);
    connect(undoAllButton_, &QPushButton::clicked, this, &MainWindow::undoAll);

    QLabel* scramblerLabel =
        placedLabel(new QLabel(tr("Randm(type)"), page), "Label1", geometry::kScramblerLabel);
    scramblerEdit_ = placed(new ScramblerEdit(QStringLiteral("0"), page), "edtrandom", geometry::kScramblerEdit);
    // The buddy link lets assistive technology name the edit by its label.
    scramblerLabel->setBuddy(scramblerEdit_);
    // Connected after the edit was given its first text, so that 0 does not run scramble. From
    // then on every change of the text does, without waiting for Return: a text that goes from
    // empty to 1 and then to 12 scrambles twice, for 1 and for 12.
    connect(scramblerEdit_, &QLineEdit::textChanged, this, &MainWindow::scramble);

    // One row for each shift label. The text is marked for translation in the table and translated
    // where the label is made, as a constant table cannot call tr usefully for the marking alone.
    struct ShiftCommand {
        const char* name;
        const char* text;
        QRect rect;
        void (MainWindow::*slot)();
    };
    // The position in this table becomes the index in shiftLabels_, and createWindowKeys pairs its
    // keys by the same index. A change of order here must be made there too, or a label would show
    // another direction's key.
    const std::array<ShiftCommand, 4> shifts{{
        {"lbshdn", QT_TR_NOOP("Shift Dn"), geometry::kShiftDown, &MainWindow::shiftDown},
        {"lbshrt", QT_TR_NOOP("Shift Rt"), geometry::kShiftRight, &MainWindow::shiftRight},
        {"lbshup", QT_TR_NOOP("Shift Up"), geometry::kShiftUp, &MainWindow::shiftUp},
        {"lbshleft", QT_TR_NOOP("Shift Lt"), geometry::kShiftLeft, &MainWindow::shiftLeft},
    }};
    for (std::size_t i = 0; i < shifts.size(); ++i) {
        const ShiftCommand& s = shifts[i];
        auto* label = new ShiftLabel(tr(s.text), page);
        // As in placedLabel, the minimum keeps the written size where the text needs less.
        label->setMinimumSize(s.rect.size());
        label->setGeometry(QRect(s.rect.topLeft(), label->sizeHint()));
        named(label, s.name);
        connect(label, &ShiftLabel::clicked, this, s.slot);
        shiftLabels_[i] = label;
    }

    placedLabel(new QLabel(tr("Click on shift\ndirection"), page), "Label4", geometry::kShiftHint);
    pointerLabel_ = placedLabel(new QLabel(tr("Label3"), page), "Label3", geometry::kPointerLabel);

    // Faces count from 1 and the array from 0, so face 6 reads entry 5. These swatches follow the
    // face colours but, unlike those on the Colors page, are not connected to the colour dialog.
    for (int face = 1; face <= 6; ++face) {
        const geometry::FaceSwatch& s = geometry::kFaceSwatches[static_cast<std::size_t>(face - 1)];
        auto* swatch = placed(new Swatch(face, swatchStartFill(face), page), s.legendName, s.legendRect);
        swatch->setAccessibleName(tr("Legend, face %1").arg(face));
        swatch->follow(notices_);
    }

    // Each call puts its second widget directly after its first, so the pairs have to run as a
    // chain, each starting where the last one ended. The log comes first although the net was
    // created before it.
    setTabOrder(logView_, netView_);
    setTabOrder(netView_, undoButton_);
    setTabOrder(undoButton_, clearButton);
    setTabOrder(clearButton, undoAllButton_);
    setTabOrder(undoAllButton_, scramblerEdit_);
    // The shift commands follow the written controls, top to bottom.
    QWidget* previous = scramblerEdit_;
    for (ShiftLabel* label : shiftLabels_) {
        setTabOrder(previous, label);
        previous = label;
    }
}

void MainWindow::createColorsPage(QWidget* page) {
    placedLabel(new QLabel(tr("You can change colors of each Zelvo surface. Click on each square to change color"),
                           page),
                "Label2", geometry::kColoursHint);
    // Kept until the reset button exists, because the tab order below starts from that button and
    // the swatches are created before it.
    std::array<Swatch*, 6> swatches{};
    for (int face = 1; face <= 6; ++face) {
        const geometry::FaceSwatch& s = geometry::kFaceSwatches[static_cast<std::size_t>(face - 1)];
        auto* swatch = placed(new Swatch(face, swatchStartFill(face), page), s.coloursName, s.coloursRect);
        swatch->setTag(s.tag);
        swatch->setPressable(true);
        swatch->setAccessibleName(tr("Face %1 colour").arg(face));
        swatch->setAccessibleDescription(tr("Opens the colour dialog"));
        swatch->follow(notices_);
        // The signal carries the face number, so one slot serves all six swatches.
        connect(swatch, &Swatch::pressed, this, &MainWindow::chooseFaceColor);
        swatches[static_cast<std::size_t>(face - 1)] = swatch;
    }
    auto* reset = placed(new QPushButton(tr("Reset colors"), page), "btnresetcolors",
                         geometry::kResetColoursButton);
    connect(reset, &QPushButton::clicked, this, &MainWindow::resetColors);
    // The swatches follow the written button in the tab order.
    QWidget* previous = reset;
    for (Swatch* swatch : swatches) {
        setTabOrder(previous, swatch);
        previous = swatch;
    }
}

void MainWindow::createMenus() {
    // The keys are set explicitly: Qt's standard key lists differ between
    // platforms (Redo, Quit), and ours are the same everywhere.
    auto add = [this](QMenu* menu, const char* name, const QString& text, void (MainWindow::*slot)(),
                      const QList<QKeySequence>& keys = {}) {
        // The object name is what finds the action later, for instance through findChild; it does
        // not depend on the language, as the text does.
        QAction* action = named(menu->addAction(text), name);
        action->setShortcuts(keys);
        // triggered is sent when the user picks the item or its key, not by setChecked. The
        // setChecked calls below therefore run no slot and write no settings. Qt flips a checkable
        // action before it sends triggered, so the toggle slots read the new state from isChecked.
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = named(menuBar()->addMenu(tr("&File")), "File1");
    add(file, "mnuResetcube", tr("&Reset cube"), &MainWindow::resetCube);
    showNumbersAction_ = add(file, "mnuShowNumbers", tr("Show &Numbers"), &MainWindow::toggleNumbers);
    showNumbersAction_->setCheckable(true);
    // Sets just the tick; nothing is passed to the net here. The net has to start with its numbers
    // shown for the two to agree.
    showNumbersAction_->setChecked(true);
    add(file, "mnusavZelvodata", tr("&Save Zelvo Data"), &MainWindow::saveMoveData,
        {QKeySequence(Qt::CTRL | Qt::Key_S)});
    add(file, "mnuOpenZelvodata", tr("&Open Zelvo Data"), &MainWindow::openMoveData,
        {QKeySequence(Qt::CTRL | Qt::Key_O)});
    add(file, "mnuSaveZelvoStyle", tr("Save Zelvo St&yle"), &MainWindow::saveStyle);
    add(file, "mnuOpenZelvoStyle", tr("Open Zelvo Sty&le"), &MainWindow::openStyle);

    QMenu* edit = named(menuBar()->addMenu(tr("&Edit")), "Edit1");
    add(edit, "mnuUndo", tr("&Undo last"), &MainWindow::undoLast, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // The menu shows the first key of the list; the second works as well.
    add(edit, "mnuRedo", tr("&Redo"), &MainWindow::redo,
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    add(edit, "mnuUndoAll", tr("Undo &all"), &MainWindow::undoAll);
    add(edit, "mnuClear", tr("&clear"), &MainWindow::clearLog);

    QMenu* solve = named(menuBar()->addMenu(tr("&Solve")), "Solve1");
    add(solve, "mnuSolveCube", tr("Solve &cube"), &MainWindow::solveCube);
    add(solve, "mnuHint", tr("&Hint"), &MainWindow::showHint);
    add(solve, "mnuShowSolution", tr("Show s&olution"), &MainWindow::showSolution);
    add(solve, "mnuRandomPosition", tr("&Random position"), &MainWindow::randomPosition);
    add(solve, "mnuRandomDistance", tr("Random position at &distance\u2026"),
        &MainWindow::randomPositionAtDistance);
    solve->addSeparator();
    // Read once and handed to the menu ticks, the coach and, further down, practice_. All of them
    // must be told here, since setting the ticks does not run toggleCoach or toggleHelpfulMoves.
    const CoachChoices choices = rememberedCoachChoices();
    coachAction_ = add(solve, "mnuCoach", tr("Co&ach"), &MainWindow::toggleCoach);
    coachAction_->setCheckable(true);
    coachAction_->setChecked(choices.shown);
    coach_->setVisible(choices.shown);
    helpfulMovesAction_ = add(solve, "mnuHelpfulMoves", tr("Show hel&pful moves"), &MainWindow::toggleHelpfulMoves);
    helpfulMovesAction_->setCheckable(true);
    helpfulMovesAction_->setChecked(choices.helpfulMoves);
    coach_->setShowHelpfulMoves(choices.helpfulMoves);

    // Every shortest solution, statistics, and the game's timer in the coach.
    solve->addSeparator();
    // Made after coach_, to which it adds its timer line, and before any command can run: the
    // solver commands and the coach toggles use practice_ without a null check.
    practice_ = new Practice(this, notices_, prompts_);
    practice_->addMenuItems(solve);
    practice_->addTimerLine(coach_);
    practice_->coachChoices(choices.shown, choices.helpfulMoves);
    coach_->setSolvedSuffix([this] { return practice_->solvedTimeText(); });
    // The timer's start and stop follow the coach's sentence, heard while
    // the coach (and so the timer) shows; its ticks are never announced.
    summary_->addContributor([this](const CommandChanges&) {
        // As with the coach's sentence, fetched even while the coach is hidden, so that a timer
        // change from that time is dropped and not kept back here.
        const QString part = practice_->takeSpokenTimerChange();
        return coach_->isHidden() ? QString() : part;
    });

    helpWindows_ = new HelpWindows(this);
    QMenu* help = named(menuBar()->addMenu(tr("&Help")), "Help1");
    add(help, "mnuHowToPlay", tr("&How to play"), &MainWindow::showHowToPlay,
        {QKeySequence(Qt::Key_F1)});
    add(help, "mnuShortcuts", tr("&Keyboard shortcuts"), &MainWindow::showShortcuts);
    add(help, "mnuAbout", tr("&About Zelvo Cube Simulator"), &MainWindow::showAbout);
}

// Keys that belong to no menu. Needs shiftLabels_ filled, since the actions take their texts from
// the labels and the labels get their tool tips from the actions.
void MainWindow::createWindowKeys() {
    struct Key {
        const char* name;
        QKeyCombination keys;
        void (MainWindow::*slot)();
    };
    // In the order of shiftLabels_.
    const std::array<Key, 4> shiftKeys{{
        {"actShiftDown", Qt::CTRL | Qt::Key_Down, &MainWindow::shiftDown},
        {"actShiftRight", Qt::CTRL | Qt::Key_Right, &MainWindow::shiftRight},
        {"actShiftUp", Qt::CTRL | Qt::Key_Up, &MainWindow::shiftUp},
        {"actShiftLeft", Qt::CTRL | Qt::Key_Left, &MainWindow::shiftLeft},
    }};
    for (std::size_t i = 0; i < shiftKeys.size(); ++i) {
        auto* action = named(new QAction(shiftLabels_[i]->text(), this), shiftKeys[i].name);
        action->setShortcut(QKeySequence(shiftKeys[i].keys));
        connect(action, &QAction::triggered, this, shiftKeys[i].slot);
        // A shortcut works once its action belongs to a widget. On the window it answers wherever
        // in the window the focus is, which a menu item would otherwise provide.
        addAction(action);
        // Kept so that pageChanged can switch the shifts off and on.
        shiftActions_[i] = action;
        shiftLabels_[i]->setToolTip(shiftLabels_[i]->text() + QStringLiteral(" (") +
                                    action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
        // Said after the name: the key alone, not the name again.
        shiftLabels_[i]->setAccessibleDescription(action->shortcut().toString(QKeySequence::NativeText));
    }
    auto* quit = named(new QAction(tr("Close"), this), "actClose");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Goes through close, so the key runs closeEvent and the window's place is remembered as with
    // the title bar's button.
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
    connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);
}

void MainWindow::pageChanged(int index) {
    // Page 0 is the Zelvo page, added first. On the other page the net is out of sight, and a
    // disabled action does not answer its key, so Ctrl with an arrow cannot shift a cube the user
    // does not see.
    for (QAction* action : shiftActions_) action->setEnabled(index == 0);
}

// Takes the free size of the screen and what the frame adds to the window, and returns the outer
// size, frame included. On the way it sets the client's minimum size, so it has to run even when
// the window fits.
QSize MainWindow::fitOuterSize(const QSize& available, const QSize& frameExtra) {
    const QSize written = geometry::kOuterSize;
    // A menu bar too narrow for its items wraps them onto more rows, so its height is asked for
    // the width inside the frame. An answer of zero or less means no such height is known, and the
    // size hint is used.
    const int menuHeight = menuBar()->heightForWidth(written.width() - frameExtra.width());
    // What is left for the controls once frame and menu bar are taken off. With a written size of
    // 800 by 600, a frame adding 16 by 39 and a menu bar 22 high, the client needs 784 by 539.
    clientScroll_->widget()->setMinimumSize(written - frameExtra -
                                            QSize(0, menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
    if (written.width() <= available.width() && written.height() <= available.height()) return written;
    const int bar = clientScroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, clientScroll_);
    // A side that is cut short brings a scroll bar, which takes room from the other side, so that
    // side grows by the bar if the screen allows. Say 800 by 600 is written and a bar takes 16: a
    // screen of 1000 by 500 gives 816 by 500, one of 700 by 1000 gives 700 by 616, and one of 700
    // by 500 gives exactly that.
    QSize outer = written.boundedTo(available);
    if (outer.height() < written.height()) outer.setWidth(std::min(written.width() + bar, available.width()));
    if (outer.width() < written.width()) outer.setHeight(std::min(written.height() + bar, available.height()));
    return outer;
}

void MainWindow::scrollToFocus(QWidget* now) {
    // The focus may also go to nothing, when the application loses it, or to a widget outside the
    // client, such as one in a dialog; neither scrolls. The margin of 8 pixels keeps the control
    // off the edge.
    if (now && clientScroll_->widget()->isAncestorOf(now)) clientScroll_->ensureWidgetVisible(now, 8, 8);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again, for example when a hidden window is shown once more. Just the first
    // one sets size and place, so that what the user has done to them since is kept.
    if (placed_) return;
    placed_ = true;
    // The outer size with whatever frame the window manager gives; on a
    // screen too small for it, as large as the screen.
    const QSize frameExtra = frameGeometry().size() - QMainWindow::geometry().size();
    const QSize outer = fitOuterSize(screen() ? screen()->availableGeometry().size() : geometry::kOuterSize, frameExtra);
    // resize counts without the frame, so the frame is taken off again. The move below also passes
    // the height of the title bar: the extra height less one border, with the lower border taken
    // to be as thick as one at the side. A frame adding 16 by 39 gives 39 - 8 = 31.
    resize(outer - frameExtra);
    // Where it was last closed while most of it lies on a screen there.
    move(initialWindowPlace(outer, frameExtra.height() - (frameExtra.width() / 2), screen()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The corner of the frame, not of the client, because move also places a top-level window by
    // its frame; mixing the two would shift the window a little at each start.
    rememberWindowPlace(frameGeometry().topLeft());
    QMainWindow::closeEvent(event);
}

// Qt sends the drop event just to a widget that accepted the drag when it entered.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any files are let in, so that a drop this window cannot open says why.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // The event and its data last no longer than this handler, so the lambdas below hold copies of
    // the path or the refusal. With the window as their context, the timers do nothing if it is
    // destroyed first.
    const Drop drop = droppedZelvoFile(event->mimeData());
    if (!drop.file) {
        event->ignore();
        // Neither a file nor a reason: the drop is turned down without a word.
        if (drop.refusal.isEmpty()) return;
        // Said once the drop has ended: the message is modal.
        QTimer::singleShot(0, this, [this, why = drop.refusal] { prompts_.message(this, why); });
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has ended: its messages are modal.
    QTimer::singleShot(0, this, [this, path = *drop.file] { openFile(path); });
}

// --- Guards and messages -------------------------------------------------------------

void MainWindow::guarded(const std::function<void()>& command) {
    // The commands are called from Qt's event handling, which an exception must not pass through.
    // It ends here as a message, and the caller carries on after guarded returns as if the command
    // had finished.
    try {
        command();
    } catch (const std::exception& e) {
        summary_->noteMessage();
        prompts_.error(this, coreText(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        summary_->noteMessage();
        prompts_.error(this, tr("Unknown error"));
    }
}

void MainWindow::summarised(const QString& title, CommandSummary::Kind kind, const std::function<void()>& command) {
    // A summary still to be written speaks of the state its command left.
    announcer_->composePending();
    // begin and finish must stay paired around the command. They do even when it throws, because
    // guarded catches the exception and returns. If finish gives nothing back, nothing is
    // announced.
    summary_->begin(title, kind);
    guarded(command);
    // Written when it is spoken, after the frame that shows the command:
    // the coach's sentence needs the new distance, which takes a solve.
    if (auto ended = summary_->finish())
        announcer_->announce([this, ended = std::move(*ended)] { return summary_->text(ended); });
}

void MainWindow::showMessage(const Message& message) {
    // The session and solver calls return an empty message when there is nothing to tell, so their
    // results can be passed in directly.
    if (!message) return;
    summary_->noteMessage();
    prompts_.message(this, coreText(QString::fromStdString(*message)));
}

// --- The cube ----------------------------------------------------------------------------

void MainWindow::chooseCell(GridCell cell) {
    // Guarded but not summarised: moving the current cell is not announced as a command.
    guarded([&] { session_.setCurrent(cell); });
}

void MainWindow::shift(MoveDirection direction) {
    // Read before the shift runs, for the spoken title. Cells count from 0 and the title from 1,
    // so row 0 is announced as row 1. Left and right name the row, up and down the column.
    const GridCell at = session_.current();
    QString title;
    switch (direction) {
        case MoveDirection::Left: title = tr("Shift Lt, row %1").arg(at.row + 1); break;
        case MoveDirection::Right: title = tr("Shift Rt, row %1").arg(at.row + 1); break;
        case MoveDirection::Up: title = tr("Shift Up, column %1").arg(at.col + 1); break;
        case MoveDirection::Down: title = tr("Shift Dn, column %1").arg(at.col + 1); break;
    }
    summarised(title, CommandSummary::Kind::Shift, [&] { showMessage(session_.shift(direction)); });
}

// Slots without arguments, so that the tables in createZelvoPage and createWindowKeys can hold all
// four as pointers of one type.
void MainWindow::shiftLeft() { shift(MoveDirection::Left); }
void MainWindow::shiftRight() { shift(MoveDirection::Right); }
void MainWindow::shiftUp() { shift(MoveDirection::Up); }
void MainWindow::shiftDown() { shift(MoveDirection::Down); }

void MainWindow::resetCube() {
    summarised(tr("Reset cube"), CommandSummary::Kind::Other, [&] { session_.resetCube(); });
}

// --- Move log ----------------------------------------------------------------------------

void MainWindow::undoLast() {
    summarised(tr("Undo last"), CommandSummary::Kind::Undo, [&] { session_.undoLast(); });
}

void MainWindow::undoAll() {
    summarised(tr("Undo all"), CommandSummary::Kind::Undo, [&] { session_.undoAll(); });
}

void MainWindow::redo() {
    summarised(tr("Redo"), CommandSummary::Kind::Redo, [&] { session_.redo(); });
}

void MainWindow::clearLog() {
    summarised(tr("Clear"), CommandSummary::Kind::Other, [&] { session_.clearMoveLog(); });
}

// --- Scrambler ---------------------------------------------------------------------------

void MainWindow::scramble(const QString& text) {
    // Captures by reference, which holds because both branches run it before scramble returns. The
    // test below compares the text itself, not its number, so 00 takes the announced branch.
    const auto run = [&] { session_.scrambleFromText(text.toStdString(), *random_); };
    // An empty edit or a 0 scrambles nothing, and says nothing.
    if (text.isEmpty() || text == QLatin1String("0"))
        guarded(run);
    else
        summarised(tr("Scramble %1").arg(text), CommandSummary::Kind::Other, run);
}

// --- Picture -----------------------------------------------------------------------------

void MainWindow::toggleNumbers() {
    guarded([&] { netView_->setShowNumbers(showNumbersAction_->isChecked()); });
}

void MainWindow::showPointer(int x, int y) {
    pointerLabel_->setText(QStringLiteral("x=%1  y=%2").arg(x).arg(y));
    // Fits the label to its new text, though not below the minimum size that placedLabel gave it.
    pointerLabel_->adjustSize();
}

// --- Files -------------------------------------------------------------------------------

// A file command that ends without an error remembers the file's folder
// for the next dialog.

void MainWindow::saveMoveData() {
    // The dialog is inside the guard too. No file name means the user cancelled. An exception
    // while saving skips remembering the folder; a message that is returned and shown does not.
    guarded([&] {
        const auto fileName = prompts_.saveFileName(this);
        if (!fileName) return;
        showMessage(session_.saveMoveData(toPath(*fileName)));
        rememberFolderOf(*fileName);
    });
}

void MainWindow::openMoveData() {
    // Just asks for the file. The summary begins in openMoveDataFile, once the dialog is closed,
    // and a dropped file takes the same way from there.
    guarded([&] {
        if (const auto fileName = prompts_.openFileName(this)) openMoveDataFile(*fileName);
    });
}

void MainWindow::openMoveDataFile(const QString& fileName) {
    summarised(tr("Open Zelvo Data"), CommandSummary::Kind::Other, [&] {
        showMessage(session_.openMoveData(toPath(fileName)));
        rememberFolderOf(fileName);
    });
}

void MainWindow::saveStyle() {
    guarded([&] {
        const auto fileName = prompts_.saveFileName(this);
        if (!fileName) return;
        showMessage(session_.saveStyle(toPath(*fileName)));
        rememberFolderOf(*fileName);
    });
}

void MainWindow::openStyle() {
    guarded([&] {
        if (const auto fileName = prompts_.openFileName(this)) openStyleFile(*fileName);
    });
}

void MainWindow::openStyleFile(const QString& fileName) {
    guarded([&] {
        // The message is held until the folder has been remembered, since showing it waits for the
        // user.
        const Message message = session_.openStyle(toPath(fileName));
        rememberFolderOf(fileName);
        showMessage(message);
    });
}

void MainWindow::openFile(const QString& fileName) {
    // Whatever is not recognised as a style is opened as move data.
    if (fileKind(fileName) == FileKind::Style)
        openStyleFile(fileName);
    else
        openMoveDataFile(fileName);
}

// --- Solver ------------------------------------------------------------------------------

void MainWindow::solveCube() {
    // Told before the command and outside its guard, so asking for help counts even if the solver
    // then fails or has just a message to show. The hint and the solution do the same.
    practice_->helpUsed();
    // Qualified, because inside the class the plain name means this member function and not the
    // solver's; the random position commands need the same.
    summarised(tr("Solve cube"), CommandSummary::Kind::Other, [&] { showMessage(zelvo::solveCube(session_)); });
}

void MainWindow::showHint() {
    practice_->helpUsed();
    summarised(tr("Hint"), CommandSummary::Kind::Other, [&] { showMessage(hintMove(session_)); });
}

void MainWindow::showSolution() {
    practice_->helpUsed();
    // Not summarised: the solution is itself a message, and the cube is not what this command
    // reports on.
    guarded([&] { showMessage(describeSolution(session_)); });
}

void MainWindow::randomPosition() {
    summarised(tr("Random position"), CommandSummary::Kind::Other,
               [&] { zelvo::randomPosition(session_, *random_); });
}

void MainWindow::randomPositionAtDistance() {
    // This guard covers the dialog. The command inside has its own through summarised, so its
    // errors are shown there and do not reach this one. A cancelled dialog announces nothing.
    guarded([&] {
        const auto distance =
            prompts_.askNumber(this, tr("Moves from the start (1 to %1):").arg(kMaxDistance), 1, kMaxDistance);
        if (distance)
            summarised(tr("Random position at distance %1").arg(*distance), CommandSummary::Kind::Other,
                       [&] { zelvo::randomPositionAtDistance(session_, *distance, *random_); });
    });
}

void MainWindow::toggleCoach() {
    // Coach, practice and settings are told separately, and the last two get both choices each
    // time, so either toggle has to pass on the other's current state as well.
    coach_->setVisible(coachAction_->isChecked());
    practice_->coachChoices(coachAction_->isChecked(), helpfulMovesAction_->isChecked());
    rememberCoachChoices({coachAction_->isChecked(), helpfulMovesAction_->isChecked()});
}

void MainWindow::toggleHelpfulMoves() {
    coach_->setShowHelpfulMoves(helpfulMovesAction_->isChecked());
    practice_->coachChoices(coachAction_->isChecked(), helpfulMovesAction_->isChecked());
    rememberCoachChoices({coachAction_->isChecked(), helpfulMovesAction_->isChecked()});
}
// --- Help ------------------------------------------------------------------------------

void MainWindow::showHowToPlay() { helpWindows_->show(HelpPage::HowToPlay); }
void MainWindow::showShortcuts() { helpWindows_->show(HelpPage::Shortcuts); }
void MainWindow::showAbout() { helpWindows_->show(HelpPage::About); }

// --- Colours -----------------------------------------------------------------------------

void MainWindow::chooseFaceColor(int face) {
    guarded([&] {
        // The dialog opens with the colour chosen last, for whichever face, not with this face's
        // present one. A cancelled dialog leaves both the face and that colour as they were.
        const auto chosen = prompts_.chooseColor(this, lastChosenColor_);
        if (!chosen) return;
        lastChosenColor_ = *chosen;
        session_.setFaceColor(face, toColorValue(*chosen));
    });
}

void MainWindow::resetColors() {
    guarded([&] { session_.resetFaceColors(); });
}

}  // namespace zelvo::ui
