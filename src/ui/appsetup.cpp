// SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appsetup.h"

#include "ui/translations.h"
#include "ui/widgets.h"
#include "zelvo_version.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace zelvo::ui {

void setupApplicationNames() {
    // QSettings derives its storage place from the organization and application names, so changing
    // either leaves settings already saved behind.
    QCoreApplication::setOrganizationName(QStringLiteral("zelvocube"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zelvocube.org"));
    QCoreApplication::setApplicationName(QStringLiteral("ZelvoCube"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));
}

void setupApplication(QApplication& app) {
    setupApplicationNames();
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvo Cube Simulator"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The font database needs a running QGuiApplication, so this cannot move to
    // setupApplicationNames().
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        // Regular and bold are separate files, each checked by itself: if one is missing the other
        // is still loaded, and if both are, the system's substitute stands in.
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    installCommandAccessibility();
    installTranslations(app);
}

}  // namespace zelvo::ui
