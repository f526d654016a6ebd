#include "shell/MainFrame_ui.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName("CMainFrame");
    setWindowTitle("Vardimo");
    resize(640, 420);
}
