// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <memory>

#include <sys/stat.h>

namespace zelvo::ui {

namespace {

constexpr auto kFolderKey = "files/lastFolder";
constexpr auto kPlaceKey = "window/place";
constexpr int kMinimumTitleHeight = 20;
constexpr auto kCoachShownKey = "coach/shown";
constexpr auto kCoachHelpfulKey = "coach/helpfulMoves";

// QSettings opens its files as it is made, and opening a FIFO waits for a
// writer for ever. The folder it uses (QSettings::setPath may move it) is
// learnt from settings of a name nobody uses, which opens nothing.
QString userSettingsFolder() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(".zelvocube-probe"),
                          QStringLiteral("probe"));
    return QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
}

// The program's settings, or nothing when one of the files QSettings would
// open (the program's own, the organisation's) is there but not a regular
// file.
std::unique_ptr<QSettings> openSettings() {
    const QString folder = userSettingsFolder();
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    for (const QString& file : {folder + QLatin1Char('/') + organization + QLatin1Char('/') + application +
                                    QStringLiteral(".conf"),
                                folder + QLatin1Char('/') + organization + QStringLiteral(".conf")}) {
        struct stat st {};
        if (::stat(QFile::encodeName(file).constData(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
    }
    return std::make_unique<QSettings>();
}

std::optional<QPoint> rememberedPlace() {
    const auto settings = openSettings();
    if (!settings) return std::nullopt;
    const QVariant stored = settings->value(QString::fromLatin1(kPlaceKey));
    if (!stored.canConvert<QPoint>()) return std::nullopt;
    return stored.toPoint();
}

}  // namespace

void rememberFolderOf(const QString& filePath) {
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir(folder).exists()) return;
    const auto settings = openSettings();
    // Unchanged, the file is not written again (each write syncs it to disk).
    if (settings && settings->value(QString::fromLatin1(kFolderKey)).toString() != folder)
        settings->setValue(QString::fromLatin1(kFolderKey), folder);
}

std::optional<QString> rememberedFolder() {
    const auto settings = openSettings();
    if (!settings) return std::nullopt;
    const QString folder = settings->value(QString::fromLatin1(kFolderKey)).toString();
    if (folder.isEmpty() || !QDir(folder).exists()) return std::nullopt;
    return folder;
}

void rememberWindowPlace(const QPoint& frameTopLeft) {
    if (const auto settings = openSettings()) settings->setValue(QString::fromLatin1(kPlaceKey), frameTopLeft);
}

bool mostlyInside(const QRect& frame, int titleHeight, const QRect& area) {
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), std::max(titleHeight, kMinimumTitleHeight)));
    if (!area.contains(titleBar)) return false;
    const QRect inside = frame.intersected(area);
    return 2 * qint64(inside.width()) * inside.height() >= qint64(frame.width()) * frame.height();
}

QPoint initialWindowPlace(const QSize& frameSize, int titleHeight, const QScreen* screen) {
    if (const auto place = rememberedPlace()) {
        const QRect frame(*place, frameSize);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (std::any_of(screens.begin(), screens.end(),
                        [&](const QScreen* s) { return mostlyInside(frame, titleHeight, s->availableGeometry()); }))
            return *place;
    }
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    QPoint topLeft = area.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    // A window larger than the screen keeps its title and menu bar on it.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frameSize.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frameSize.height())));
    return topLeft;
}

CoachChoices rememberedCoachChoices() {
    const CoachChoices fallback;
    const auto settings = openSettings();
    if (!settings) return fallback;
    return {settings->value(QString::fromLatin1(kCoachShownKey), fallback.shown).toBool(),
            settings->value(QString::fromLatin1(kCoachHelpfulKey), fallback.helpfulMoves).toBool()};
}

void rememberCoachChoices(const CoachChoices& choices) {
    const auto settings = openSettings();
    if (!settings) return;
    settings->setValue(QString::fromLatin1(kCoachShownKey), choices.shown);
    settings->setValue(QString::fromLatin1(kCoachHelpfulKey), choices.helpfulMoves);
}

}  // namespace zelvo::ui
