// ZelvoCube: the program's main block.
#include <QApplication>

#include "ui/UntMain.h"
#include "ui/appsetup.h"
#include "ui/prompts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setupApplication(app);
    QtPrompts prompts;
    TfrmZelvo frmZelvo(prompts);
    frmZelvo.show();
    return QApplication::exec();
}
