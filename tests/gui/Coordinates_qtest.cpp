// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "gui/dialogs/CoordinatesDialog.h"
#include "support/WidgetTestSupport.h"

namespace {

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
        QCOMPARE(Dms(d), QStringList({"33", "43", "55.4700", "-84", "54", "20.0880"}));
        QCOMPARE(Utm(d), QStringList({"3734419.547", "694036.964", "16 S"}));
        QCOMPARE(Text(d, 1045), QString("16SFC9403634419"));
        QCOMPARE(Text(d, 1046), QString());
        QCOMPARE(qobject_cast<QGroupBox*>(Field(d, 1040)->parentWidget())->title(),
                 QString("UTM "));
        for (const char* group : {"Position", "Decimal", "Dms", "Grid", "Mgrs"})
            QVERIFY(!d.findChild<QLabel*>(QString(group) + "Message")->isVisible());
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
        QTest::newRow("Decimal latitude reads a hemisphere letter")
            << 1032 << "33.8688S" << 1042 << "16 H";
        QTest::newRow("Degrees are left as typed") << 1033 << "05" << 1033 << "05";
        QTest::newRow("Degrees rewrite the decimal latitude to eight decimals")
            << 1033 << "05" << 1032 << "5.73207500";
        QTest::newRow("Seconds take decimals") << 1035 << "56.5" << 1032 << "33.73236111";
        // Zone 5 is centred on 153 W; the opening easting lies about 2 degrees east.
        QTest::newRow("A one-digit zone is read as that zone") << 1042 << "5" << 1037 << "-150";
        QTest::newRow("Northing moves the latitude") << 1040 << "0" << 1032 << "0.00000000";
        QTest::newRow("MGRS moves the grid") << 1045 << "17TNE8913877813" << 1040 << "4477813.000";
        QTest::newRow("A pasted position fills the fields")
            << 1046 << "N40°26.767' W79°58.933'" << 1045 << "17TNE8631077771";
        QTest::newRow("A pasted UTM position fills the angles")
            << 1046 << "17T 589138 4477813" << 1035 << "46.3059";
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
        QCOMPARE(Text(d, 1032), QString("-56.49458732"));
        QCOMPARE(Text(d, 1036), QString("-83.84784181"));
        QCOMPARE(Dms(d), QStringList({"-56", "29", "40.5143", "-83", "50", "52.2305"}));
        QCOMPARE(Utm(d), QStringList({"3734419.547", "694036.964", "16 S"}));
        ClickRadio(d.findChild<QRadioButton*>("1043"));
        QCOMPARE(Text(d, 1032), QString("33.73207500"));
        QCOMPARE(Dms(d), QStringList({"33", "43", "55.4700", "-84", "54", "20.0880"}));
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
        QCOMPARE(Dms(d), QStringList({"33", "43", "55.4700", "-84", "54", "20.0880"}));
        QCOMPARE(Text(d, 1045), QString());  // Clarke 1866 has no MGRS
        QCOMPARE(d.findChild<QLabel*>("MgrsMessage")->text(),
                 QString("MGRS is not defined on Clarke 1866 (NAD27)"));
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

    void keyboardFilterPerField_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("taken");
        QTest::newRow("A letter in the degrees") << 1033 << "N" << false;
        QTest::newRow("Letters in the minutes") << 1034 << "abc" << false;
        QTest::newRow("A blank after the seconds") << 1035 << " " << false;
        QTest::newRow("A degree sign in the seconds") << 1035 << "°" << false;
        QTest::newRow("A decimal comma in the longitude minutes") << 1038 << "," << false;
        QTest::newRow("A plus sign in the northing") << 1040 << "+" << false;
        QTest::newRow("An exponent in the easting") << 1041 << "e" << false;
        QTest::newRow("A hemisphere letter after the latitude") << 1032 << " N" << true;
        // Typed keys stay within Latin-1; the typographic primes come by paste.
        QTest::newRow("Degree sign and ASCII primes in the longitude") << 1036 << "°'\"" << true;
        QTest::newRow("A band letter in the zone") << 1042 << "T" << true;
        QTest::newRow("Letters and blanks in the position") << 1046 << "17T 5" << true;
        QTest::newRow("Letters in the MGRS reference") << 1045 << "NE" << true;
    }

    void keyboardFilterPerField() {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(bool, taken);
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        const QString before = Text(d, field);
        QLineEdit* edit = Field(d, field);
        edit->setCursorPosition(static_cast<int>(before.size()));
        QTest::keyClicks(edit, keys);
        const QString after = taken ? before + keys : before;
        QCOMPARE(Text(d, field), after);
        // Digits reach every field.
        QTest::keyClicks(edit, "0");
        QCOMPARE(Text(d, field), after + "0");
        QCOMPARE(guard.Count(), 0);
    }

    void clipboardShortcutsAndUndoWorkAndPastedTextIsFiltered() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        QLineEdit* edit = Field(d, 1040);
        QCOMPARE(edit->text(), QString("3734419.547"));
        QApplication::clipboard()->setText("12");
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("123734419.547"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("3734419.547"));
        // Text the typing filter refuses is refused on paste too, whole.
        for (const QString& refused : {QString("1x2"), QString("4 5"), QString("N33")}) {
            QApplication::clipboard()->setText(refused);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), QString("3734419.547"));
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("3734419.547"));
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("3734419.547"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("3734419.547"));
        // Other Ctrl letters would type control characters: still refused.
        QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString("3734419.547"));
        // Editing keys that type no character still work.
        edit->setCursorPosition(0);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), QString("734419.547"));
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("734419.54"));
        // A whole position pasted into the position field is read.
        QLineEdit* position = Field(d, 1046);
        QApplication::clipboard()->setText("40°26′46″N 79°58′56″W");
        QTest::keyClick(position, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Dms(d), QStringList({"40", "26", "46.0000", "-79", "58", "56.0000"}));
        QCOMPARE(guard.Count(), 0);
    }

    void aGroupThatDoesNotReadSaysWhyBesideItWithoutAMessageBox() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* dms = d.findChild<QLabel*>("DmsMessage");
        Type(d, 1034, "61");
        QVERIFY(dms->isVisible());
        QCOMPARE(dms->text(), QString("latitude: minutes must be less than 60"));
        // The field keeps what was typed; the other groups keep the position
        // of the 6 typed on the way.
        QCOMPARE(Text(d, 1034), QString("61"));
        QCOMPARE(Text(d, 1032), QString("33.11540833"));
        Type(d, 1034, "7");
        QVERIFY(!dms->isVisible());
        QCOMPARE(Text(d, 1032), QString("33.13207500"));

        auto* decimal = d.findChild<QLabel*>("DecimalMessage");
        Type(d, 1032, "91");
        QCOMPARE(decimal->text(), QString("latitude 91 is outside -90 to 90"));
        QVERIFY(decimal->isVisible());
        QCOMPARE(Text(d, 1033), QString("9"));  // the 9 typed on the way stands
        QCOMPARE(Text(d, 1032), QString("91"));
        QCOMPARE(guard.Count(), 0);
    }

    void upsWhereUtmDoesNotReachAndMgrsBesideIt() {
        ModalDialogGuard guard;
        CoordinatesDialog d;
        d.show();
        auto* grid = qobject_cast<QGroupBox*>(Field(d, 1040)->parentWidget());
        Type(d, 1036, "-45");
        Type(d, 1032, "86");
        QCOMPARE(grid->title(), QString("UPS "));
        QCOMPARE(Utm(d), QStringList({"1685854.781", "1685854.781", "Y"}));
        QCOMPARE(Text(d, 1045), QString("YUD8585485854"));
        Type(d, 1032, "40");
        QCOMPARE(grid->title(), QString("UTM "));
        QCOMPARE(Text(d, 1042), QString("23 T"));
        QCOMPARE(guard.Count(), 0);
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
