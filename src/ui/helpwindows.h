// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu's three windows: "How to play", "Keyboard shortcuts" and
// "About Zelvo Cube Simulator". Each is a small dialog that does not block the
// main window; asking for one that is open raises it. Escape closes it.
#pragma once

#include <QDialog>
#include <QPointer>

namespace zelvo::ui {

enum class HelpPage { HowToPlay, Shortcuts, About };

class HelpWindows : public QObject {
    Q_OBJECT
public:
    explicit HelpWindows(QWidget* owner);

    // Shows `page`, made on first use, and gives it the focus.
    void show(HelpPage page);
    // The page's window while it exists (for tests).
    QDialog* window(HelpPage page) const;

    // The texts, as the windows show them.
    static QString howToPlayHtml();
    static QString aboutHtml();
    // One row per key: keys, what they do.
    static QList<QPair<QString, QString>> shortcutRows();

private:
    QDialog* make(HelpPage page);

    QWidget* owner_;
    QPointer<QDialog> windows_[3];
};

}  // namespace zelvo::ui
