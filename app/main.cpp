#include <QApplication>

#include "gui/window/Application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return Application::Run(app);
}
