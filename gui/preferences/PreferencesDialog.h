// SPDX-License-Identifier: GPL-3.0-or-later

// The options sheet: "Preferences" with its tabbed pages. Every page exists
// from the moment the sheet opens, so OK runs every page's OK, in page order,
// whether or not the user looked at it; Cancel runs none.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/UnitCatalog.h"
#include "gui/preferences/PreferencesPage.h"

class QDialogButtonBox;
class QTabWidget;
struct Preferences;

class PreferencesDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kPageFontFamily = "Verdana";
    static constexpr int kPageFontPoints = 8;

    PreferencesDialog(const QString& caption, QWidget* parent = nullptr, int firstPage = 0);

    void AddPage(PreferencesPage* page, const QString& title);
    PreferencesPage* Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    QTabWidget* Tabs() const { return tabs_; }

    void accept() override;
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetBusy(bool busy);

    QTabWidget* tabs_;
    QDialogButtonBox* buttons_;
    std::vector<PreferencesPage*> pages_;
    int firstPage_;
    bool busy_ = false;
};

class RatesDownloader;

struct PreferencesOutcome {
    bool accepted = false;
    // The Visible Categories list received the focus: the category chooser
    // must be refilled after an OK.
    bool visibilityChanged = false;
};

// The sheet with General, Result Format, Visible Categories and Currency, in
// that order. mainWindow receives the "Always on Top" choice; it may be null.
// Update Now downloads through rates; without one it is disabled.
std::unique_ptr<PreferencesDialog> BuildPreferences(QWidget* parent, UnitCatalog& catalog,
                                                    SettingsStore& store, Preferences& prefs,
                                                    QWidget* mainWindow, RatesDownloader* rates);

// Builds the sheet, runs it modally and reports what the opener must refresh.
PreferencesOutcome RunPreferences(QWidget* parent, UnitCatalog& catalog, SettingsStore& store,
                                  Preferences& prefs, QWidget* mainWindow, RatesDownloader* rates);
