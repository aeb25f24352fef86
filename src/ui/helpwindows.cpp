// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpwindows.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "zelvo_version.h"

namespace zelvo::ui {

namespace {

// Builds and shows the help windows: two pages of HTML text and a table of keyboard shortcuts.
// show() looks up the page's slot, has make() build the dialog if the slot is empty, and brings it
// to the front. A dialog deletes itself when closed, which empties its slot, so a page has at most
// one window and the next show() builds a new one. The page's enum value indexes both the table of
// names and titles and the slots, so their order must agree with the enum's.
struct PageInfo {
    // Set on the dialog as it stands, never translated, so it is the same in every language.
    const char* objectName;
    // The English source text; make() translates it.
    const char* title;
};

// QT_TRANSLATE_NOOP only marks a title for extraction and leaves the literal unchanged. Its
// context must stay the class's full name, because tr(info.title) in make() looks the title up
// under that context.
constexpr PageInfo kPages[] = {
    {"dlgHowToPlay", QT_TRANSLATE_NOOP("zelvo::ui::HelpWindows", "How to play")},
    {"dlgShortcuts", QT_TRANSLATE_NOOP("zelvo::ui::HelpWindows", "Keyboard shortcuts")},
    {"dlgAbout", QT_TRANSLATE_NOOP("zelvo::ui::HelpWindows", "About Zelvo Cube Simulator")},
};

// A read-only text that the keyboard can scroll and a screen reader reads.
QTextBrowser* documentView(const QString& html, const QString& accessibleName) {
    // Created without a parent; adding it to the dialog's layout in make() gives it one, and the
    // dialog then deletes it.
    auto* view = new QTextBrowser;
    // Activating a link does not make the view load another document in place of the page.
    view->setOpenLinks(false);
    view->setHtml(html);
    view->setAccessibleName(accessibleName);
    // TextBrowserInteraction covers selecting with the mouse and following links; the added flag
    // lets the keyboard select text too.
    view->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    return view;
}

}  // namespace

// The owner serves twice: as QObject parent it deletes this object with itself, and as owner_ it
// is the parent of the dialogs.
HelpWindows::HelpWindows(QWidget* owner) : QObject(owner), owner_(owner) {}

// Null for a page not opened yet or closed since; asking never builds a window.
QDialog* HelpWindows::window(HelpPage page) const { return windows_[static_cast<int>(page)]; }

void HelpWindows::show(HelpPage page) {
    // A reference, so that the assignment below fills the array's slot and not a copy.
    QPointer<QDialog>& slot = windows_[static_cast<int>(page)];
    if (!slot) slot = make(page);
    slot->show();
    // For a window already open, show() changes nothing; raising and activating bring it out from
    // behind others and give it the keyboard.
    slot->raise();
    slot->activateWindow();
}

// Always builds a new dialog, so show() calls it only for an empty slot. The dialog is returned
// hidden, and the caller shows it.
QDialog* HelpWindows::make(HelpPage page) {
    const PageInfo& info = kPages[static_cast<int>(page)];
    auto* dialog = new QDialog(owner_);
    dialog->setObjectName(QString::fromLatin1(info.objectName));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Translated at each building, so a window opened after a change of language has the new
    // title. The same text names the body for screen readers.
    const QString title = tr(info.title);
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);

    // Each case must set it, since it is used without a check after the switch.
    QWidget* body = nullptr;
    switch (page) {
    case HelpPage::HowToPlay:
        body = documentView(howToPlayHtml(), title);
        dialog->resize(520, 560);
        break;
    case HelpPage::About:
        body = documentView(aboutHtml(), title);
        dialog->resize(420, 260);
        break;
    case HelpPage::Shortcuts: {
        const auto rows = shortcutRows();
        // The rows must exist before the loop fills them, as setItem() does not add rows. The
        // table takes ownership of the items.
        auto* table = new QTableWidget(static_cast<int>(rows.size()), 2);
        table->setHorizontalHeaderLabels({tr("Keys"), tr("Command")});
        table->verticalHeader()->hide();
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setWordWrap(true);
        for (int r = 0; r < rows.size(); ++r) {
            table->setItem(r, 0, new QTableWidgetItem(rows[r].first));
            table->setItem(r, 1, new QTableWidgetItem(rows[r].second));
        }
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setStretchLastSection(true);
        // Comes after word wrap and the column modes, because the height of a wrapped text depends
        // on the width of its column.
        table->resizeRowsToContents();
        // Gives the arrow keys and a screen reader a row to start from.
        table->setCurrentCell(0, 0);
        table->setAccessibleName(title);
        body = table;
        dialog->resize(640, 420);
        break;
    }
    }
    // One name for all pages, so the body can be found in its dialog whether it is a text or a
    // table.
    body->setObjectName(QStringLiteral("helpBody"));
    layout->addWidget(body);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so a click on it arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    // Closed by Escape, its button or its title bar, it hands the keyboard
    // back to the main window, also where no window manager would.
    connect(dialog, &QDialog::finished, owner_, [owner = owner_] { owner->activateWindow(); });
    layout->addWidget(buttons);
    // The body takes the focus instead of the Close button, so the arrow keys scroll or move
    // through the page at once.
    body->setFocus();
    return dialog;
}

// The whole page is one translatable string, and its English text is the key: changing a single
// word makes existing translations of the page stop matching. Limits and button captions, such as
// the 49 log entries, are written out here and not taken from constants, so a change to them
// elsewhere must be repeated in this text.
QString HelpWindows::howToPlayHtml() {
    return tr("<h2>The goal</h2>"
              "<p>Each of the six faces of the cube has four stickers of one colour, numbered 1 to 4. "
              "Mix the cube, then bring every sticker back to its place: the start layout, every face "
              "one colour with its numbers in order.</p>"
              "<h2>Selecting a cell and turning a ring</h2>"
              "<p>The cross-shaped net on the \"Zelvo\" page shows all 24 stickers. Click a cell (or move "
              "to it with the arrow keys) to make it current; a black frame marks it. Only rows 3 and 4 "
              "and columns 3 and 4 of the net can turn: \"Shift Lt\" and \"Shift Rt\" move the ring of "
              "the current row, \"Shift Up\" and \"Shift Dn\" the ring of the current column, by one "
              "face. The picture below the pages shows the same cube in three dimensions.</p>"
              "<h2>The move log</h2>"
              "<p>Every move is written to the log beside the net (up to 49 entries). \"Undo last\" "
              "takes the last move back, \"Undo all\" takes every move back, Redo brings undone moves "
              "back, and \"clear\" empties the log without moving the cube.</p>"
              "<h2>The scrambler</h2>"
              "<p>Type a digit from 1 to 9 into the box beside \"Randm(type)\": the cube is reset and "
              "mixed by that many groups of random moves.</p>"
              "<h2>Files</h2>"
              "<p>\"Save Zelvo Data\" writes the log to a .ZEL file, and \"Open Zelvo Data\" replays "
              "one. The face colours are changed on the \"Colors\" page and saved and opened with "
              "\"Save Zelvo Style\" and \"Open Zelvo Style\". \"Show Numbers\" shows or hides the "
              "sticker numbers.</p>"
              "<h2>Practice</h2>"
              "<p>\"Random position\" and \"Random position at distance\u2026\" in the Solve menu set a "
              "challenge: a mixed cube whose moves are not in the log. The coach beside the picture "
              "shows how many moves a shortest solution needs (Distance), the moves you made, the "
              "distance you started from, and whether your last move brought the cube closer or "
              "farther. \"Show helpful moves\" lists the moves that bring it one closer; \"Hint\" "
              "plays one; \"Solve cube\" plays them all; \"Show solution\" names them.</p>"
              "<h2>Statistics</h2>"
              "<p>Each challenge counts as an attempt at its distance. \"Statistics\u2026\" shows your "
              "attempts, solves, moves over the shortest and times, for unaided and aided solves "
              "apart. A solve is unaided when the coach's distance was hidden and no help was "
              "used.</p>"
              "<h2>Keys</h2>"
              "<p>Ctrl with an arrow key turns the current ring; Ctrl+Z undoes, Ctrl+Y redoes. "
              "\"Keyboard shortcuts\" in the Help menu lists every key.</p>");
}

// The version is put in after translation. The key keeps its "%1", so a new version number leaves
// translations valid, and a translation must keep the "%1" as well.
QString HelpWindows::aboutHtml() {
    return tr("<h2>Zelvo Cube Simulator %1</h2>"
              "<p>A simulator of a cube puzzle with six faces of 2×2 stickers: turn its rings, "
              "replay and solve games, and practise with a coach.</p>"
              "<p>Copyright 2026 The Zelvo Cube Simulator developers.</p>"
              "<p>This program is free software: you can redistribute it and/or modify it under the "
              "terms of the GNU General Public License as published by the Free Software Foundation, "
              "either version 3 of the License, or (at your option) any later version. It comes with "
              "absolutely no warranty.</p>")
        .arg(QStringLiteral(ZELVO_VERSION));
}

// Each pair holds the keys, then what they do, in the order the table shows them. make() takes its
// row count from this list, so a new pair needs no change there. The list only describes: it binds
// no key, so a shortcut changed where it is set must be changed here too.
QList<QPair<QString, QString>> HelpWindows::shortcutRows() {
    return {
        {tr("Ctrl+Left, Ctrl+Right, Ctrl+Up, Ctrl+Down"),
         tr("\"Shift Lt\", \"Shift Rt\", \"Shift Up\", \"Shift Dn\" on the current cell (first page)")},
        {tr("Ctrl+Z"), tr("\"Undo last\"")},
        {tr("Ctrl+Shift+Z, Ctrl+Y"), tr("Redo")},
        {tr("Ctrl+O, Ctrl+S"), tr("\"Open Zelvo Data\", \"Save Zelvo Data\"")},
        {tr("Ctrl+Q"), tr("Close the window")},
        {tr("F1"), tr("How to play")},
        {tr("Alt+F, Alt+E, Alt+S, Alt+H"), tr("The File, Edit, Solve and Help menus")},
        {tr("Arrows, Home, End, Page Up, Page Down"), tr("Move the current cell in the net")},
        {tr("Tab, Shift+Tab"), tr("Every control of the page, the shift commands and colour swatches included")},
        {tr("Space, Enter"), tr("On a shift command or a colour swatch: what a click does")},
        {tr("Escape"), tr("Close a dialog or help window")},
    };
}

}  // namespace zelvo::ui
