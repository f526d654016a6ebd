// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/AboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Preferences.h"
#include "gui/common/ControlIds.h"
#include "gui/common/Launch.h"
#include "gui/common/ModelText.h"
#include "models/AboutText.h"

namespace {

// At where, or wider, up to the x of right, for a translation longer than
// the English.
QLabel* Text(QWidget* parent, const QString& text, QRect where, int right = 0) {
    auto* label = new QLabel(text, parent);
    const int needed = label->sizeHint().width();
    if (needed > where.width() && right > where.left())
        where.setWidth(std::min(needed, right - where.left()));
    label->setGeometry(where);
    return label;
}

// The licence's whole text, from the program's own resources, so that it is
// there wherever and however the program was installed.
void ShowLicence(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("LicenceDialog");
    dialog.setWindowTitle(ModelText(about::kLicenceCaption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QPlainTextEdit(&dialog);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFile file(QStringLiteral(":/LICENSE"));
    if (file.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(file.readAll()));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    QFontMetrics metrics(text->font());
    dialog.resize(metrics.horizontalAdvance(QString(82, 'x')), metrics.height() * 30);
    dialog.exec();
}

}  // namespace

AboutDialog::AboutDialog(const SettingsStore& store, QWidget* parent)
    : QDialog(parent), store_(store) {
    setObjectName("AboutDialog");
    setWindowTitle(ModelText(about::kCaption));
    DialogUnits du(font());
    setFixedSize(du.X(268), du.Y(182));

    Text(this, ModelText(about::kCreditLine), du.Rect(58, 13, 114, 8), du.X(261));
    Text(this, QString::fromStdString(about::VersionLine()), du.Rect(58, 26, 128, 8), du.X(202));
    QLabel* noticeLine = WithControlId(
        Text(this, ModelText(about::kNoticeLineText), du.Rect(58, 39, 85, 8)), about::kNoticeLine);
    auto* icon = new QLabel(this);
    icon->setGeometry(du.Rect(23, 20, 21, 20));
    QIcon appIcon = QApplication::windowIcon();
    if (appIcon.isNull())
        appIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
    icon->setPixmap(appIcon.pixmap(icon->size().boundedTo(QSize(32, 32))));

    // The picture area sits 20 pixels below the notice line whatever the
    // font makes of the dialog units; the logo is drawn there by the dialog
    // at its own size, which may reach below the area.
    pictureArea_ = WithControlId(new QWidget(this), about::kPictureArea);
    QRect line = noticeLine->geometry();
    about::Rect area = about::PictureArea(
        {line.left(), line.top(), line.left() + line.width(), line.top() + line.height()});
    pictureArea_->setGeometry(area.left, area.top, area.right - area.left, area.bottom - area.top);
    pictureArea_->setCursor(Qt::PointingHandCursor);
    pictureArea_->installEventFilter(this);

    notice_ = WithControlId(new QPlainTextEdit(this), about::kNoticeBox);
    notice_->setGeometry(du.Rect(6, 109, 246, 43));
    notice_->setReadOnly(true);
    notice_->setPlainText(ModelText(about::kNotice));

    // Beside the notice line, clear of the picture area below it.
    auto* licence = new QPushButton(ModelText(about::kLicenceButton), this);
    licence->setObjectName("LicenceButton");
    licence->setGeometry(du.Rect(204, 36, 57, 14));
    connect(licence, &QPushButton::clicked, this, [this] { ShowLicence(this); });

    // Clear of OK, at 211.
    Text(this, ModelText(about::kTermsLine), du.Rect(7, 155, 190, 8), du.X(209));
    // A page of the installed documentation is named by its file alone; the
    // folder it was found in means nothing to the reader.
    QUrl product = WebPageUrl(store_, settings::kProductPage, QStringLiteral("updates"));
    QString shown = product.isLocalFile() ? product.fileName() : product.toDisplayString();
    if (product.isLocalFile() && product.hasFragment())
        shown += "#" + product.fragment();
    link_ = WithControlId(Text(this, shown, du.Rect(7, 165, 187, 8), du.X(209)), about::kLink);
    QPalette blue = link_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link_->setPalette(blue);
    link_->setCursor(Qt::PointingHandCursor);
    link_->installEventFilter(this);

    auto* ok = WithControlId(new QPushButton(tr("OK"), this), 1);
    ok->setDefault(true);
    ok->setGeometry(du.Rect(211, 159, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    logo_.Load(Picture::kLogo, "GIF");
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == link_)
            OpenWebPage(store_, settings::kProductPage, QStringLiteral("updates"), this);
        else if (watched == pictureArea_)
            OpenWebPage(store_, settings::kHomePage, QStringLiteral("home"), this);
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    logo_.UpdateSizeForDevice(this);
    QPoint origin = pictureArea_->geometry().topLeft();
    const about::Rect r = about::kLogoRect;
    logo_.Show(&painter, origin.x() + r.left, origin.y() + r.top, origin.x() + r.right,
               origin.y() + r.bottom);
}
