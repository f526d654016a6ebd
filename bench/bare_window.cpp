// SPDX-License-Identifier: GPL-3.0-or-later

// A second floor for the start-up comparison, beside bare_form.cpp: a bare
// Qt 6 window holding the kinds of widgets the main window has around its form
// (toolbar, tabs, chooser, two empty lists, two edit boxes, labels, group
// boxes, two tabbed dock panes, a status bar), with no data behind them but
// one: what is typed into the first edit box shows converted in the second at
// each keystroke, as the main window's form does.
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    auto* toolbar = new QToolBar;
    for (const char* text : {"One", "Two", "Three", "Four", "Five"})
        toolbar->addAction(QString::fromLatin1(text));
    auto* tabs = new QTabBar;
    for (const char* text : {"File", "Edit", "View", "Help"})
        tabs->addTab(QString::fromLatin1(text));
    topLayout->addWidget(toolbar);
    topLayout->addWidget(tabs);
    window.setMenuWidget(top);

    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    auto* group = new QGroupBox(QStringLiteral("Select Category"));
    auto* chooser = new QComboBox(group);
    chooser->addItems({"Distance", "Temperature"});
    layout->addWidget(group);
    auto* lists = new QGroupBox(QStringLiteral("Select Units"));
    auto* listLayout = new QHBoxLayout(lists);
    listLayout->addWidget(new QListWidget);
    listLayout->addWidget(new QListWidget);
    layout->addWidget(lists);
    auto* result = new QGroupBox(QStringLiteral("Result"));
    auto* resultLayout = new QHBoxLayout(result);
    auto* input = new QLineEdit(QStringLiteral("1"));
    auto* output = new QLineEdit;
    output->setReadOnly(true);
    QObject::connect(input, &QLineEdit::textEdited, output, [output](const QString& text) {
        output->setText(QString::number(text.toDouble() / 0.3048, 'g', 8));
    });
    resultLayout->addWidget(input);
    resultLayout->addWidget(output);
    resultLayout->addWidget(new QLabel(QStringLiteral("Static")));
    layout->addWidget(result);
    window.setCentralWidget(form);

    auto* history = new QDockWidget(QStringLiteral("History"));
    history->setWidget(new QListWidget);
    auto* search = new QDockWidget(QStringLiteral("Search Units"));
    search->setWidget(new QListWidget);
    window.addDockWidget(Qt::RightDockWidgetArea, history);
    window.tabifyDockWidget(history, search);
    window.statusBar()->showMessage(QStringLiteral(" "));
    window.resize(940, 640);
    window.show();
    input->setFocus();
    return app.exec();
}
