// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sessionnotices.h"

namespace zelvo::ui {

// Turns the session's observer calls into Qt signals: each call emits the signal of the same name
// on the owning SessionNotices, with its arguments unchanged.
class SessionNotices::Relay : public SessionObserver {
public:
    explicit Relay(SessionNotices& notices) : notices_(notices) {}

    void netChanged() override { emit notices_.netChanged(); }
    void currentCellChanged() override { emit notices_.currentCellChanged(); }
    void logRowsChanged(int first, int last) override { emit notices_.logRowsChanged(first, last); }
    void logReset() override { emit notices_.logReset(); }
    void colorsChanged(const ColorChange& change) override { emit notices_.colorsChanged(change); }
    void gameChanged() override { emit notices_.gameChanged(); }

private:
    SessionNotices& notices_;
};

// The relay exists before it is registered, and at this point it only keeps the reference to this
// object.
SessionNotices::SessionNotices(Session& session, QObject* parent)
    : QObject(parent), session_(session), relay_(std::make_unique<Relay>(*this)) {
    session_.addObserver(relay_.get());
}

// Unregisters while relay_ is still alive, since members are destroyed after this body; the
// session must therefore outlive this object.
SessionNotices::~SessionNotices() { session_.removeObserver(relay_.get()); }

}  // namespace zelvo::ui
