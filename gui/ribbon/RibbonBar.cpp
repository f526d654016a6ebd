// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/ribbon/RibbonBar.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/common/ModelText.h"
#include "gui/looks/Looks.h"
#include "gui/ribbon/RibbonIcons.h"
#include "models/CommandIds.h"
#include "models/RibbonLayout.h"

namespace {

// Builds the ribbon from the command, tab and look tables and turns clicks, menu choices and key
// tips into command(). Tabs and panels are added in table order, so one index serves tabs_,
// panels_ and RibbonTabs() alike. BuildPanel() has its controls made by BuildElement() and
// BuildLookButton(), which record them for SetChecked() and SetCurrentLook(). Key tips step from
// the tabs' letters to the letters of one panel, with keyTipLevel_ holding the step and badges_
// the labels on show.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Title in bold over the description; the part after '\n' of the string
// text is the short title, else the element's own text. A command's
// shortcut follows its title, so that it is learnt where it is looked for.
QString TooltipOf(const RibbonElement& element) {
    const QString text = ModelText(element.description);
    // "Opens a file\nOpen" gives the description "Opens a file" and the title "Open"; with no
    // newline the whole text is the description.
    const qsizetype newline = text.indexOf(u'\n');
    const QString description = newline < 0 ? text : text.left(newline);
    // The tooltip is rich text, so a "<" or "&" in the strings must be escaped or it would be read
    // as markup.
    QString title = (newline < 0 ? ModelText(element.text) : text.mid(newline + 1)).toHtmlEscaped();
    // The keys' names as the desktop's language writes them (Strg+C in German).
    if (const std::string_view shortcut = ShortcutOf(element.command); !shortcut.empty())
        title += QStringLiteral(" (%1)").arg(QKeySequence(Q(shortcut), QKeySequence::PortableText)
                                                 .toString(QKeySequence::NativeText)
                                                 .toHtmlEscaped());
    if (description.isEmpty())
        return QStringLiteral("<b>%1</b>").arg(title);
    // Both texts go in with one arg() call: in two calls, a "%2" within the title would be taken
    // for a place marker.
    return QStringLiteral("<b>%1</b><br>%2").arg(title, description.toHtmlEscaped());
}

// A panel's name under its commands: fainter than they are, but text that
// reads in every look (drawn disabled, it fell below 3:1). Painted in the
// colour of the palette in use, so that a change of look needs nothing.
class PanelCaption : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The base class is not called: only plain text is drawn, so a picture or rich text set on
    // this label would not show as such.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(CaptionColour(palette()));
        painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
    }
};

QFrame* VerticalLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

RibbonBar::RibbonBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ribbon"));
    quickAccess_ = new QToolBar(tr("Quick Access Toolbar"), this);
    quickAccess_->setObjectName(QStringLiteral("QuickAccess"));
    quickAccess_->setIconSize(QSize(16, 16));
    for (Command id : QuickAccessCommands()) {
        // None stands for a gap between groups and has no element to look up.
        if (id == Command::None) {
            quickAccess_->addSeparator();
            continue;
        }
        // Picture, text and tooltip come from the command's element on the tabs, so each quick
        // access command needs one.
        const RibbonElement* element = FindRibbonElement(id);
        QAction* action =
            quickAccess_->addAction(RibbonIcon(element->image), ModelText(element->text));
        action->setToolTip(TooltipOf(*element));
        action->setData(IdOf(id));
        connect(action, &QAction::triggered, this, [this, id] { emit command(id); });
    }

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("RibbonTabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    panels_ = new QStackedWidget(this);
    const auto ribbonTabs = RibbonTabs();
    for (std::size_t i = 0; i < ribbonTabs.size(); ++i) {
        tabs_->addTab(ModelText(ribbonTabs[i].name));
        panels_->addWidget(BuildPanel(static_cast<int>(i)));
    }
    // The first tab and the first panel become current by themselves as they are added, so the two
    // already agree when they are connected.
    connect(tabs_, &QTabBar::currentChanged, panels_, &QStackedWidget::setCurrentIndex);

    tabRow_ = new QHBoxLayout;
    tabRow_->setContentsMargins(0, 0, 0, 0);
    tabRow_->addWidget(quickAccess_);
    tabRow_->addWidget(tabs_);
    // The stretch takes the spare width, which puts whatever AddToTabRow() adds later at the right
    // end.
    tabRow_->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    layout->addLayout(tabRow_);
    layout->addWidget(panels_);
    panels_->setFrameShape(QFrame::StyledPanel);
    // The fixed height leaves a taller window's extra room to the other widgets.
    panels_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The ribbon is reached with key tips (Alt or F10), not with Tab: Tab
    // walks the form, where typing is done.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

void RibbonBar::AddToTabRow(QWidget* widget) {
    tabRow_->addWidget(widget);
}

QWidget* RibbonBar::BuildPanel(int tabIndex) {
    const RibbonTab& tab = RibbonTabs()[static_cast<std::size_t>(tabIndex)];
    auto* panel = new QWidget;
    panel->setObjectName(Q(tab.name) + QStringLiteral("Panel"));
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->setContentsMargins(4, 2, 4, 0);
    // Small elements stand in columns of three, as on a ribbon panel.
    QVBoxLayout* column = nullptr;
    int inColumn = 0;
    auto newColumn = [&] {
        column = new QVBoxLayout;
        column->setSpacing(0);
        column->setAlignment(Qt::AlignTop);
        row->addLayout(column);
        inColumn = 0;
    };
    for (const RibbonElement& element : tab.elements) {
        if (element.kind == RibbonElement::Kind::Separator) {
            row->addWidget(VerticalLine());
            // With no current column, the next small element starts a new one to the right of the
            // line.
            column = nullptr;
            continue;
        }
        if (element.kind == RibbonElement::Kind::LookMenu) {
            row->addWidget(BuildLookButton(element), 0, Qt::AlignTop);
            column = nullptr;
            continue;
        }
        // Seven small elements in a row fill columns of 3, 3 and 1.
        if (!column || inColumn == 3)
            newColumn();
        QAbstractButton* button = BuildElement(element);
        column->addWidget(button);
        ++inColumn;
    }
    row->addStretch(1);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Only here do the row's widgets get the panel as their parent, and with it an owner.
    outer->addLayout(row, 1);
    auto* caption = new PanelCaption(ModelText(tab.name));
    caption->setObjectName(Q(tab.name) + QStringLiteral("Caption"));
    caption->setAlignment(Qt::AlignCenter);
    outer->addWidget(caption);
    return panel;
}

QAbstractButton* RibbonBar::BuildElement(const RibbonElement& element) {
    const Command id = element.command;
    QAbstractButton* button = nullptr;
    if (element.kind == RibbonElement::Kind::CheckBox) {
        auto* box = new QCheckBox(ModelText(element.text));
        // clicked, not toggled: SetChecked() can then update the box without issuing the command
        // again.
        connect(box, &QCheckBox::clicked, this, [this, id] { emit command(id); });
        button = box;
    } else {
        auto* tool = new QToolButton;
        tool->setText(ModelText(element.text));
        tool->setIcon(RibbonIcon(element.image));
        tool->setIconSize(QSize(16, 16));
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tool->setAutoRaise(true);
        connect(tool, &QToolButton::clicked, this, [this, id] { emit command(id); });
        button = tool;
    }
    button->setObjectName(QStringLiteral("cmd%1").arg(IdOf(id)));
    button->setToolTip(TooltipOf(element));
    // HandleKeyTip() reads this property both to place the badges and to find the button for a
    // letter.
    button->setProperty("keyTip", Q(element.keyTip));
    // One entry for each command: were a command built twice, the later button would replace the
    // earlier one here.
    elements_.insert(id, button);
    return button;
}

QToolButton* RibbonBar::BuildLookButton(const RibbonElement& element) {
    // Not entered in elements_, so Element() and SetChecked() do not find this button.
    lookButton_ = new QToolButton;
    lookButton_->setObjectName(QStringLiteral("LookButton"));
    lookButton_->setText(ModelText(element.text));
    lookButton_->setToolTip(TooltipOf(element));
    lookButton_->setPopupMode(QToolButton::InstantPopup);
    lookButton_->setAutoRaise(true);
    lookButton_->setProperty("keyTip", Q(element.keyTip));
    auto* menu = new QMenu(lookButton_);
    // An action group is exclusive by default, so choosing one look unchecks the one before.
    auto* group = new QActionGroup(menu);
    for (const ApplicationLook& look : ApplicationLooks()) {
        QAction* action = menu->addAction(ModelText(look.menuText));
        action->setCheckable(true);
        action->setData(look.id);
        group->addAction(action);
        lookActions_.insert(look.id, action);
        const Command id = CommandOf(look.id);
        // triggered is not emitted by setChecked(), so SetCurrentLook() can move the check mark
        // without issuing a command.
        connect(action, &QAction::triggered, this, [this, id] { emit command(id); });
    }
    lookButton_->setMenu(menu);
    return lookButton_;
}

void RibbonBar::SetChecked(Command command, bool checked) {
    // A command without an element is ignored. The tool buttons are not made checkable here, so in
    // practice this serves the check boxes.
    if (QAbstractButton* button = elements_.value(command))
        button->setChecked(checked);
}

void RibbonBar::SetCurrentLook(int lookId) {
    // An id that matches no look leaves every action unchecked.
    for (auto it = lookActions_.begin(); it != lookActions_.end(); ++it)
        it.value()->setChecked(it.key() == lookId);
}

void RibbonBar::ShowBadges(const QList<QPair<QRect, QString>>& targets) {
    // The old badges go first, so a new set replaces the last one; clearing the list keeps deleted
    // labels from being deleted again.
    qDeleteAll(badges_);
    badges_.clear();
    for (const auto& [rect, letter] : targets) {
        auto* badge = new QLabel(letter, this);
        badge->setObjectName(QStringLiteral("KeyTip"));
        badge->setStyleSheet(
            QStringLiteral("QLabel { background: #fdf6c3; color: black; border: 1px solid #777; "
                           "padding: 0 2px; }"));
        // Sized before it is moved, because the position depends on the badge's width and height.
        badge->adjustSize();
        // Centres the badge across the target and lets it straddle the lower edge: for a target
        // from x 100 to 140 with its bottom at 59, a badge of 12 by 16 goes to (114, 51).
        badge->move(rect.center().x() - badge->width() / 2, rect.bottom() - badge->height() / 2);
        badge->show();
        badge->raise();
        badges_.append(badge);
    }
}

void RibbonBar::StartKeyTips() {
    keyTipLevel_ = KeyTipLevel::Tabs;
    QList<QPair<QRect, QString>> targets;
    const auto ribbonTabs = RibbonTabs();
    for (int i = 0; i < tabs_->count(); ++i) {
        const QRect tab = tabs_->tabRect(i);
        // tabRect() is in the tab bar's coordinates, while the badges are children of the ribbon.
        targets.append({QRect(tabs_->mapTo(this, tab.topLeft()), tab.size()),
                        Q(ribbonTabs[static_cast<std::size_t>(i)].keyTip)});
    }
    ShowBadges(targets);
}

void RibbonBar::EndKeyTips() {
    keyTipLevel_ = KeyTipLevel::None;
    qDeleteAll(badges_);
    badges_.clear();
}

// Returns true when the key is used up, false when the caller should let it go on to the focused
// control.
bool RibbonBar::HandleKeyTip(int key, const QString& text) {
    if (keyTipLevel_ == KeyTipLevel::None)
        return false;
    // Escape ends the tips from either level; it does not step back from the elements to the tabs.
    if (key == Qt::Key_Escape) {
        EndKeyTips();
        return true;
    }
    // A modifier pressed on its way to a letter (Shift for a capital) keeps
    // the tips up.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == Qt::Key_CapsLock) {
        return true;
    }
    // Compared in upper case, so "f" finds "F"; the tables' key tips must therefore be capitals.
    // Keys that give no text, such as the arrows, leave this empty and fall through to the end.
    const QString letter = text.toUpper();
    if (!letter.isEmpty() && keyTipLevel_ == KeyTipLevel::Tabs) {
        const auto ribbonTabs = RibbonTabs();
        for (std::size_t i = 0; i < ribbonTabs.size(); ++i) {
            if (Q(ribbonTabs[i].keyTip) != letter)
                continue;
            // Switches the panel at once through currentChanged, so currentWidget() below is
            // already the panel of the chosen tab.
            tabs_->setCurrentIndex(static_cast<int>(i));
            keyTipLevel_ = KeyTipLevel::Elements;
            QList<QPair<QRect, QString>> targets;
            for (QAbstractButton* button :
                 panels_->currentWidget()->findChildren<QAbstractButton*>()) {
                const QString tip = button->property("keyTip").toString();
                if (!tip.isEmpty())
                    targets.append({QRect(button->mapTo(this, QPoint(0, 0)), button->size()), tip});
            }
            ShowBadges(targets);
            // Returns here so that the same letter is not also tried on the elements just shown.
            return true;
        }
    }
    if (!letter.isEmpty() && keyTipLevel_ == KeyTipLevel::Elements) {
        // Only the open panel is searched, so tabs may reuse letters; within a panel the first
        // match wins.
        for (QAbstractButton* button : panels_->currentWidget()->findChildren<QAbstractButton*>()) {
            if (button->property("keyTip").toString() != letter)
                continue;
            // Ended before the element runs: showMenu() does not return until the menu is closed,
            // and the badges would stay up all that time.
            EndKeyTips();
            // A button with a menu opens it; any other is clicked, which issues its command just
            // as the mouse would.
            if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->menu())
                tool->showMenu();
            else
                button->click();
            return true;
        }
    }
    // Any other key is no tip: the tips go and the key goes on to the
    // focused control, as if they had never been shown.
    EndKeyTips();
    return false;
}
