// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "ui/afterframe.h"

namespace zelvo::ui {

namespace {

constexpr int kDefaultHoldMs = 5000;

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::StatusBar) {}
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* message) : QAccessibleWidget(message, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcement*>(widget())->text();
        return {};
    }
};

QAccessibleInterface* announcerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        if (auto* message = qobject_cast<Announcement*>(object)) return new AnnouncementAccessible(message);
    return nullptr;
}

}  // namespace

void installAnnouncerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    (void)installed;
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAnnouncerAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    message_ = new Announcement(this);
    message_->setGeometry(0, 0, 0, 0);
    message_->hide();
    hold_ = new QTimer(this);
    hold_->setSingleShot(true);
    hold_->setInterval(kDefaultHoldMs);
    connect(hold_, &QTimer::timeout, this, &Announcer::clear);
}

void Announcer::announce(const QString& text) {
    if (!text.isEmpty()) announce([text] { return text; });
}

void Announcer::announce(Composer compose) {
    composers_.push_back(std::move(compose));
    post();
}

// Shown once the events of the command that led here have gone out (a new
// current cell takes the focus first), so the summary comes last; and after
// the frame that shows the command, which does not wait for its words.
void Announcer::post() {
    if (posted_) return;
    posted_ = true;
    afterFrame(this, [this] { showPending(); });
}

void Announcer::composePending() {
    std::vector<Composer> composers;
    composers.swap(composers_);
    for (const Composer& compose : composers)
        if (QString text = compose(); !text.isEmpty()) pending_ << text;
}

void Announcer::showPending() {
    posted_ = false;
    composePending();
    if (pending_.isEmpty()) return;
    // Hidden first, so that a screen reader hears each text as a new
    // notification, the same text too.
    message_->hide();
    message_->setText(pending_.join(QLatin1Char(' ')));
    pending_.clear();
    message_->show();
    hold_->start();
    emit announced(message_->text());
}

QString Announcer::text() const { return message_->isVisibleTo(this) ? message_->text() : QString(); }

void Announcer::setHoldTime(int milliseconds) { hold_->setInterval(milliseconds); }

void Announcer::clear() {
    message_->hide();
    message_->setText({});
}

}  // namespace zelvo::ui
