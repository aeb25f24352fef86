// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session's notices as Qt signals. A view connects to the ones it
// shows and reads the session when told; Qt drops the connection when the
// view goes, so no view has to unsubscribe, in whatever order the window's
// parts are destroyed. The notices object itself must go before the
// session (a member declared after it does).
#pragma once

#include <QObject>
#include <memory>

#include "session/session.h"

namespace zelvo::ui {

class SessionNotices : public QObject {
    Q_OBJECT
public:
    // `session` must outlive this object.
    explicit SessionNotices(Session& session, QObject* parent = nullptr);
    ~SessionNotices() override;

    Session& session() const { return session_; }

signals:
    void netChanged();
    void currentCellChanged();
    void logRowsChanged(int first, int last);
    void logReset();
    void colorsChanged(zelvo::ColorChange change);
    void gameChanged();

private:
    // Subscribed to the session; emits each notice as the signal of its name.
    class Relay;

    Session& session_;
    std::unique_ptr<Relay> relay_;
};

}  // namespace zelvo::ui
