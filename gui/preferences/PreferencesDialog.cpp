// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/preferences/PreferencesDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/preferences/CurrencyPage.h"
#include "gui/preferences/GeneralPage.h"
#include "gui/preferences/ResultFormatPage.h"
#include "gui/preferences/VisibleCategoriesPage.h"

// Runs a tabbed sheet whose pages are applied together on OK and not on Cancel. BuildPreferences
// adds the pages in a fixed order, and RunPreferences shows the sheet and reports the outcome.
// While a page has signalled that it is busy, accept does nothing and reject asks the pages to
// stop their work instead of closing. One flag holds that state for the whole sheet.
PreferencesDialog::PreferencesDialog(const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent), firstPage_(firstPage) {
    setObjectName("PreferencesDialog");
    setWindowTitle(caption);
    // Children inherit the face unless they set their own.
    setFont(QFont(kPageFontFamily, kPageFontPoints));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tabs");
    // No Apply and no Help: the sheet's only buttons.
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
}

void PreferencesDialog::AddPage(PreferencesPage* page, const QString& title) {
    // The tab widget owns the page and this list only points to it. Both grow in step, so Page(2)
    // is the third tab.
    pages_.push_back(page);
    tabs_->addTab(page, title);
    connect(page, &PreferencesPage::busyChanged, this, &PreferencesDialog::SetBusy);
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    // An index out of range, such as -1, leaves the current tab as it is.
    if (firstPage_ >= 0 && firstPage_ < tabs_->count())
        tabs_->setCurrentIndex(firstPage_);
    QDialog::showEvent(event);
}

void PreferencesDialog::SetBusy(bool busy) {
    busy_ = busy;
    // The page itself stays enabled, because the button that cancels its task may sit on it.
    buttons_->setEnabled(!busy);
    tabs_->tabBar()->setEnabled(!busy);
}

void PreferencesDialog::accept() {
    // A page in the middle of a download is still on the call stack.
    if (busy_)
        return;
    for (PreferencesPage* page : pages_)
        page->Apply();
    QDialog::accept();
}

void PreferencesDialog::reject() {
    if (busy_) {
        // The flag does not tell which page is busy, so all are asked; a page without a long task
        // inherits an empty CancelWork. The sheet stays open until the task has reported its end
        // and the user closes it again.
        for (PreferencesPage* page : pages_)
            page->CancelWork();
        return;
    }
    QDialog::reject();
}

std::unique_ptr<PreferencesDialog> BuildPreferences(QWidget* parent, UnitCatalog& catalog,
                                                    SettingsStore& store, Preferences& prefs,
                                                    QWidget* mainWindow, RatesDownloader* rates) {
    auto sheet =
        std::make_unique<PreferencesDialog>(PreferencesDialog::tr("Preferences"), parent, 0);
    sheet->AddPage(new GeneralPage(prefs, store, mainWindow), PreferencesDialog::tr("&General"));
    sheet->AddPage(new ResultFormatPage(prefs, store), PreferencesDialog::tr("&Result Format"));
    sheet->AddPage(new VisibleCategoriesPage(catalog),
                   PreferencesDialog::tr("&Visible Categories"));
    sheet->AddPage(new CurrencyPage(prefs, store, rates), PreferencesDialog::tr("C&urrency"));
    return sheet;
}

PreferencesOutcome RunPreferences(QWidget* parent, UnitCatalog& catalog, SettingsStore& store,
                                  Preferences& prefs, QWidget* mainWindow, RatesDownloader* rates) {
    std::unique_ptr<PreferencesDialog> sheet =
        BuildPreferences(parent, catalog, store, prefs, mainWindow, rates);
    // The 2 follows the order of the AddPage calls in BuildPreferences and the cast is unchecked,
    // so moving a page there means changing the number here.
    auto* visible = static_cast<VisibleCategoriesPage*>(sheet->Page(2));
    PreferencesOutcome outcome;
    outcome.accepted = sheet->exec() == QDialog::Accepted;
    // Read while the sheet still exists, since it owns the page. After a Cancel this is false
    // whatever the page says.
    outcome.visibilityChanged = outcome.accepted && visible->Changed();
    return outcome;
}
