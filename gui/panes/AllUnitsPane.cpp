#include "gui/panes/AllUnitsPane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>

#include "gui/panes/PaneFrame.h"
#include "gui/session/WindowSession.h"

AllUnitsPane::AllUnitsPane(WindowSession& doc, QWidget* parent)
    : QDockWidget(QStringLiteral("All Units"), parent), session_(doc), list_(new QListWidget) {
    setObjectName(QStringLiteral("AllUnitsPane"));
    list_->setObjectName(QStringLiteral("AllUnitsList"));
    list_->setAccessibleName(QStringLiteral("The input in every unit"));
    list_->setAccessibleDescription(
        QStringLiteral("Ctrl+C copies a value; a double-click makes its unit the output unit"));
    list_->setSortingEnabled(false);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setUniformItemSizes(true);
    setWidget(new PaneFrame(list_));
    setFocusProxy(list_);

    // The window's accelerators see key presses only after shortcuts: while
    // the list has the focus, Ctrl+C copies its row, not the output box.
    auto* copy = new QAction(QStringLiteral("&Copy"), list_);
    copy->setObjectName(QStringLiteral("AllUnitsCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    list_->addAction(copy);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &AllUnitsPane::CopyRow);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit outputRowPicked(list_->row(item)); });
}

void AllUnitsPane::Refill(const ConversionForm& form) {
    rows_.Update(session_.UserSession(), form, session_.Prefs());
    const std::vector<AllUnitsRow>& rows = rows_.Rows();
    // Rewrites only rows whose text changed: this runs on every keystroke.
    while (list_->count() > static_cast<int>(rows.size()))
        delete list_->takeItem(list_->count() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QString text = QString::fromStdString(rows[i].value);
        if (!text.isEmpty())
            text += QStringLiteral("  ");
        text += QString::fromStdString(rows[i].label);
        if (QListWidgetItem* item = list_->item(static_cast<int>(i))) {
            if (item->text() != text)
                item->setText(text);
        } else {
            list_->addItem(text);
        }
    }
}

void AllUnitsPane::CopyRow() {
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.Rows().size())
        return;
    QApplication::clipboard()->setText(
        QString::fromStdString(rows_.Rows()[static_cast<std::size_t>(row)].value));
}
