// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/CoordinatesDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

using namespace coords_id;

// eventFilter turns an object name back into its id with toInt, so the names must stay plain
// decimal numbers.
QString IdName(int id) {
    return QString::number(id);
}

// Goes by code point rather than UTF-16 unit, so a character made of a surrogate pair is judged
// whole. An empty text passes, which lets a field be cleared.
bool TextAllowed(int id, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        if (!CoordinateKeyAllowed(id, c))
            return false;
    }
    return true;
}

// Whatever reaches a field by paste or by a drop passes the filter that
// typing does: the whole new text is checked.
class AllowedText : public QValidator {
  public:
    AllowedText(int id, QObject* parent) : QValidator(parent), id_(id) {}
    // There is no Intermediate answer: a half-typed value made of allowed characters is Acceptable
    // here, and whether it reads as a coordinate is left to the model.
    State validate(QString& input, int&) const override {
        return TextAllowed(id_, input) ? Acceptable : Invalid;
    }

  private:
    int id_;
};

// Whether the key would reach a field as a typed character its filter
// refuses. Keys that act on their own (Enter, Esc, Tab, Delete, the arrows,
// the clipboard and undo shortcuts) are not typed characters and pass; any
// other Ctrl with a letter would type a control character. The list (id 0)
// takes the numeric fields' filter, so a letter does not jump in it.
bool RefusedKey(int id, const QKeyEvent& key) {
    // These must come before the Ctrl rule below, which would otherwise ask about Ctrl+C as
    // control character 3.
    for (QKeySequence::StandardKey editing :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (key.matches(editing))
            return false;
    }
    const int k = key.key();
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Alt combinations pass so that the mnemonics of the labels and group titles still work inside
    // a field.
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Turns the letter into the control character it would type: Ctrl+A gives 1, Ctrl+H 8 and
    // Ctrl+Z 26.
    if ((mods & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
        return !CoordinateKeyAllowed(id, static_cast<char32_t>(k - Qt::Key_A + 1));
    // Several of these keys carry a control character as their text (Enter a carriage return, for
    // one), so they pass by key code before the text is looked at.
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
    // Keys without text, such as the arrows, give an empty string here and so are not refused.
    return !TextAllowed(id, key.text());
}

// A label that names its field for a screen reader.
QLabel* Labelled(const QString& text, QWidget* field) {
    // Has no parent yet; the layout it is added to sees to that. The field must already exist, as
    // the buddy is also where the text's '&' mnemonic leads.
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

// Indexed by the value of CoordinateGroup, so the order must follow that enum. Group appends
// "Message" to an entry to name the label that shows the group's error.
constexpr const char* kGroupNames[kCoordinateGroups] = {"Position", "Decimal", "Dms", "Grid",
                                                        "Mgrs"};

}  // namespace

// The order of the steps counts: MakeFields creates the widgets that the layout code places,
// Connect needs them all to exist, and the model is opened last because it gets this dialog as its
// CoordinateControls and may reach any widget through it, grid_ and messages_ included.
CoordinatesDialog::CoordinatesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Coordinate Conversion"));
    setObjectName(IdName(kDialog));
    MakeFields();

    auto* ellipsoidRow = new QVBoxLayout;
    ellipsoidRow->addWidget(ellipsoid_);
    auto* position = new QVBoxLayout;
    position->addWidget(Edit(kPosition));
    auto* decimal = new QGridLayout;
    decimal->addWidget(Labelled(tr("&Latitude "), Edit(kLatitude)), 0, 0);
    decimal->addWidget(Edit(kLatitude), 0, 1);
    decimal->addWidget(Labelled(tr("L&ongitude"), Edit(kLongitude)), 1, 0);
    decimal->addWidget(Edit(kLongitude), 1, 1);
    auto* mgrs = new QVBoxLayout;
    mgrs->addWidget(Edit(kMgrs));
    mgrs->addStretch();

    auto* grid = new QGridLayout(this);
    // No group is passed, so this box gets no message line and no entry in messages_.
    grid->addWidget(Group(tr("Select &Ellipsoid "), ellipsoidRow), 0, 0, 1, 2);
    grid->addWidget(
        Group(tr("&Position (any form, typed or pasted)"), position, CoordinateGroup::Position), 1,
        0, 1, 2);
    grid->addWidget(Group(tr("Decimal Lat / Long  "), decimal, CoordinateGroup::Decimal), 2, 0);
    grid->addWidget(
        Group(tr("  &Degrees     Minutes     Seconds"), DmsFields(), CoordinateGroup::Dms), 2, 1);
    // Kept in a member because ShowGridName changes the title later.
    grid_ = Group(tr("UTM "), GridFields(), CoordinateGroup::Grid);
    grid->addWidget(grid_, 3, 0);
    grid->addWidget(Group(tr("&MGRS "), mgrs, CoordinateGroup::Mgrs), 3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    Connect();
    model_.Open(*this);
}

CoordinatesDialog::~CoordinatesDialog() = default;

// The widgets made here start without a parent and are adopted when the constructor, DmsFields or
// GridFields puts them in a layout. A field added here must be placed there too, or nothing would
// show or own it.
void CoordinatesDialog::MakeFields() {
    ellipsoid_ = new QComboBox;
    ellipsoid_->setObjectName(IdName(kEllipsoid));
    ellipsoid_->setAccessibleName(tr("Ellipsoid"));
    for (const Ellipsoid& e : kEllipsoids)
        ellipsoid_->addItem(QString::fromUtf8(e.name.data(), static_cast<int>(e.name.size())));
    for (int id = kFirstEdit; id <= kLastEdit; ++id) {
        if (!IsEdit(id))
            continue;
        // Edit returns a reference to the slot in edits_, so this assignment fills the array. Ids
        // in the range that are not edits keep their null entry.
        Edit(id) = new QLineEdit;
        Edit(id)->setObjectName(IdName(id));
        Edit(id)->setValidator(new AllowedText(id, Edit(id)));
    }
    Edit(kPosition)->setAccessibleName(tr("Position"));
    Edit(kPosition)->setPlaceholderText(
        tr("40.446 -79.982, 40°26′46″N 79°58′56″W, 17T 589138 4477813 or 17TNE8913877813"));
    Edit(kMgrs)->setAccessibleName(tr("MGRS reference"));
    // Room for a full latitude as shown (1 mm); the seconds to 0.0001.
    const int decimalWidth = fontMetrics().horizontalAdvance("-000.00000000") + 12;
    // The sample is 13 characters wide: a sign, three digits, the point and eight decimals. It is
    // measured in the dialog's font, so the width follows the font.
    Edit(kLatitude)->setMinimumWidth(decimalWidth);
    Edit(kLongitude)->setMinimumWidth(decimalWidth);
    // Two digits, three letters and ten digits, the 15 characters of a reference such as the
    // placeholder's 17TNE8913877813.
    Edit(kMgrs)->setMinimumWidth(fontMetrics().horizontalAdvance("00XXX0000000000") + 12);
    // The grid to the millimetre and the seconds to 0.0001 shown whole.
    for (int id : {kNorthing, kEasting})
        Edit(id)->setMinimumWidth(fontMetrics().horizontalAdvance("00000000.000") + 12);
    for (int id : {kLatitudeSeconds, kLongitudeSeconds})
        Edit(id)->setMinimumWidth(fontMetrics().horizontalAdvance("00.0000") + 12);
    northern_ = new QRadioButton(tr("Nor&thern"));
    northern_->setObjectName(IdName(kNorthern));
    southern_ = new QRadioButton(tr("&Southern"));
    southern_->setObjectName(IdName(kSouthern));
    hemisphere_ = new QButtonGroup(this);
    // The button ids are the hemisphere values that CheckedHemisphere returns and CheckHemisphere
    // takes: 0 for northern, 1 for southern.
    hemisphere_->addButton(northern_, 0);
    hemisphere_->addButton(southern_, 1);
}

// A group's fields, above the line where it says why they did not read.
QGroupBox* CoordinatesDialog::Group(const QString& title, QLayout* fields,
                                    std::optional<CoordinateGroup> group) {
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    column->addLayout(fields);
    if (group) {
        auto* message = new QLabel;
        message->setObjectName(QString(kGroupNames[static_cast<int>(*group)]) + "Message");
        message->setWordWrap(true);
        message->hide();
        column->addWidget(message);
        // ShowGroupMessage uses this entry directly, so every coordinate group has to be built
        // here before the model runs.
        messages_[static_cast<int>(*group)] = message;
    }
    return box;
}

QLayout* CoordinatesDialog::DmsFields() {
    auto* dms = new QGridLayout;
    const QString latitude[] = {tr("Latitude degrees"), tr("Latitude minutes"),
                                tr("Latitude seconds")};
    const QString longitude[] = {tr("Longitude degrees"), tr("Longitude minutes"),
                                 tr("Longitude seconds")};
    // Relies on the ids of degrees, minutes and seconds following one another: i = 2 gives
    // kLatitudeDegrees + 2, the seconds, in column 2. Latitude fills row 0 and longitude row 1.
    for (int i = 0; i < 3; ++i) {
        // Names for a screen reader: these fields have no label of their own.
        Edit(kLatitudeDegrees + i)->setAccessibleName(latitude[i]);
        Edit(kLongitudeDegrees + i)->setAccessibleName(longitude[i]);
        dms->addWidget(Edit(kLatitudeDegrees + i), 0, i);
        dms->addWidget(Edit(kLongitudeDegrees + i), 1, i);
    }
    dms->setColumnStretch(2, 1);
    return dms;
}

QLayout* CoordinatesDialog::GridFields() {
    auto* utm = new QGridLayout;
    utm->addWidget(Labelled(tr("&Northing "), Edit(kNorthing)), 0, 0);
    utm->addWidget(Edit(kNorthing), 0, 1);
    utm->addWidget(Labelled(tr("E&asting"), Edit(kEasting)), 1, 0);
    utm->addWidget(Edit(kEasting), 1, 1);
    utm->addWidget(Labelled(tr("&Zone Number"), Edit(kZone)), 0, 2);
    utm->addWidget(Edit(kZone), 0, 3);
    auto* hemisphere = new QGridLayout;
    hemisphere->addWidget(northern_, 0, 0);
    hemisphere->addWidget(southern_, 1, 0);
    // A label has one buddy, so the mnemonic for the pair leads to the northern button.
    utm->addWidget(Labelled(tr("&Hemisphere"), northern_), 1, 2);
    utm->addLayout(hemisphere, 1, 3);
    return utm;
}

void CoordinatesDialog::Connect() {
    ellipsoid_->installEventFilter(this);
    // The filters see a key before the widget does. Entries of ids that are not edits are null and
    // skipped.
    for (QLineEdit* edit : edits_) {
        if (edit)
            edit->installEventFilter(this);
    }
    // Connected only now, so that filling the list recomputes nothing.
    connect(ellipsoid_, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.ChangeEllipsoid(index, *this); });
    for (int id = kFirstEdit; id <= kLastEdit; ++id) {
        if (IsEdit(id)) {
            // GroupOf tells the model which group the user changed, the one the others are worked
            // out from.
            connect(Edit(id), &QLineEdit::textChanged, this,
                    [this, id] { model_.Recompute(GroupOf(id), *this); });
        }
    }
    // Uses clicked because, unlike toggled, it is not raised by setChecked: CheckHemisphere can
    // set the buttons without starting a recompute.
    for (QRadioButton* button : {northern_, southern_}) {
        connect(button, &QRadioButton::clicked, this,
                [this] { model_.Recompute(CoordinateGroup::Grid, *this); });
    }
}

void CoordinatesDialog::Open(QWidget* parent) {
    CoordinatesDialog dialog(parent);
    dialog.exec();
}

void CoordinatesDialog::keyPressEvent(QKeyEvent* event) {
    // With no push buttons, Enter would otherwise do nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Reached for Enter on the main keys or the keypad, whose modifier is masked out; with
        // Shift or Ctrl held, the key goes on to QDialog.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CoordinatesDialog::eventFilter(QObject* watched, QEvent* event) {
    // The list stands in as kNorthing, so that it is judged by a numeric field's filter and not by
    // its own id.
    const int id = watched == ellipsoid_ ? kNorthing : watched->objectName().toInt();
    if (event->type() == QEvent::KeyPress && RefusedKey(id, *static_cast<QKeyEvent*>(event)))
        return true;
    // An input method delivers text without key presses, so what it commits is checked here. While
    // text is still being composed with nothing committed, the string is empty and the event
    // passes.
    if (event->type() == QEvent::InputMethod &&
        !TextAllowed(id, static_cast<QInputMethodEvent*>(event)->commitString()))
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
    // Gives -1 while neither button is checked, the state CheckHemisphere leaves for a value other
    // than 0 or 1.
    return hemisphere_->checkedId();
}

void CoordinatesDialog::SelectEllipsoid(int index) {
    // Once Connect has run, a change of index also raises currentIndexChanged and so calls the
    // model's ChangeEllipsoid.
    ellipsoid_->setCurrentIndex(index);
}

void CoordinatesDialog::SetEditText(int id, const std::string& text) {
    // Raises textChanged when the text differs, so Recompute is entered again for this field's
    // group while the model is still writing its results.
    Edit(id)->setText(QString::fromStdString(text));
}

void CoordinatesDialog::CheckHemisphere(int hemisphere) {
    if (hemisphere == 0 || hemisphere == 1) {
        hemisphere_->button(hemisphere)->setChecked(true);
        return;
    }
    // Neither button: an exclusive group will not uncheck its last button.
    hemisphere_->setExclusive(false);
    // Exclusivity returns only after both are off, so that from the next click on the buttons
    // switch each other again.
    northern_->setChecked(false);
    southern_->setChecked(false);
    hemisphere_->setExclusive(true);
}

void CoordinatesDialog::ShowGroupMessage(CoordinateGroup group, const std::string& message) {
    QLabel* label = messages_[static_cast<int>(group)];
    label->setText(QString::fromStdString(message));
    // An empty message hides the label, and the layout then gives it no room.
    label->setVisible(!message.empty());
}

void CoordinatesDialog::ShowGridName(const std::string& name) {
    // Keeps the trailing space that the title "UTM " has from the constructor.
    grid_->setTitle(QString::fromStdString(name + ' '));
}
