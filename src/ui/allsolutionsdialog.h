// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "All shortest solutions...": how many shortest solutions the net has and
// the first 1,000 of them, one a line in log notation, in a list a screen
// reader reads like any other. Changes nothing; Escape closes it.
#pragma once

#include <QDialog>

#include "model/net.h"

class QLabel;
class QListWidget;

namespace zelvo::ui {

class AllSolutionsDialog : public QDialog {
    Q_OBJECT
public:
    // The solutions of `net` as it is now.
    explicit AllSolutionsDialog(const Net& net, QWidget* parent = nullptr);

    // "N shortest solutions of D moves", "The cube is already solved"...
    QString summary() const;

private:
    QLabel* summary_ = nullptr;
    QLabel* note_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace zelvo::ui
