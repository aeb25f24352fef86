// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs as a user meets them, measured with QBENCHMARK on the
// offscreen platform:
//  - one shift command with the full repaint of the net view, whose 48 cell
//    paints flood-fill the picture's 24 stickers (and, second, with the
//    whole window repainted: net, log, picture and the rest);
//  - "Open Zelvo Data" of a 49-move file through the menu with a scripted
//    dialog: reading, the replay and the repaint.
// Run with -median N to get the median of N runs.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include "windowfixture.h"

namespace {

// Counts the paint events a widget receives and whether each covered it whole.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            ++paints;
            if (static_cast<QPaintEvent*>(event)->region().contains(widget_->rect())) ++wholePaints;
        }
        return false;
    }
    void reset() { paints = wholePaints = 0; }
    int paints = 0;
    int wholePaints = 0;

private:
    QWidget* widget_;
};

QByteArray fortyNineMoves() {
    static const char* const kMoves[] = {"3 LT", "4 UP", "4 RT", "3 DN", "4 LT", "3 UP", "3 RT", "4 DN"};
    QByteArray text("2X2 1\r\n");
    for (int i = 0; i < 49; ++i) text += QByteArray(kMoves[i % 8]) + "\r\n";
    return text;
}

}  // namespace

class BenchWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shiftWithNetRepaint();
    void shiftWithWindowRepaint();
    void openFortyNineMovesWithNetRepaint();
    void openFortyNineMovesWithWindowRepaint();

private:
    void checkShiftRun(int bodies);
    QString writeFortyNineMoveFile();
    void checkOpenRun(int bodies);

    PaintWatch* netPaints = nullptr;
    PaintWatch* picturePaints = nullptr;
    QTemporaryDir* dir = nullptr;
};

void BenchWindow::init() {
    openWindow();
    QCoreApplication::processEvents();
    netPaints = new PaintWatch(netView());
    picturePaints = new PaintWatch(picture());
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
}

void BenchWindow::cleanup() {
    delete netPaints;
    delete picturePaints;
    closeWindow();
    delete dir;
}

void BenchWindow::checkShiftRun(int bodies) {
    // Every command painted the whole net view once, so all 48 cells were
    // drawn and the picture's stickers filled.
    QCOMPARE(netPaints->paints, bodies);
    QCOMPARE(netPaints->wholePaints, bodies);
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
    QVERIFY(w->session().log().lastEntryRow() >= 1);
}

void BenchWindow::shiftWithNetRepaint() {
    NetView* net = netView();
    QAction* shiftLeft = find<QAction>("actShiftLeft");
    netPaints->reset();
    int bodies = 0;
    QBENCHMARK {
        // Keep the log from filling up, so every command is logged.
        if (w->session().log().lastEntryRow() == zelvo::kLogCapacity) w->session().clearMoveLog();
        shiftLeft->trigger();
        net->repaint();
        ++bodies;
    }
    checkShiftRun(bodies);
}

void BenchWindow::shiftWithWindowRepaint() {
    QAction* shiftLeft = find<QAction>("actShiftLeft");
    netPaints->reset();
    picturePaints->reset();
    int bodies = 0;
    QBENCHMARK {
        if (w->session().log().lastEntryRow() == zelvo::kLogCapacity) w->session().clearMoveLog();
        shiftLeft->trigger();
        w->repaint();
        // What waits for the frame (the picture, the coach, the summary)
        // follows it, and the picture is drawn in the next frame.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        ++bodies;
    }
    checkShiftRun(bodies);
    QCOMPARE(picturePaints->paints, bodies);
}

QString BenchWindow::writeFortyNineMoveFile() {
    const QString path = dir->filePath(QStringLiteral("fortynine.ZEL"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fortyNineMoves()) < 0) return {};
    return path;
}

void BenchWindow::checkOpenRun(int bodies) {
    QCOMPARE(prompts->openCalls, bodies);
    QVERIFY(prompts->messages.isEmpty() && prompts->errors.isEmpty());
    QCOMPARE(w->session().log().lastEntryRow(), 49);
    QCOMPARE(netPaints->wholePaints, bodies);
}

void BenchWindow::openFortyNineMovesWithNetRepaint() {
    const QString path = writeFortyNineMoveFile();
    QVERIFY(!path.isEmpty());
    QAction* open = w->findChild<QAction*>(QStringLiteral("mnuOpenZelvodata"));
    NetView* net = netView();
    netPaints->reset();
    int bodies = 0;
    QBENCHMARK {
        prompts->openAnswers << path;
        open->trigger();
        net->repaint();
        ++bodies;
    }
    checkOpenRun(bodies);
}

void BenchWindow::openFortyNineMovesWithWindowRepaint() {
    const QString path = writeFortyNineMoveFile();
    QVERIFY(!path.isEmpty());
    QAction* open = w->findChild<QAction*>(QStringLiteral("mnuOpenZelvodata"));
    netPaints->reset();
    int bodies = 0;
    QBENCHMARK {
        prompts->openAnswers << path;
        open->trigger();
        w->repaint();
        ++bodies;
    }
    checkOpenRun(bodies);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelvo::ui::setupApplication(app);
    BenchWindow bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_window.moc"
