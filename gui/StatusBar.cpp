#include "gui/StatusBar.h"

#include <QFontMetricsF>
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
// whatever the text; the label inside is only as wide as its text, so that a
// new text repaints the text and not the whole width of the bar beneath it.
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
    // The width of the label's size hint for its one line of plain text.
    // The hint itself lays the text out three times over (for its least
    // size too), most of a keystroke's work in the form; this shapes it once,
    // and once per text.
    int TextWidth() {
        const QFont font = label_->font();
        if (label_->text() != fittedText_ || font != fittedFont_) {
            fittedText_ = label_->text();
            fittedFont_ = font;
            const QMargins margins = label_->contentsMargins();
            fittedWidth_ = qCeil(QFontMetricsF(font).horizontalAdvance(fittedText_)) +
                           margins.left() + margins.right() + 2 * label_->margin();
        }
        return fittedWidth_;
    }

    QLabel* label_;
    int reservedWidth_;
    QString fittedText_;
    QFont fittedFont_;
    int fittedWidth_ = 0;
};

}  // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent),
      pane_(new QLabel(" ")),
      progressText_(new QLabel),
      busy_(new QProgressBar),
      cancel_(new QPushButton(QStringLiteral("Cancel"))) {
    setObjectName(QStringLiteral("StatusBar"));
    pane_->setObjectName(QStringLiteral("StatusPane"));
    pane_->setAccessibleName(QStringLiteral("Pane 1"));
    pane_->setTextInteractionFlags(Qt::NoTextInteraction);
    pane_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The pane's width is reserved by a text of 139 blanks.
    holder_ = new PaneHolder(pane_, pane_->fontMetrics().horizontalAdvance(QString(139, u' ')));
    addWidget(holder_, 1);

    progressText_->setObjectName(QStringLiteral("DownloadProgress"));
    busy_->setRange(0, 0);
    busy_->setMaximumWidth(120);
    busy_->setAccessibleName(QStringLiteral("Downloading currency rates"));
    cancel_->setObjectName(kCancelButtonName);
    cancel_->setToolTip(QStringLiteral("Stop downloading the currency rates (Esc)"));
    for (QWidget* part : {static_cast<QWidget*>(progressText_), static_cast<QWidget*>(busy_),
                          static_cast<QWidget*>(cancel_)}) {
        part->setParent(this);
        part->hide();
    }
    setSizeGripEnabled(true);
}

void StatusBar::SetPaneText(const QString& text) {
    pane_->setText(text);
    static_cast<PaneHolder*>(holder_)->Fit();
}

void StatusBar::SetWarning(bool warning) {
    if (warning == warning_)
        return;
    warning_ = warning;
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
