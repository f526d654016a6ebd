// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/StatusBar.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QtMath>
#include <algorithm>

namespace {

// Holds the pane's label in the bar's layout. A label asks its parent's
// layout to lay out again at each new text (its size hint follows the text),
// which in the bar reached the whole window, docks and all, at every
// keystroke. The holder keeps the reserved width (one line of text tall)
// whatever the text; the label inside is about as wide as its text, so that
// a new text repaints the text and not the whole width of the bar beneath it.
class PaneHolder : public QWidget {
  public:
    PaneHolder(QLabel* label, int reservedWidth) : label_(label), reservedWidth_(reservedWidth) {
        label_->setParent(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSize sizeHint() const override { return {reservedWidth_, label_->sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // After a new text, font or style of the label.
    void Fit() {
        const QRect fitted(0, 0, std::min(width(), TextWidth()), height());
        if (label_->geometry() != fitted)
            label_->setGeometry(fitted);
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        Fit();
    }
    // The label's new size hint reaches its parent as a layout request.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            Fit();
        return QWidget::event(event);
    }

  private:
    // About the width of the label's size hint for its one line of plain
    // text, never less. The text changes at every keystroke, and shaping it
    // (the hint lays it out three times over) was most of a keystroke's work
    // in the form. Shaping only draws letters together (kerning, ligatures),
    // so the advances of the characters one by one, kept per character, add
    // up to the text's width or a few pixels more; one average character
    // more covers the rounding and a rare pair that a font sets apart. A
    // script that shaping rearranges is measured as a whole.
    int TextWidth() {
        const QFont font = label_->font();
        if (font != fittedFont_) {
            fittedFont_ = font;
            metrics_ = QFontMetricsF(font);
            advances_.clear();
            fittedWidth_ = -1;
        }
        const QString text = label_->text();
        if (fittedWidth_ >= 0 && text == fittedText_)
            return fittedWidth_;
        fittedText_ = text;
        qreal width = metrics_.averageCharWidth();
        for (const QChar c : text) {
            if (c.unicode() >= 0x0590) {  // Hebrew onwards, surrogates included
                width = metrics_.horizontalAdvance(text);
                break;
            }
            auto at = advances_.constFind(c.unicode());
            if (at == advances_.cend())
                at = advances_.insert(c.unicode(), metrics_.horizontalAdvance(c));
            width += *at;
        }
        const QMargins margins = label_->contentsMargins();
        fittedWidth_ = qCeil(width) + margins.left() + margins.right() + 2 * label_->margin();
        return fittedWidth_;
    }

    QLabel* label_;
    int reservedWidth_;
    QString fittedText_;
    QFont fittedFont_;
    QFontMetricsF metrics_{QFont()};
    QHash<char16_t, qreal> advances_;
    int fittedWidth_ = -1;
};

}  // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent),
      pane_(new QLabel(" ")),
      progressText_(new QLabel),
      busy_(new QProgressBar),
      cancel_(new QPushButton(tr("Cancel"))) {
    setObjectName(QStringLiteral("StatusBar"));
    pane_->setObjectName(QStringLiteral("StatusPane"));
    // The bar is the window's status; the pane is read by its text, not by a
    // name of its own.
    setAccessibleName(tr("Status"));
    pane_->setTextInteractionFlags(Qt::NoTextInteraction);
    pane_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The pane's width is reserved by a text of 139 blanks.
    holder_ = new PaneHolder(pane_, pane_->fontMetrics().horizontalAdvance(QString(139, u' ')));
    addWidget(holder_, 1);

    progressText_->setObjectName(QStringLiteral("DownloadProgress"));
    busy_->setRange(0, 0);
    busy_->setMaximumWidth(120);
    busy_->setAccessibleName(tr("Downloading currency rates"));
    cancel_->setObjectName(kCancelButtonName);
    cancel_->setToolTip(tr("Stop downloading the currency rates (Esc)"));
    for (QWidget* part : {static_cast<QWidget*>(progressText_), static_cast<QWidget*>(busy_),
                          static_cast<QWidget*>(cancel_)}) {
        part->setParent(this);
        part->hide();
    }
    setSizeGripEnabled(true);
}

void StatusBar::SetPaneText(const QString& text) {
    if (text == pane_->text())
        return;
    pane_->setText(text);
    static_cast<PaneHolder*>(holder_)->Fit();
    // A screen reader announces the new status (the rates' age, a warning).
    QAccessibleEvent changed(pane_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void StatusBar::SetWarning(bool warning) {
    if (warning == warning_)
        return;
    warning_ = warning;
    if (warning) {
        QAccessibleEvent alert(pane_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    // Dark red and bold read as a warning on every look's status bar.
    pane_->setStyleSheet(warning ? QStringLiteral("color: #a40000; font-weight: bold;")
                                 : QString());
    // Bold is wider.
    static_cast<PaneHolder*>(holder_)->Fit();
}

void StatusBar::ShowDownload(bool running) {
    progressText_->clear();
    if (running == downloadShown_)
        return;
    downloadShown_ = running;
    // In the bar's layout only while a download runs: idle, they would widen
    // the window's smallest size.
    for (QWidget* part : {static_cast<QWidget*>(progressText_), static_cast<QWidget*>(busy_),
                          static_cast<QWidget*>(cancel_)}) {
        if (running) {
            addPermanentWidget(part);
            part->show();
        } else {
            removeWidget(part);
        }
    }
}

void StatusBar::SetDownloadProgress(const QString& text) {
    progressText_->setText(text);
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    QStatusBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit leftButtonReleased();
}
