// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under test with scripted dialogs and random bits, and the ways
// a user reaches its controls. A test class derives from it, calls
// openWindow() in init() and closeWindow() in cleanup().
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "scriptedprompts.h"
#include "scriptedrandom.h"
#include "ui/appsetup.h"
#include "ui/cubepicture.h"
#include "ui/logview.h"
#include "ui/mainwindow.h"
#include "ui/netview.h"
#include "ui/widgets.h"

class WindowFixture {
protected:
    using MainWindow = zelvo::ui::MainWindow;
    using NetView = zelvo::ui::NetView;
    using LogView = zelvo::ui::LogView;
    using ShiftLabel = zelvo::ui::ShiftLabel;
    using Swatch = zelvo::ui::Swatch;
    using CubePicture = zelvo::ui::CubePicture;

    // A new window, shown and exposed, with fresh scripts.
    void openWindow() {
        promptsOwner_ = std::make_unique<ScriptedPrompts>();
        prompts = promptsOwner_.get();
        auto bits = std::make_unique<ScriptedRandom>();
        random = bits.get();
        window_ = std::make_unique<MainWindow>(*prompts, std::move(bits));
        w = window_.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void closeWindow() {
        window_.reset();
        promptsOwner_.reset();
        w = nullptr;
        prompts = nullptr;
        random = nullptr;
    }

    template <typename T = QWidget>
    T* find(const char* objectName) const {
        T* found = w->findChild<T*>(QString::fromLatin1(objectName));
        if (!found) qWarning("no %s named %s", T::staticMetaObject.className(), objectName);
        return found;
    }
    NetView* netView() const { return find<NetView>("GdZelvo"); }
    LogView* logView() const { return find<LogView>("gdActs"); }
    CubePicture* picture() const { return find<CubePicture>("Image1"); }
    void trigger(const char* action) const { find<QAction>(action)->trigger(); }

    void click(QWidget* widget) const { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    void click(const char* objectName) const { click(find(objectName)); }
    void clickCell(int col, int row) const {
        QTest::mouseClick(netView(), Qt::LeftButton, {}, NetView::cellRect({col, row}).center());
    }

    // The log as the log view's model shows it (log row 1 is model row 0).
    QString logText(int row, int col) const { return logView()->model()->index(row - 1, col).data().toString(); }
    // "index direction" of each entry, up to the first empty row.
    QStringList logEntries() const {
        QStringList out;
        for (int r = 1; r <= zelvo::kLogCapacity && !logText(r, 0).isEmpty(); ++r)
            out << logText(r, 1) + QLatin1Char(' ') + logText(r, 2);
        return out;
    }

    QImage netImage() const { return netView()->grab().toImage(); }
    // A net cell's colour on screen, sampled away from its number and frame.
    QColor cellColor(int col, int row) const {
        const QRect r = NetView::cellRect({col, row});
        return netImage().pixelColor(r.left() + 38, r.top() + 38);
    }

    // The cells the net view draws with the current cell's black frame.
    QList<zelvo::GridCell> framedCells() const {
        const QImage img = netImage();
        QList<zelvo::GridCell> framed;
        for (int row = 0; row < zelvo::kNetRows; ++row)
            for (int col = 0; col < zelvo::kNetCols; ++col) {
                const QRect r = NetView::cellRect({col, row});
                if (img.pixelColor(r.left(), r.top() + 25) == Qt::black &&
                    img.pixelColor(r.left() + 25, r.bottom()) == Qt::black)
                    framed << zelvo::GridCell{col, row};
            }
        return framed;
    }

    ScriptedPrompts* prompts = nullptr;
    ScriptedRandom* random = nullptr;  // owned by the window
    MainWindow* w = nullptr;

private:
    std::unique_ptr<ScriptedPrompts> promptsOwner_;
    std::unique_ptr<MainWindow> window_;
};

// main() of a window test: the application set up as the program sets it up,
// its settings (remembered folder and place) in a temporary folder.
#define ZELVO_WINDOW_TEST_MAIN(TestClass)                                              \
    int main(int argc, char** argv) {                                                  \
        QApplication app(argc, argv);                                                  \
        zelvo::ui::setupApplication(app);                                              \
        const QTemporaryDir settingsDir;                                               \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path()); \
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());    \
        TestClass test;                                                                \
        return QTest::qExec(&test, argc, argv);                                        \
    }
