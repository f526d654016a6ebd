// SPDX-License-Identifier: GPL-3.0-or-later

// "Coordinate Conversion": one position as typed or pasted, in decimal
// degrees, degrees/minutes/seconds, UTM (UPS on the polar caps) and MGRS side
// by side, kept in step by CoordinatesModel as the user edits any of them;
// a group that does not read says why beside its fields. Built for one
// showing; nothing is read back or stored.
#pragma once

#include <QDialog>

#include <optional>

#include "coordinates/CoordinatesModel.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;

class CoordinatesDialog : public QDialog, private CoordinateControls {
    Q_OBJECT
  public:
    explicit CoordinatesDialog(QWidget* parent = nullptr);
    ~CoordinatesDialog() override;

    // The Coordinates command: runs the dialog modally; each opening starts
    // again from the defaults.
    static void Open(QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MakeFields();
    QGroupBox* Group(const QString& title, QLayout* fields,
                     std::optional<CoordinateGroup> group = std::nullopt);
    QLayout* DmsFields();
    QLayout* GridFields();
    void Connect();

    // CoordinateControls over the widgets.
    int EllipsoidSelection() const override;
    std::string EditText(int id) const override;
    int CheckedHemisphere() const override;
    void SelectEllipsoid(int index) override;
    void SetEditText(int id, const std::string& text) override;
    void CheckHemisphere(int hemisphere) override;
    void ShowGroupMessage(CoordinateGroup group, const std::string& message) override;
    void ShowGridName(const std::string& name) override;

    QLineEdit*& Edit(int id) { return edits_[id - coords_id::kFirstEdit]; }
    QLineEdit* Edit(int id) const { return edits_[id - coords_id::kFirstEdit]; }

    CoordinatesModel model_;
    QComboBox* ellipsoid_ = nullptr;
    QLineEdit* edits_[coords_id::kLastEdit - coords_id::kFirstEdit + 1] = {};
    QRadioButton* northern_ = nullptr;
    QRadioButton* southern_ = nullptr;
    QButtonGroup* hemisphere_ = nullptr;
    QGroupBox* grid_ = nullptr;
    QLabel* messages_[kCoordinateGroups] = {};
};
