// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A status line that only assistive technology sees. announce() hands a
// screen reader one short text to speak now, without moving the focus:
// the line holds a notification that is shown with the text, and a screen
// reader speaks a notification when it appears (Orca speaks it without its
// role name, since it sits in a status bar). Each call shows it anew, so the
// same text twice is heard twice. A little later the notification is hidden
// and its text cleared, so no name in the window keeps an old summary.
//
// The line has no size and paints nothing; the window's look is unchanged.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QTimer;

namespace zelvo::ui {

// The notification inside the announcer; to assistive technology a
// notification whose name is the text announced.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

private:
    QString text_;
};

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);

    // Speaks `text` through any screen reader, once control is back in the
    // event loop; a later call before then adds its text to it. Nothing
    // for an empty text.
    void announce(const QString& text);
    // The same for a text written when it is spoken (after the frame that
    // shows the command), or earlier by composePending().
    using Composer = std::function<QString()>;
    void announce(Composer compose);
    // Writes the texts handed over as composers now: before a command
    // changes what they speak of.
    void composePending();
    // The text a screen reader can read now: the last one announced while
    // the notification shows, empty once it is hidden.
    QString text() const;
    // How long a notification stays before it is hidden and cleared.
    void setHoldTime(int milliseconds);

signals:
    // A text was handed to assistive technology.
    void announced(const QString& text);

private:
    void post();
    void showPending();
    void clear();

    QStringList pending_;
    std::vector<Composer> composers_;
    bool posted_ = false;
    Announcement* message_ = nullptr;
    QTimer* hold_ = nullptr;
};

// Installs the accessibility of announcers (a status bar holding a
// notification). Safe to call more than once; an announcer calls it when
// it is built.
void installAnnouncerAccessibility();

}  // namespace zelvo::ui
