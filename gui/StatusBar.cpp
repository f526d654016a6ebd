#include "gui/StatusBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// Holds the pane's label in the bar's layout. A label asks its parent's
// layout to lay out again at each new text (its size hint follows the text),
// which in the bar reached the whole window, docks and all, at every
// keystroke. The holder keeps the size the pane had (the reserved width, one
// line of text) and passes its geometry on to the label; a new text only
// repaints.
class PaneHolder : public QWidget {
  public:
    explicit PaneHolder(QLabel* label) : label_(label) {
        label_->setParent(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QSize sizeHint() const override {
        return {label_->minimumWidth(), label_->sizeHint().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        label_->setGeometry(rect());
    }

  private:
    QLabel* label_;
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
    // The pane's width is reserved by a text of 139 blanks.
    pane_->setMinimumWidth(pane_->fontMetrics().horizontalAdvance(QString(139, u' ')));
    pane_->setTextInteractionFlags(Qt::NoTextInteraction);
    pane_->setAttribute(Qt::WA_TransparentForMouseEvents);
    addWidget(new PaneHolder(pane_), 1);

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
}

void StatusBar::SetWarning(bool warning) {
    if (warning == warning_)
        return;
    warning_ = warning;
    // Dark red and bold read as a warning on every look's status bar.
    pane_->setStyleSheet(warning ? QStringLiteral("color: #a40000; font-weight: bold;")
                                 : QString());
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
