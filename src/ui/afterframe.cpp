// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/afterframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace zelvo::ui {

namespace {

class AfterFrameEvent : public QEvent {
public:
    AfterFrameEvent(QObject* context, std::function<void()> work)
        : QEvent(type()), context_(context), work_(std::move(work)) {}
    static QEvent::Type type() {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    void run() const {
        if (context_) work_();
    }

private:
    QPointer<QObject> context_;
    std::function<void()> work_;
};

// The X server gets a client's requests when its connection is flushed,
// which Qt does when the event loop waits; the frame painted just now goes
// out before the work that follows it.
void flushDisplay() {
#if QT_CONFIG(xcb)
    // (The offscreen platform answers as X11 too, without a connection.)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) xcb_flush(connection);
#endif
}

class AfterFrameRunner : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != AfterFrameEvent::type()) return QObject::event(event);
        flushDisplay();
        static_cast<AfterFrameEvent*>(event)->run();
        return true;
    }
};

AfterFrameRunner* runner() {
    static QPointer<AfterFrameRunner> instance;
    if (!instance) instance = new AfterFrameRunner;
    if (instance->parent() != QCoreApplication::instance()) instance->setParent(QCoreApplication::instance());
    return instance;
}

}  // namespace

void afterFrame(QObject* context, std::function<void()> work) {
    // Low priority, as Qt posts a window's repaint: after it, in order.
    QCoreApplication::postEvent(runner(), new AfterFrameEvent(context, std::move(work)), Qt::LowEventPriority);
}

void updateAfterFrame(QWidget* widget) {
    static const char* const kQueued = "zelvoUpdateAfterFrame";
    if (widget->property(kQueued).toBool()) return;
    widget->setProperty(kQueued, true);
    afterFrame(widget, [widget] {
        widget->setProperty(kQueued, false);
        widget->update();
    });
}

}  // namespace zelvo::ui
