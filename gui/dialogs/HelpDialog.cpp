// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/HelpDialog.h"

#include <QDir>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "gui/common/ControlIds.h"
#include "gui/common/Launch.h"
#include "models/HelpText.h"

namespace {

// Formats the first occurrence of text in the document, matching case, as the
// text was written to be searched.
void FormatFirst(QTextDocument* document, const QString& text, const QTextCharFormat& format) {
    QTextCursor found = document->find(text, 0, QTextDocument::FindCaseSensitively);
    if (!found.isNull())
        found.mergeCharFormat(format);
}

}  // namespace

QString HelpDialog::SettingsFolderText() {
    QString folder =
        QString::fromStdString(FileSettingsStore::DefaultPath().parent_path().string());
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

HelpDialog::HelpDialog(const SettingsStore& store, QWidget* parent)
    : QDialog(parent), store_(store) {
    setObjectName("HelpDialog");
    setWindowTitle(tr("Help"));
    DialogUnits du(font());
    setFixedSize(du.X(408), du.Y(215));

    auto* ok = WithControlId(new QPushButton(tr("OK"), this), 1);
    ok->setDefault(true);
    ok->setGeometry(du.Rect(349, 193, 50, 18));
    text_ = WithControlId(new QTextEdit(this), help::kTextBox);
    text_->setGeometry(du.Rect(7, 7, 392, 182));
    text_->setReadOnly(true);
    text_->setAccessibleName(tr("Help text"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* manual = WithControlId(new QPushButton(tr("&Manual"), this), help::kManualButton);
    manual->setGeometry(du.Rect(246, 193, 95, 18));
    manual->setAutoDefault(false);
    // Arial bold, 16 pixels from the top of the tallest letter to the bottom of
    // the lowest: a character cell, of which the em is about seven eighths.
    QFont buttonFont("Arial");
    buttonFont.setPixelSize(14);
    buttonFont.setBold(true);
    buttonFont.setStyleHint(QFont::SansSerif);
    manual->setFont(buttonFont);
    // A substituted face may be wider than Arial: grow leftwards, never clip.
    int needed = QFontMetrics(buttonFont).horizontalAdvance(manual->text()) + du.X(8);
    if (needed > manual->width())
        manual->setGeometry(manual->geometry().adjusted(manual->width() - needed, 0, 0, 0));

    QString folder = SettingsFolderText();
    QString text = QString::fromStdString(help::Text(folder.toStdString()));
    text_->setPlainText(text.replace(QStringLiteral("\r\n"), "\n"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // In the language of the text.
    for (const std::string& heading : help::Headings())
        FormatFirst(text_->document(), QString::fromStdString(heading), bold);
    QTextCharFormat coloured;
    coloured.setForeground(QColor(help::kFolderRed, help::kFolderGreen, help::kFolderBlue));
    FormatFirst(text_->document(), folder, coloured);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(manual, &QPushButton::clicked, this,
            [this] { OpenWebPage(store_, settings::kManualPage, QStringLiteral("manual"), this); });
}
