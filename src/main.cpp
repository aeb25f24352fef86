// ZelvoCube: the program's main block.
#include <QApplication>

#include "ui/appsetup.h"
#include "ui/mainwindow.h"
#include "ui/prompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zelvo::ui::setupApplication(app);
    zelvo::ui::QtPrompts prompts;
    zelvo::ui::MainWindow window(prompts);
    window.show();
    return QApplication::exec();
}
