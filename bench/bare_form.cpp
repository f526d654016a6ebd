// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the start-up comparison: a bare Qt 6 form with the widget mix
// of the converter's form: one window, a combo box, two list widgets of 30
// rows, two line edits, four labels, a group box and a status bar, with no
// data behind them but one: what is typed into the first edit box shows
// converted in the second at each keystroke, as the main window's form does.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QListWidget* ListOfThirtyRows() {
    auto* list = new QListWidget;
    for (int row = 1; row <= 30; ++row)
        list->addItem(QStringLiteral("Unit %1").arg(row));
    list->setCurrentRow(0);
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Form"));

    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* chooser = new QComboBox;
    chooser->addItems({QStringLiteral("Distance"), QStringLiteral("Temperature")});
    layout->addWidget(chooser);

    auto* group = new QGroupBox(QStringLiteral("Convert"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("From")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("To")), 0, 1);
    grid->addWidget(ListOfThirtyRows(), 1, 0);
    grid->addWidget(ListOfThirtyRows(), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Unit 1")), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Unit 1")), 2, 1);
    auto* input = new QLineEdit(QStringLiteral("1"));
    auto* output = new QLineEdit;
    output->setReadOnly(true);
    QObject::connect(input, &QLineEdit::textEdited, output, [output](const QString& text) {
        output->setText(QString::number(text.toDouble() / 0.3048, 'g', 8));
    });
    grid->addWidget(input, 3, 0);
    grid->addWidget(output, 3, 1);
    layout->addWidget(group);
    window.setCentralWidget(form);

    window.statusBar()->showMessage(QStringLiteral(" "));
    window.resize(940, 640);
    window.show();
    input->setFocus();
    return app.exec();
}
