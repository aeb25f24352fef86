#include "ui/appsetup.h"

#include "ui/widgets.h"
#include "zelvo_version.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace zelvo::ui {

void setupApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("ZelvoCube"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvo Cube Simulator"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    installCommandAccessibility();
    (void)app;
}

}  // namespace zelvo::ui
