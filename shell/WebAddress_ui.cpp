#include "shell/WebAddress_ui.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

#include "shell/Preferences.h"
#include "shell/WebAddress.h"

namespace {

std::function<void(const QUrl&)>& Opener() {
    static std::function<void(const QUrl&)> opener;
    return opener;
}

// The folders that may hold docs/: an installed tree, the parent of a build
// folder made inside the sources, and the sources this copy was built from.
std::vector<std::filesystem::path> DocumentRoots() {
    QDir app(QCoreApplication::applicationDirPath());
    std::vector<std::filesystem::path> roots;
    roots.push_back(std::filesystem::path(app.filePath("../share/doc/vardimo").toStdString()));
    roots.push_back(std::filesystem::path(app.filePath("..").toStdString()));
#ifdef VARDIMO_DOCS_ROOT
    roots.push_back(VARDIMO_DOCS_ROOT);
#endif
    return roots;
}

}  // namespace

QUrl WebAddressUrl(const SettingsStore& store, const SettingDef& address) {
    std::string text = ReadTextSetting(store, address);
    if (HasUrlScheme(text))
        return QUrl(QString::fromStdString(text));
    if (auto page = FindDocumentPage(text, DocumentRoots()))
        return QUrl::fromLocalFile(QString::fromStdString(page->lexically_normal().string()));
    return {};
}

void OpenWebAddress(const SettingsStore& store, const SettingDef& address) {
    QUrl url = WebAddressUrl(store, address);
    if (url.isEmpty())
        return;
    if (Opener())
        Opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void SetUrlOpenerForTests(std::function<void(const QUrl&)> opener) {
    Opener() = std::move(opener);
}
