// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace zelvo::ui {

namespace {

constexpr auto kFolderKey = "files/lastFolder";
constexpr auto kPlaceKey = "window/place";
constexpr int kMinimumTitleHeight = 20;
constexpr auto kCoachShownKey = "coach/shown";
constexpr auto kCoachHelpfulKey = "coach/helpfulMoves";

}  // namespace

void rememberFolderOf(const QString& filePath) {
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir(folder).exists()) return;
    QSettings().setValue(QString::fromLatin1(kFolderKey), folder);
}

std::optional<QString> rememberedFolder() {
    const QString folder = QSettings().value(QString::fromLatin1(kFolderKey)).toString();
    if (folder.isEmpty() || !QDir(folder).exists()) return std::nullopt;
    return folder;
}

void rememberWindowPlace(const QPoint& frameTopLeft) {
    QSettings().setValue(QString::fromLatin1(kPlaceKey), frameTopLeft);
}

std::optional<QPoint> rememberedPlace(const QSize& frameSize, int titleHeight) {
    const QVariant stored = QSettings().value(QString::fromLatin1(kPlaceKey));
    if (!stored.canConvert<QPoint>()) return std::nullopt;
    const QPoint place = stored.toPoint();
    const QRect titleBar(place, QSize(frameSize.width(), std::max(titleHeight, kMinimumTitleHeight)));
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onScreen = std::any_of(screens.begin(), screens.end(), [&](const QScreen* s) {
        return s->availableGeometry().contains(titleBar);
    });
    if (!onScreen) return std::nullopt;
    return place;
}

CoachChoices rememberedCoachChoices() {
    const QSettings settings;
    const CoachChoices fallback;
    return {settings.value(QString::fromLatin1(kCoachShownKey), fallback.shown).toBool(),
            settings.value(QString::fromLatin1(kCoachHelpfulKey), fallback.helpfulMoves).toBool()};
}

void rememberCoachChoices(const CoachChoices& choices) {
    QSettings settings;
    settings.setValue(QString::fromLatin1(kCoachShownKey), choices.shown);
    settings.setValue(QString::fromLatin1(kCoachHelpfulKey), choices.helpfulMoves);
}

}  // namespace zelvo::ui
