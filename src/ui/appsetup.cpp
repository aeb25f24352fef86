#include "ui/appsetup.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

void setupApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("ZelvoCube"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvo Cube Simulator"));
    QApplication::setApplicationVersion(QStringLiteral("2.5.0.2"));
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    (void)app;
}
