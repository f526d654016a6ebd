#include "shell/VardimoApp_ui.h"

#include <clocale>

#include "shell/MainFrame_ui.h"

int CVardimoApp::Run(QApplication& app) {
    // QApplication adopted the user's locale for the C library; numbers are
    // read and written locale-independently, but keep printf-family calls in
    // third-party code honest too.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Vardimo");
    QApplication::setOrganizationName("Zentrik");
    CMainFrame frame;
    frame.show();
    return app.exec();
}
