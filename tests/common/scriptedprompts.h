// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted stand-in for every dialog and message box of the window.
#pragma once

#include <QStringList>
#include <deque>

#include "ui/prompts.h"

class ScriptedPrompts final : public zelvo::ui::Prompts {
public:
    // Answers given in order; a null string, an invalid colour or an empty
    // queue answers "cancel".
    QStringList openAnswers;
    QStringList saveAnswers;
    QList<QColor> colorAnswers;

    QStringList messages;
    QStringList errors;  // as the error box shows them
    QList<QColor> colorDialogStarts;
    int openCalls = 0;
    int saveCalls = 0;

    std::optional<QString> openFileName(QWidget*) override {
        ++openCalls;
        return nextFile(openAnswers);
    }
    std::optional<QString> saveFileName(QWidget*) override {
        ++saveCalls;
        return nextFile(saveAnswers);
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override {
        colorDialogStarts << initial;
        if (colorAnswers.isEmpty()) return std::nullopt;
        const QColor answer = colorAnswers.takeFirst();
        if (!answer.isValid()) return std::nullopt;
        return answer;
    }
    // Answers for askNumber; an empty queue answers "cancel".
    QList<int> numberAnswers;
    QStringList numberQuestions;
    std::optional<int> askNumber(QWidget*, const QString& label, int minimum, int maximum) override {
        numberQuestions << QStringLiteral("%1 [%2..%3]").arg(label).arg(minimum).arg(maximum);
        if (numberAnswers.isEmpty()) return std::nullopt;
        return numberAnswers.takeFirst();
    }
    void message(QWidget*, const QString& text) override { messages << text; }
    void error(QWidget*, const QString& text) override { errors << zelvo::ui::errorDisplayText(text); }
    // Answers for question(), in order; an empty queue answers "No".
    QList<bool> questionAnswers;
    QStringList questions;
    bool question(QWidget*, const QString& text) override {
        questions << text;
        return !questionAnswers.isEmpty() && questionAnswers.takeFirst();
    }

private:
    static std::optional<QString> nextFile(QStringList& answers) {
        if (answers.isEmpty()) return std::nullopt;
        const QString answer = answers.takeFirst();
        if (answer.isNull()) return std::nullopt;
        return answer;
    }
};
