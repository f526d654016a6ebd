#include <QApplication>

#include "shell/VardimoApp_ui.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return CVardimoApp::Run(app);
}
