// "Coordinate Conversion": one position in decimal degrees, degrees/minutes/
// seconds and UTM side by side, kept in step by CoordinatesModel as the user
// edits any of them. Built for one showing; nothing is read back or stored.
#pragma once

#include <QDialog>

#include "coordinates/CoordinatesModel.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CoordinatesDialog : public QDialog, private CoordinateControls {
    Q_OBJECT
  public:
    explicit CoordinatesDialog(QWidget* parent = nullptr);
    ~CoordinatesDialog() override;

    // The ID_COORDINATES command: runs the dialog modally; each opening starts
    // again from the defaults.
    static void Open(QWidget* parent);

    // Enter ends the dialog only when every degrees, minutes and seconds field
    // reads as a whole number.
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Recompute(CoordinateNotation from);

    // CoordinateControls over the widgets.
    int EllipsoidSelection() const override;
    std::string EditText(int id) const override;
    int CheckedHemisphere() const override;
    void SelectEllipsoid(int index) override;
    void SetEditText(int id, const std::string& text) override;
    void CheckHemisphere(int hemisphere) override;
    void TellNotWholeNumber(const std::string& message) override;

    QLineEdit*& Edit(int id) { return edits_[id - coords_id::kFirstEdit]; }
    QLineEdit* Edit(int id) const { return edits_[id - coords_id::kFirstEdit]; }

    CoordinatesModel model_;
    QComboBox* ellipsoid_ = nullptr;
    QLineEdit* edits_[coords_id::kLastEdit - coords_id::kFirstEdit + 1] = {};
    QRadioButton* northern_ = nullptr;
    QRadioButton* southern_ = nullptr;
    QButtonGroup* hemisphere_ = nullptr;
};
