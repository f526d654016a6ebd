#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "gui/CoordinatesDialog.h"
#include "support/WidgetTestSupport.h"

namespace {

// Answers every message box that opens while it lives with OK, keeping the
// texts, so a test can run code that shows one.
class MessageBoxAnswerer : public QObject {
  public:
    QStringList texts;

    MessageBoxAnswerer() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->windowTitle() + ": " + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start(10);
    }

  private:
    QTimer timer_;
};

QLineEdit* Field(const QDialog& dialog, int id) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
    Q_ASSERT(edit);
    return edit;
}

QString Text(const QDialog& dialog, int id) {
    return Field(dialog, id)->text();
}

QStringList Dms(const QDialog& d) {
    QStringList texts;
    for (int id : {1033, 1034, 1035, 1037, 1038, 1039})
        texts << Text(d, id);
    return texts;
}

QStringList Utm(const QDialog& d) {
    return {Text(d, 1040), Text(d, 1041), Text(d, 1042)};
}

// Replaces a field's text by typing, as a user who selected it all would.
void Type(const QDialog& dialog, int id, const QString& keys) {
    QLineEdit* edit = Field(dialog, id);
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

// A radio button reacts only to clicks on its circle and caption, which do
// not reach the middle of a button stretched by its layout.
void ClickRadio(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

}  // namespace

class CoordinatesDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheDefaultPosition() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QString("Coordinate Conversion"));
        auto* combo = d.findChild<QComboBox*>("1031");
        QVERIFY(combo);
        QCOMPARE(combo->count(), 11);
        QCOMPARE(combo->currentText(), QString("NAD83/WGS84"));
        QCOMPARE(combo->itemText(6), QString("Clake 1880"));
        QCOMPARE(Text(d, 1032), QString("33.732075"));
        QCOMPARE(Text(d, 1036), QString("-84.90558"));
        QCOMPARE(Dms(d), QStringList({"33", "43", "55", "-84", "54", "20"}));
        QCOMPARE(Utm(d), QStringList({"3734419.547", "694036.968", "16 S"}));
        QVERIFY(d.findChild<QRadioButton*>("1043")->isChecked());
        QCOMPARE(d.findChild<QRadioButton*>("1043")->text(), QString("Nor&thern"));
        QVERIFY(!d.findChild<QRadioButton*>("1044")->isChecked());
        QCOMPARE(guard.Count(), 0);
    }

    void typingInEachNotation_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Decimal latitude moves the D/M/S and UTM fields")
            << 1032 << "-33.8688" << 1042 << "16 H";
        QTest::newRow("Decimal longitude moves the zone") << 1036 << "151.2093" << 1042 << "56 S";
        QTest::newRow("Decimal text is left as typed")
            << 1032 << "-33.86880" << 1032 << "-33.86880";
        QTest::newRow("Degrees 05 are read as 5 and rewritten") << 1033 << "05" << 1033 << "5";
        QTest::newRow("Degrees rewrite the decimal latitude with three decimals")
            << 1033 << "05" << 1032 << "5.732";
        QTest::newRow("Seconds rewrite the decimal latitude with three decimals")
            << 1035 << "56" << 1032 << "33.732";
        // Zone 5 is centred on 153 W; the opening easting lies about 2 degrees east.
        QTest::newRow("A one-digit zone is read as that zone") << 1042 << "5" << 1037 << "-150";
        QTest::newRow("Northing moves the latitude") << 1040 << "0" << 1032 << "0.000";
    }

    void typingInEachNotation() {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(int, shown);
        QFETCH(QString, expected);
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        Type(d, field, keys);
        QCOMPARE(Text(d, shown), expected);
        QCOMPARE(guard.Count(), 0);
    }

    void hemisphereButtonsConvertTheNorthingAgain() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* south = d.findChild<QRadioButton*>("1044");
        QCOMPARE(south->text(), QString("&Southern"));
        ClickRadio(south);
        QVERIFY(south->isChecked());
        QCOMPARE(Text(d, 1032), QString("-56.495"));
        QCOMPARE(Text(d, 1036), QString("-83.848"));
        QCOMPARE(Dms(d), QStringList({"-56", "29", "40", "-83", "50", "52"}));
        QCOMPARE(Utm(d), QStringList({"3734419.547", "694036.968", "16 S"}));
        ClickRadio(d.findChild<QRadioButton*>("1043"));
        QCOMPARE(Text(d, 1032), QString("33.732"));
        QCOMPARE(Dms(d), QStringList({"33", "43", "55", "-84", "54", "20"}));
        QCOMPARE(guard.Count(), 0);
    }

    void anotherEllipsoidRecomputesOnlyUtm() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        const QStringList utmBefore = Utm(d);
        d.findChild<QComboBox*>("1031")->setCurrentIndex(7);  // "Clarke 1866 (NAD27)"
        QCOMPARE(Text(d, 1032), QString("33.732075"));
        QCOMPARE(Text(d, 1036), QString("-84.90558"));
        QCOMPARE(Dms(d), QStringList({"33", "43", "55", "-84", "54", "20"}));
        QVERIFY(Text(d, 1040) != utmBefore[0]);
        QVERIFY(Text(d, 1041) != utmBefore[1]);
        QCOMPARE(Text(d, 1042), QString("16 S"));

        // The arrow keys move through the list; a letter, which would jump to
        // "Clake 1880", is refused like everywhere else.
        auto* combo = d.findChild<QComboBox*>("1031");
        const QString clarkeNorthing = Text(d, 1040);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QString("Airy 1830"));
        QVERIFY(Text(d, 1040) != clarkeNorthing);
        QTest::keyClicks(combo, "C");
        QCOMPARE(combo->currentText(), QString("Airy 1830"));
        QCOMPARE(guard.Count(), 0);
    }

    void keyboardFilterRefusesOtherCharacters_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::newRow("A letter in the zone field") << 1042 << "T";
        QTest::newRow("Letters in the latitude") << 1032 << "abc";
        QTest::newRow("A blank after the latitude") << 1032 << " ";
        QTest::newRow("A decimal comma in the longitude") << 1036 << ",";
        QTest::newRow("A plus sign in the northing") << 1040 << "+";
        QTest::newRow("An exponent in the easting") << 1041 << "e";
    }

    void keyboardFilterRefusesOtherCharacters() {
        QFETCH(int, field);
        QFETCH(QString, keys);
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        const QString before = Text(d, field);
        QLineEdit* edit = Field(d, field);
        edit->setCursorPosition(static_cast<int>(before.size()));
        QTest::keyClicks(edit, keys);
        QCOMPARE(Text(d, field), before);
        // The allowed characters do reach the field.
        QTest::keyClicks(edit, "0");
        QCOMPARE(Text(d, field), before + "0");
        QCOMPARE(guard.Count(), 0);
    }

    void clipboardShortcutsAndUndoWorkAndPastedTextIsFiltered() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        QLineEdit* edit = Field(d, 1032);
        QCOMPARE(edit->text(), QString("33.732075"));
        QApplication::clipboard()->setText("12");
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("1233.732075"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("33.732075"));
        // Text the typing filter refuses is refused on paste too, whole.
        for (const QString& refused : {QString("1x2"), QString("4 5"), QString("N33")}) {
            QApplication::clipboard()->setText(refused);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), QString("33.732075"));
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("33.732075"));
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("33.732075"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("33.732075"));
        // Other Ctrl letters would type control characters: still refused.
        QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("33.732075"));
        // Editing keys that type no character still work.
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QString("3.732075"));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("3.73207"));
        QCOMPARE(guard.Count(), 0);
    }

    void emptyDmsFieldBringsAMessageAndRestoresTheNumber() {
        CoordinatesDialog d;
        d.show();
        MessageBoxAnswerer answerer;
        Type(d, 1034, "");
        QLineEdit* minutes = Field(d, 1034);
        minutes->selectAll();
        QTest::keyClick(minutes, Qt::Key_Backspace);
        QCOMPARE(answerer.texts, QStringList({"Error: Please enter a whole number of minutes."}));
        QCOMPARE(minutes->text(), QString("43"));
        QCOMPARE(Text(d, 1032), QString("33.732"));

        // A lone minus, typed to start a negative number, is not whole either.
        QLineEdit* degrees = Field(d, 1037);
        degrees->selectAll();
        QTest::keyClick(degrees, Qt::Key_Minus);
        QCOMPARE(answerer.texts.size(), 2);
        QCOMPARE(degrees->text(), QString("-84"));
    }

    void enterAndEscapeEndTheDialog() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        QTest::keyClick(Field(d, 1040), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        CoordinatesDialog e;
        e.show();
        QTest::keyClick(Field(e, 1032), Qt::Key_Escape);
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QCOMPARE(guard.Count(), 0);
    }

    void openRunsTheDialogModallyFromTheDefaults() {
        QString seen;
        QTimer::singleShot(0, [&seen] {
            auto* d = qobject_cast<CoordinatesDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            seen = Text(*d, 1042);
            Type(*d, 1042, "5");  // changes nothing for the next opening
            d->reject();
        });
        CoordinatesDialog::Open(nullptr);
        QCOMPARE(seen, QString("16 S"));
        QTimer::singleShot(0, [&seen] {
            if (auto* d = qobject_cast<CoordinatesDialog*>(QApplication::activeModalWidget())) {
                seen = Text(*d, 1042);
                d->reject();
            }
        });
        CoordinatesDialog::Open(nullptr);
        QCOMPARE(seen, QString("16 S"));
    }
};

QTEST_MAIN(CoordinatesDialogTest)
#include "Coordinates_qtest.moc"
