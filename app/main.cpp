#include <QApplication>

#include "gui/Application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return Application::Run(app);
}
