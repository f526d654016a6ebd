// SPDX-License-Identifier: GPL-3.0-or-later

// The session as the windows share it: owns the Session (the store, the
// preferences, the one unit catalogue, the selection and history) for the
// life of the program, and carries the two announcements the panes and the
// form exchange, and the status-bar text.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "base/Preferences.h"

class CurrencyUpdater;
class RatesDownloader;
class Session;
class UnitCatalog;
class SettingsStore;

class WindowSession : public QObject {
    Q_OBJECT
  public:
    // A session opened with everything the window shows (Session::kWindow).
    explicit WindowSession(std::unique_ptr<Session> session, QObject* parent = nullptr);
    // The same over a store the caller made (tests).
    explicit WindowSession(std::unique_ptr<SettingsStore> store, QObject* parent = nullptr);
    ~WindowSession() override;

    Session& UserSession() const { return *session_; }
    UnitCatalog& Catalog() const;
    SettingsStore& Store() const;
    Preferences& Prefs();
    const Preferences& Prefs() const;
    // The currency download and what it keeps between runs.
    CurrencyUpdater& Updater() const;
    // Every download of the rates the windows start goes through this.
    RatesDownloader& Rates() const { return *rates_; }

    const QString& StatusText() const { return statusText_; }
    void SetStatusText(const QString& text);
    // The status text is a warning (rates out of date).
    void SetStatusWarning(bool warning);

    // Writes the 25 history rows to the store.
    void StoreHistory();

    // A pane made a category and its two units current; the form shows them.
    void AnnounceSelection() { emit applySelection(); }
    // The history list changed; the History pane refills.
    void AnnounceHistoryChange() { emit historyChanged(); }

  signals:
    void applySelection();
    void historyChanged();
    void statusTextChanged(const QString& text);
    void statusWarningChanged(bool warning);

  private:
    std::unique_ptr<Session> session_;
    std::unique_ptr<RatesDownloader> rates_;
    QString statusText_ = QStringLiteral(" ");
    bool statusWarning_ = false;
};
