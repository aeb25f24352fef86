// The main window: builds the controls, wires every event to its handler and
// runs each handler through one guard that shows errors in the error box.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "model/zelvo.h"
#include "ui/numbertext.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
class CubePicture;
class LogModel;
class LogView;
class NetGrid;
class Prompts;
class ShiftLabel;
class Swatch;

class TfrmZelvo : public QMainWindow, private zelvo::ModelObserver {
    Q_OBJECT
public:
    // `prompts` must outlive the window; `random` defaults to a clock-seeded
    // generator.
    explicit TfrmZelvo(Prompts& prompts, std::unique_ptr<zelvo::RandomSource> random = nullptr,
                       QWidget* parent = nullptr);
    ~TfrmZelvo() override;

    zelvo::Zelvo& model() { return model_; }
    const zelvo::Zelvo& model() const { return model_; }
    CubePicture* picture() const { return Image1; }

    // Event handlers, named control plus event.
    void GdZelvoDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    void GdZelvoMouseDown();
    void gdActsDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
    void lbshleftClick();
    void lbshrtClick();
    void lbshupClick();
    void lbshdnClick();
    void lbshleftMouseEnter(ShiftLabel* label);
    void lbshleftMouseLeave(ShiftLabel* label);
    void btnundoClick();
    void btnundoallClick();
    void btnclrClick();
    bool edtrandomKeyPress(QKeyEvent* event);  // true when the key is swallowed
    void edtrandomChange(const QString& text);
    void mnuResetcubeClick();
    void mnuShowNumbersClick();
    void mnusavZelvodataClick();
    void mnuOpenZelvodataClick();
    void mnuSaveZelvoStyleClick();
    void mnuOpenZelvoStyleClick();
    void shyellow1MouseDown(Swatch* swatch);
    void btnresetcolorsClick();
    void Image1MouseMove(int x, int y);
    void mnuSolveCubeClick();
    void mnuHintClick();
    void mnuShowSolutionClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // ModelObserver
    void netRepaintRequested() override;
    void currentCellChanged() override;
    void logChanged() override;
    void logScrolledToTop() override;

    void FormCreate();
    void buildMenu();
    void buildZelvoTab(QWidget* page);
    void buildColorsTab(QWidget* page);
    // Runs a handler; an error ends it and is shown in the error box.
    void guarded(const std::function<void()>& handler);
    void showMessage(const zelvo::Message& message);
    void shiftCommand(zelvo::MoveDirection direction);
    void setSwatchesFromColors();
    // Bold on yellow while the mouse is over a shift label.
    void setHoverLook(ShiftLabel* label, bool hovered);

    zelvo::Zelvo model_;
    Prompts& prompts_;
    std::unique_ptr<zelvo::RandomSource> random_;
    bool showNumbers_ = true;
    QColor lastChosenColor_ = Qt::black;
    NumberTexts netNumbers_;
    bool placed_ = false;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    CubePicture* Image1 = nullptr;
    NetGrid* GdZelvo = nullptr;
    LogView* gdActs = nullptr;
    LogModel* logModel_ = nullptr;
    QPushButton* btnundo = nullptr;
    QPushButton* btnclr = nullptr;
    QPushButton* btnundoall = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtrandom = nullptr;
    ShiftLabel* lbshdn = nullptr;
    ShiftLabel* lbshrt = nullptr;
    ShiftLabel* lbshup = nullptr;
    ShiftLabel* lbshleft = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnresetcolors = nullptr;
    Swatch* legend_[7] = {};       // Shape1..Shape6 by face colour index
    Swatch* colorSwatch_[7] = {};  // shyellow1..shgray1 by face colour index
    QMenu* File1 = nullptr;
    QAction* mnuResetcube = nullptr;
    QAction* mnuShowNumbers = nullptr;
    QAction* mnusavZelvodata = nullptr;
    QAction* mnuOpenZelvodata = nullptr;
    QAction* mnuSaveZelvoStyle = nullptr;
    QAction* mnuOpenZelvoStyle = nullptr;
    QMenu* Solve1 = nullptr;
    QAction* mnuSolveCube = nullptr;
    QAction* mnuHint = nullptr;
    QAction* mnuShowSolution = nullptr;
};
