// SPDX-License-Identifier: GPL-3.0-or-later

// The ribbon: a quick access toolbar and the tabs "File", "Edit", "View" and
// "Help", each with its panel of commands, tooltips and key tips. Every
// element issues its command id through command().
#pragma once

#include <QMap>
#include <QWidget>

#include "models/CommandIds.h"

class QAbstractButton;
class QActionGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
struct RibbonElement;

class RibbonBar : public QWidget {
    Q_OBJECT
  public:
    explicit RibbonBar(QWidget* parent = nullptr);

    QTabBar* Tabs() const { return tabs_; }
    QToolBar* QuickAccess() const { return quickAccess_; }
    // The element of a command on the tabs (button or check box), or null.
    QAbstractButton* Element(Command command) const { return elements_.value(command); }
    QToolButton* LookButton() const { return lookButton_; }
    void SetChecked(Command command, bool checked);
    // A control at the right end of the tab row.
    void AddToTabRow(QWidget* widget);
    void SetCurrentLook(int lookId);

    // Key tips: Alt shows the tabs' letters, a letter opens that tab and
    // shows its elements' letters, a letter there runs the element. Any
    // other key ends them and is not consumed.
    bool KeyTipsActive() const { return keyTipLevel_ != KeyTipLevel::None; }
    void StartKeyTips();
    // Consumes the key while key tips are shown.
    bool HandleKeyTip(int key, const QString& text);
    void EndKeyTips();

  signals:
    void command(Command id);

  private:
    enum class KeyTipLevel { None, Tabs, Elements };
    QWidget* BuildPanel(int tabIndex);
    QAbstractButton* BuildElement(const RibbonElement& element);
    QToolButton* BuildLookButton(const RibbonElement& element);
    void ShowBadges(const QList<QPair<QRect, QString>>& targets);

    QToolBar* quickAccess_;
    QHBoxLayout* tabRow_;
    QTabBar* tabs_;
    QStackedWidget* panels_;
    QMap<Command, QAbstractButton*> elements_;
    QMap<int, QAction*> lookActions_;
    QToolButton* lookButton_ = nullptr;
    KeyTipLevel keyTipLevel_ = KeyTipLevel::None;
    QList<QLabel*> badges_;
};
