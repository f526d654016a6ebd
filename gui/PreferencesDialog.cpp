#include "gui/PreferencesDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/CurrencyPage.h"
#include "gui/GeneralPage.h"
#include "gui/ResultFormatPage.h"
#include "gui/VisibleCategoriesPage.h"

CMySheet::CMySheet(const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent), firstPage_(firstPage) {
    setObjectName("CMySheet");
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
    connect(buttons_, &QDialogButtonBox::accepted, this, &CMySheet::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CMySheet::reject);
}

void CMySheet::AddPage(COptionsPage* page, const QString& title) {
    pages_.push_back(page);
    tabs_->addTab(page, title);
    connect(page, &COptionsPage::busyChanged, this, &CMySheet::SetBusy);
}

void CMySheet::showEvent(QShowEvent* event) {
    if (firstPage_ >= 0 && firstPage_ < tabs_->count())
        tabs_->setCurrentIndex(firstPage_);
    QDialog::showEvent(event);
}

void CMySheet::SetBusy(bool busy) {
    busy_ = busy;
    buttons_->setEnabled(!busy);
    tabs_->tabBar()->setEnabled(!busy);
}

void CMySheet::accept() {
    // A page in the middle of a download is still on the call stack.
    if (busy_)
        return;
    for (COptionsPage* page : pages_)
        page->OnOK();
    QDialog::accept();
}

void CMySheet::reject() {
    if (busy_)
        return;
    QDialog::reject();
}

std::unique_ptr<CMySheet> BuildPreferences(QWidget* parent, CUnitCatalog& catalog,
                                           Preferences& prefs, QWidget* mainWindow,
                                           CurrencyUpdateFn update) {
    auto sheet = std::make_unique<CMySheet>("Preferences", parent, 0);
    sheet->AddPage(new CGeneral(prefs, catalog.Store(), mainWindow), "General");
    sheet->AddPage(new CResultFormat(prefs, catalog.Store()), "Result Format");
    sheet->AddPage(new CVisible(catalog), "Visible Categories");
    sheet->AddPage(new CCurrencyPage(prefs, catalog.Store(), std::move(update)), "Currency");
    return sheet;
}

PreferencesOutcome RunPreferences(QWidget* parent, CUnitCatalog& catalog, Preferences& prefs,
                                  QWidget* mainWindow, CurrencyUpdateFn update) {
    std::unique_ptr<CMySheet> sheet =
        BuildPreferences(parent, catalog, prefs, mainWindow, std::move(update));
    auto* visible = static_cast<CVisible*>(sheet->Page(2));
    PreferencesOutcome outcome;
    outcome.accepted = sheet->exec() == QDialog::Accepted;
    outcome.visibilityChanged = outcome.accepted && visible->Changed();
    return outcome;
}
