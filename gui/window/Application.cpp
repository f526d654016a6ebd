// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/Application.h"

#include <QSessionManager>
#include <clocale>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "base/Version.h"
#include "catalogue/LocalNames.h"
#include "catalogue/UnitCatalog.h"
#include "gui/ribbon/RibbonIcons.h"
#include "gui/session/WindowSession.h"
#include "gui/window/AfterFirstPaint.h"
#include "gui/window/MainWindow.h"
#include "gui/window/TermSignal.h"
#include "models/CommandIds.h"
#include "models/Session.h"

Application::Application() = default;

Application::~Application() {
    // A program ended before its first paint still writes its start-up.
    if (window_)
        window_->Deferred().RunNow();
    // The window refers to the shared session: it goes first.
    window_.reset();
    session_.reset();
}

bool Application::Start(std::unique_ptr<SettingsStore> store) {
    // QApplication adopted the user's locale for the C library; numbers are
    // read and written locale-independently, but keep printf-family calls in
    // third-party code honest too.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Vardimo"));
    QApplication::setOrganizationName(QStringLiteral("Zentrik"));
    QApplication::setApplicationVersion(QStringLiteral(VARDIMO_VERSION));
    // The installed launcher entry is vardimo.desktop; the window class
    // (the application name) is its StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("vardimo"));

    // Everything the window shows, loaded before the frame is made.
    // A large store's custom units but those the first frame shows wait
    // until it is painted.
    Session::What what = Session::Parts(Session::kWindow);
    what.unitsWhenAsked = true;
    session_ = std::make_unique<WindowSession>(Session::Open(
        store ? StoreSource::Given(std::move(store)) : StoreSource::ProgramFile(), what));
    // The language chosen in Preferences, else the desktop's, before the
    // first window text is made: gettext's texts (models, core) and the
    // windows' own speak the same one.
    // The catalogues' folder stays the one main (or a test) bound.
    if (LocaleDir().empty())
        SetUpLanguage(session_->Prefs().language);
    else
        SetUpLanguage(session_->Prefs().language, LocaleDir());
    translations_.Install(Translations::Resolved());
    // Category and unit names in the language the texts are in.
    session_->UserSession().SetNameLanguage(NameLanguageOf(UiLanguage()));
    // Start-up writes the look and every category's visibility; one file
    // write for all of them instead of one durable rewrite each, made after
    // the first paint (nothing is written when nothing changed).
    session_->Store().BeginBatch();
    window_ = std::make_unique<MainWindow>(*session_);
    window_->PlaceBeforeShow();
    // The form's start-up needs the form's real size, which it has once the
    // window is shown; nothing is painted before the event loop runs.
    window_->show();
    window_->InitialUpdate();
    // " :" here, ": " after a category change: both the program's own titles, kept.
    const Session& user = session_->UserSession();
    const std::string category =
        user.Current() ? DisplayName(*user.Current(), user.ShownLanguage()) : std::string();
    window_->setWindowTitle(QString::fromStdString(category) +
                            QStringLiteral(" :Zentrik Converter"));
    // The window system shows the icon in the title bar, not in the
    // window's first frame.
    window_->Deferred().Add([] { QApplication::setWindowIcon(ApplicationIcon()); });
    // A first start creates and syncs the file, and with a large store
    // (100,000 custom units) rewriting it is a wait the user would see: the
    // start-up's writes wait for the first paint, and a change made before it
    // takes them along in its own write.
    session_->Store().DeferBatch();
    window_->Deferred().Add([this] { session_->Store().Flush(); });

    // The end of the desktop session and SIGTERM are orderly closes too.
    connect(qApp, &QGuiApplication::commitDataRequest, window_.get(),
            [this](QSessionManager&) { window_->StoreSession(); });
    term_ = std::make_unique<TermSignalNotifier>();
    connect(term_.get(), &TermSignalNotifier::terminateRequested, window_.get(), &QWidget::close);
    return true;
}

int Application::Run(QApplication& app) {
    Application vardimo;
    if (!vardimo.Start())
        return 1;
    return app.exec();
}
