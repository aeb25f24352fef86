// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/prompts.h"
#include "ui/settings.h"

namespace zelvo::ui {

namespace {

constexpr auto kFilter = "Zelvo files (*.ZEL)";
constexpr auto kDefaultSuffix = "ZEL";
constexpr auto kBuiltInFolder = "d:\\ramdisk";

std::optional<QString> runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const char* name) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setAcceptMode(mode);
    // AnyFile also for opening: a name typed for a file that does not exist
    // reaches the open command, which reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromLatin1(kFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(kDefaultSuffix));
    dialog.setDirectory(initialDialogFolder());
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString initialDialogFolder() {
    if (const auto remembered = rememberedFolder()) return *remembered;
    const QString builtIn = QString::fromLatin1(kBuiltInFolder);
    return QDir(builtIn).exists() ? builtIn : QDir::homePath();
}

QString errorDisplayText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

std::optional<QString> QtPrompts::openFileName(QWidget* parent) {
    return runFileDialog(parent, QFileDialog::AcceptOpen, "dlgopenZel");
}

std::optional<QString> QtPrompts::saveFileName(QWidget* parent) {
    return runFileDialog(parent, QFileDialog::AcceptSave, "dlgsavZelvo");
}

std::optional<QColor> QtPrompts::chooseColor(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("dlgcolor"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

std::optional<int> QtPrompts::askNumber(QWidget* parent, const QString& label, int minimum, int maximum) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgnumber"));
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setLabelText(label);
    dialog.setIntRange(minimum, maximum);
    dialog.setIntValue(minimum);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.intValue();
}

void QtPrompts::message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtPrompts::error(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), errorDisplayText(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace zelvo::ui
