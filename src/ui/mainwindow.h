// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: builds the controls at their places and wires each one to
// a session command; every command runs through one guard that shows errors
// in the error box.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "session/session.h"
#include "ui/commandsummary.h"
#include "ui/sessionnotices.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace zelvo::ui {

class Announcer;
class CoachPanel;
class Practice;
class CubePicture;
class HelpWindows;
class LogModel;
class LogView;
class NetView;
class Prompts;
class ScramblerEdit;
class ShiftLabel;
class Swatch;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `prompts` must outlive the window; `random` defaults to a clock-seeded
    // generator.
    explicit MainWindow(Prompts& prompts, std::unique_ptr<RandomSource> random = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return session_; }
    const Session& session() const { return session_; }

    // Opens a file as its menu command would, without the dialog: a style
    // file (first character "z") as "Open Zelvo Style", anything else as
    // "Open Zelvo Data". For the command line and drops.
    void openFile(const QString& fileName);

    // Every command that changes the cube or the log ends with one spoken
    // summary. A view that has its own words for what a command did adds a
    // contributor to the summary; anything else to be heard goes through
    // the announcer.
    CommandSummary& commandSummary() { return *summary_; }
    Announcer& announcer() { return *announcer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void chooseCell(zelvo::GridCell cell);
    void shiftLeft();
    void shiftRight();
    void shiftUp();
    void shiftDown();
    void undoLast();
    void undoAll();
    void redo();
    void clearLog();
    void scramble(const QString& text);
    void resetCube();
    void toggleNumbers();
    void saveMoveData();
    void openMoveData();
    void saveStyle();
    void openStyle();
    void chooseFaceColor(int face);
    void resetColors();
    void showPointer(int x, int y);
    void solveCube();
    void showHint();
    void showSolution();
    void randomPosition();
    void randomPositionAtDistance();
    void toggleCoach();
    void toggleHelpfulMoves();
    void showHowToPlay();
    void showShortcuts();
    void showAbout();
    // The shift keys work while the first page shows.
    void pageChanged(int index);

private:
    void createPages();
    // The outer size at which the window shows on a screen whose available
    // area is `available`: the written size where it fits; otherwise the
    // available size in the direction that is too small, with room for the
    // scroll bar that the other direction then needs. Sets the scrolled
    // client's size from the written outer size and `frameExtra`.
    QSize fitOuterSize(const QSize& available, const QSize& frameExtra);
    // A control that takes the focus scrolls into view.
    void scrollToFocus(QWidget* now);
    void createZelvoPage(QWidget* page);
    void createColorsPage(QWidget* page);
    void createMenus();
    // Keys that no menu item carries: the shifts and closing the window.
    void createWindowKeys();
    // Runs a command; an error ends it and is shown in the error box.
    void guarded(const std::function<void()>& command);
    // A guarded command that changes the cube or the log: its summary is
    // announced when it ends.
    void summarised(const QString& title, CommandSummary::Kind kind, const std::function<void()>& command);
    void showMessage(const Message& message);
    void shift(MoveDirection direction);
    void openMoveDataFile(const QString& fileName);
    void openStyleFile(const QString& fileName);

    Session session_;
    // Declared after the session, so it goes first; the views follow it.
    SessionNotices notices_{session_};
    Prompts& prompts_;
    std::unique_ptr<RandomSource> random_;
    QColor lastChosenColor_ = Qt::black;
    bool placed_ = false;

    QScrollArea* clientScroll_ = nullptr;
    Announcer* announcer_ = nullptr;
    CommandSummary* summary_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    CubePicture* picture_ = nullptr;
    NetView* netView_ = nullptr;
    LogView* logView_ = nullptr;
    LogModel* logModel_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* undoAllButton_ = nullptr;
    ScramblerEdit* scramblerEdit_ = nullptr;
    std::array<ShiftLabel*, 4> shiftLabels_{};
    std::array<QAction*, 4> shiftActions_{};
    QLabel* pointerLabel_ = nullptr;
    QAction* showNumbersAction_ = nullptr;
    CoachPanel* coach_ = nullptr;
    Practice* practice_ = nullptr;
    QAction* coachAction_ = nullptr;
    QAction* helpfulMovesAction_ = nullptr;
    HelpWindows* helpWindows_ = nullptr;
};

}  // namespace zelvo::ui
