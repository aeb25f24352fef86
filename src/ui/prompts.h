// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog and message box of the window goes through this interface, so
// tests can script them and never block on a modal window.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace zelvo::ui {

class Prompts {
public:
    virtual ~Prompts() = default;
    // The open and save dialogs; nothing when the user cancels.
    virtual std::optional<QString> openFileName(QWidget* parent) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent) = 0;
    // The colour dialog, starting on `initial`; nothing on cancel.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    // A whole number from `minimum` to `maximum`, asked with `label`;
    // nothing on cancel.
    virtual std::optional<int> askNumber(QWidget* parent, const QString& label, int minimum, int maximum) = 0;
    // Every text below is shown as plain text, never as rich text: it may
    // hold file names, system error texts and file contents.
    // A plain modal message with an OK button.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // An error: stop icon, the application's title as caption, OK button.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // A yes/no question, "No" the default; true for "Yes".
    virtual bool question(QWidget* parent, const QString& text) = 0;
};

// The real dialogs.
class QtPrompts final : public Prompts {
public:
    std::optional<QString> openFileName(QWidget* parent) override;
    std::optional<QString> saveFileName(QWidget* parent) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<int> askNumber(QWidget* parent, const QString& label, int minimum, int maximum) override;
    void message(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
};

// The error display's rule: a full stop is added when the message's last
// character sorts after ".".
QString errorDisplayText(const QString& message);

// The name a save writes for the name chosen in the save dialog: ".ZEL"
// is added when the file name has no extension (no "."), whatever exists
// under that name elsewhere.
QString withDefaultSuffix(const QString& fileName);

// The question the save dialog asks before writing `fileName`, or nothing
// when no file and no link of that name exists. A link says where it
// points, and whether its target is missing (a save creates it).
std::optional<QString> replaceQuestion(const QString& fileName);

// Where the file dialogs open: the folder of the last file opened or saved
// (remembered across runs) while it exists; before that, the built-in folder
// when it exists, else home.
QString initialDialogFolder();

}  // namespace zelvo::ui
