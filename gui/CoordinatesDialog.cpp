#include "gui/CoordinatesDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

QString IdName(int id) {
    return QString::number(id);
}

bool TextAllowed(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        if (!CoordinateKeyAllowed(c))
            return false;
    }
    return true;
}

// Whatever reaches a field by paste or by a drop passes the filter that
// typing does: the whole new text is checked.
class AllowedText : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return TextAllowed(input) ? Acceptable : Invalid;
    }
};

// Whether the key would reach a control as a typed character the filter
// refuses. Keys that act on their own (Enter, Esc, Tab, Delete, the arrows,
// the clipboard and undo shortcuts) are not typed characters and pass; any
// other Ctrl with a letter would type a control character.
bool RefusedKey(const QKeyEvent& key) {
    for (QKeySequence::StandardKey editing :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (key.matches(editing))
            return false;
    }
    const int k = key.key();
    const Qt::KeyboardModifiers mods = key.modifiers();
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    if ((mods & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return !CoordinateKeyAllowed(static_cast<char32_t>(k - Qt::Key_A + 1));
    switch (k) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return false;
        default:
            break;
    }
    return !TextAllowed(key.text());
}

// A label that names its field for a screen reader.
QLabel* Labelled(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

QGroupBox* Group(const QString& title, QLayout* layout) {
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

}  // namespace

CoordinatesDialog::CoordinatesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Coordinate Conversion");
    setObjectName(IdName(coords_id::kDialog));

    ellipsoid_ = new QComboBox;
    ellipsoid_->setObjectName(IdName(coords_id::kEllipsoid));
    for (const Ellipsoid& e : kEllipsoids)
        ellipsoid_->addItem(QString::fromUtf8(e.name.data(), static_cast<int>(e.name.size())));
    for (int id = coords_id::kFirstEdit; id <= coords_id::kLastEdit; ++id) {
        Edit(id) = new QLineEdit;
        Edit(id)->setObjectName(IdName(id));
        Edit(id)->setValidator(new AllowedText(Edit(id)));
    }
    northern_ = new QRadioButton("Nor&thern");
    northern_->setObjectName(IdName(coords_id::kNorthern));
    southern_ = new QRadioButton("&Southern");
    southern_->setObjectName(IdName(coords_id::kSouthern));
    hemisphere_ = new QButtonGroup(this);
    hemisphere_->addButton(northern_, 0);
    hemisphere_->addButton(southern_, 1);

    // Names for a screen reader: the fields with a label take its text
    // (Labelled below), the degree, minute and second fields have none.
    ellipsoid_->setAccessibleName("Ellipsoid");
    const char* const parts[] = {"degrees", "minutes", "seconds"};
    for (int i = 0; i < 3; ++i) {
        Edit(coords_id::kLatitudeDegrees + i)->setAccessibleName(QString("Latitude ") + parts[i]);
        Edit(coords_id::kLongitudeDegrees + i)->setAccessibleName(QString("Longitude ") + parts[i]);
    }

    auto* ellipsoidRow = new QVBoxLayout;
    ellipsoidRow->addWidget(ellipsoid_);

    auto* decimal = new QGridLayout;
    decimal->addWidget(Labelled("&Latitude ", Edit(coords_id::kLatitude)), 0, 0);
    decimal->addWidget(Edit(coords_id::kLatitude), 0, 1);
    decimal->addWidget(Labelled("L&ongitude", Edit(coords_id::kLongitude)), 1, 0);
    decimal->addWidget(Edit(coords_id::kLongitude), 1, 1);

    // Room for a full latitude as users type it; D/M/S fields are short.
    const int decimalWidth = fontMetrics().horizontalAdvance("-000.00000000") + 12;
    Edit(coords_id::kLatitude)->setMinimumWidth(decimalWidth);
    Edit(coords_id::kLongitude)->setMinimumWidth(decimalWidth);

    auto* dms = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        dms->addWidget(Edit(coords_id::kLatitudeDegrees + i), 0, i);
        dms->addWidget(Edit(coords_id::kLongitudeDegrees + i), 1, i);
    }

    auto* utm = new QGridLayout;
    utm->addWidget(Labelled("&Northing ", Edit(coords_id::kNorthing)), 0, 0);
    utm->addWidget(Edit(coords_id::kNorthing), 0, 1);
    utm->addWidget(Labelled("E&asting", Edit(coords_id::kEasting)), 1, 0);
    utm->addWidget(Edit(coords_id::kEasting), 1, 1);
    utm->addWidget(Labelled("&Zone Number", Edit(coords_id::kZone)), 0, 2);
    utm->addWidget(Edit(coords_id::kZone), 0, 3);
    auto* hemisphere = new QGridLayout;
    hemisphere->addWidget(northern_, 0, 0);
    hemisphere->addWidget(southern_, 1, 0);
    utm->addWidget(Labelled("&Hemisphere", northern_), 1, 2);
    utm->addLayout(hemisphere, 1, 3);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Group("Select &Ellipsoid ", ellipsoidRow), 0, 0, 1, 2);
    grid->addWidget(Group("Decimal Lat / Long  ", decimal), 1, 0);
    grid->addWidget(Group("  &Degrees     Minutes     Seconds", dms), 1, 1);
    grid->addWidget(Group("UTM ", utm), 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    ellipsoid_->installEventFilter(this);
    for (QLineEdit* edit : edits_)
        edit->installEventFilter(this);

    // Connected only now, so that filling the list above recomputes nothing.
    connect(ellipsoid_, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.ChangeEllipsoid(index, *this); });
    for (int id = coords_id::kFirstEdit; id <= coords_id::kLastEdit; ++id) {
        const CoordinateNotation from = id == coords_id::kLatitude || id == coords_id::kLongitude
                                            ? CoordinateNotation::Decimal
                                        : id >= coords_id::kNorthing ? CoordinateNotation::Utm
                                                                     : CoordinateNotation::Dms;
        connect(Edit(id), &QLineEdit::textChanged, this, [this, from] { Recompute(from); });
    }
    connect(northern_, &QRadioButton::clicked, this,
            [this] { Recompute(CoordinateNotation::Utm); });
    connect(southern_, &QRadioButton::clicked, this,
            [this] { Recompute(CoordinateNotation::Utm); });

    model_.Open(*this);
}

CoordinatesDialog::~CoordinatesDialog() = default;

void CoordinatesDialog::Open(QWidget* parent) {
    CoordinatesDialog dialog(parent);
    dialog.exec();
}

void CoordinatesDialog::Recompute(CoordinateNotation from) {
    model_.Recompute(from, *this);
}

void CoordinatesDialog::accept() {
    if (std::optional<int> bad = model_.ReadFrom(*this)) {
        TellNotWholeNumber(NotWholeNumberMessage(*bad));
        return;
    }
    QDialog::accept();
}

void CoordinatesDialog::keyPressEvent(QKeyEvent* event) {
    // With no push buttons, Enter would otherwise do nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CoordinatesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && RefusedKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::InputMethod &&
        !TextAllowed(static_cast<QInputMethodEvent*>(event)->commitString()))
        return true;
    return QDialog::eventFilter(watched, event);
}

int CoordinatesDialog::EllipsoidSelection() const {
    return ellipsoid_->currentIndex();
}

std::string CoordinatesDialog::EditText(int id) const {
    return Edit(id)->text().toStdString();
}

int CoordinatesDialog::CheckedHemisphere() const {
    return hemisphere_->checkedId();
}

void CoordinatesDialog::SelectEllipsoid(int index) {
    ellipsoid_->setCurrentIndex(index);
}

void CoordinatesDialog::SetEditText(int id, const std::string& text) {
    Edit(id)->setText(QString::fromStdString(text));
}

void CoordinatesDialog::CheckHemisphere(int hemisphere) {
    if (hemisphere == 0 || hemisphere == 1) {
        hemisphere_->button(hemisphere)->setChecked(true);
        return;
    }
    // Neither button: an exclusive group will not uncheck its last button.
    hemisphere_->setExclusive(false);
    northern_->setChecked(false);
    southern_->setChecked(false);
    hemisphere_->setExclusive(true);
}

void CoordinatesDialog::TellNotWholeNumber(const std::string& message) {
    QMessageBox::warning(this, "Error", QString::fromStdString(message));
}
