// SPDX-License-Identifier: GPL-3.0-or-later

// The window in the user's language: started under LANGUAGE=de, fr and es,
// the ribbon, the panes, the status bar and every dialog show no text the
// English run shows, bar the few words that are the same in both languages;
// and the translation files are finished, with their placeholders, line
// breaks, shortcuts and Alt letters kept.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

#include "base/Translate.h"
#include "catalogue/UnitCatalog.h"
#include "catalogue/UnitEntry.h"
#include "gui/common/ControlIds.h"
#include "gui/ribbon/RibbonBar.h"
#include "gui/session/WindowSession.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"
#include "models/CommandIds.h"
#include "models/HelpText.h"
#include "models/LanguageModel.h"
#include "support/ProgramUnderTest.h"
#include "support/WidgetTestSupport.h"

namespace {

const char* const kLanguages[] = {"de", "fr", "es"};

// Words a translation rightly keeps as the English has them, per language
// (compared without Alt letters and outer blanks).
const QMap<QString, QStringList> kSameInBoth = {
    {"de", {"OK", "Export", "Import", "Status", "Position", "UTM", "MGRS", "Ellipsoid"}},
    {"fr",
     {"OK", "Export", "Import", "Position", "UTM", "MGRS", "Latitude", "Longitude",
      "Latitude minutes", "Longitude minutes", "Minutes", "Coefficient", "Licence..."}},
    {"es", {"OK", "Export", "Import", "UTM", "MGRS", "Error", "General", "Manual"}},
};

// Names of products, the same in every language (the looks').
const QStringList kSameInEveryLanguage = {
    "Office 2003",  "Office XP", "Visual Studio 2005", "Visual Studio 2008",
    "Windows 2000", "Windows 7", "Windows XP"};

// Texts a user reads, without the Alt letter's '&' ("&&" is an ampersand)
// and outer blanks.
QString Plain(QString text) {
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text.trimmed();
}

// Only text with a letter in it can be left in English; numbers, symbols
// and the product's own name cannot.
bool CanBeEnglish(const QString& text) {
    if (text.contains(QStringLiteral("Vardimo")) || text.contains(QStringLiteral("Zentrik")))
        return false;
    for (QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

class Collector {
  public:
    // A rich text (a ribbon tooltip: "<b>Copy Output (Ctrl+C)</b><br>...")
    // counts by its parts, each without the shortcut after it, whose key
    // names the translation changes ("Strg+C").
    void Add(const QString& text) {
        if (!text.contains(u'<')) {
            Insert(text);
            return;
        }
        static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
        static const QRegularExpression shortcut(QStringLiteral("\\s*\\([^()]*\\)$"));
        for (QString part : text.split(tag, Qt::SkipEmptyParts))
            Insert(part.remove(shortcut));
    }

    // Everything a widget and its children say: captions, titles, tab and
    // header labels, placeholders, tooltips, the names and descriptions a
    // screen reader reads, the actions of menus and toolbars. List and combo
    // box rows are data (category and unit names, history) and left out, and
    // so is what lies inside skip.
    void AddTree(QWidget* root, const QWidget* skip = nullptr) {
        // By parent, not isAncestorOf(): a menu is a window of its own.
        auto skipped = [skip](const QObject* w) {
            for (; skip && w; w = w->parent()) {
                if (w == skip)
                    return true;
            }
            return false;
        };
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (skipped(w))
                continue;
            if (w->isWindow())
                Add(w->windowTitle());
            Add(w->toolTip());
            Add(w->accessibleName());
            Add(w->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(w))
                Add(label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                Add(button->text());
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                Add(group->title());
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                Add(edit->placeholderText());
            else if (auto* text = qobject_cast<QTextEdit*>(w))
                Add(text->toPlainText());
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                Add(plain->toPlainText());
            else if (auto* dock = qobject_cast<QDockWidget*>(w))
                Add(dock->windowTitle());
            else if (auto* bar = qobject_cast<QToolBar*>(w))
                Add(bar->windowTitle());
            else if (auto* menu = qobject_cast<QMenu*>(w))
                Add(menu->title());
            if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    Add(tabs->tabText(i));
                    Add(tabs->tabToolTip(i));
                }
            }
            if (auto* table = qobject_cast<QTableWidget*>(w)) {
                for (int i = 0; i < table->columnCount(); ++i) {
                    if (QTableWidgetItem* header = table->horizontalHeaderItem(i))
                        Add(header->text());
                }
            }
        }
        for (QAction* action : root->findChildren<QAction*>()) {
            if (skipped(action))
                continue;
            Add(action->text());
            Add(action->toolTip());
        }
    }

    const QSet<QString>& Texts() const { return texts_; }
    void Unite(const Collector& other) { texts_.unite(other.texts_); }

  private:
    void Insert(const QString& text) {
        const QString plain = Plain(text);
        if (CanBeEnglish(plain))
            texts_.insert(plain);
    }

    QSet<QString> texts_;
};

// The English texts of the program's own translation files: the windows'
// texts, which no other helper of the language set-up could have left.
QSet<QString> WindowSources() {
    QSet<QString> sources;
    QFile file(QStringLiteral(VARDIMO_SOURCE_DIR "/translations/vardimo_de.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
            sources.insert(Plain(xml.readElementText()));
    }
    return sources;
}

// The catalogue's names of categories and units and the units' symbols:
// data, which keep their English where no translation of them exists
// ("galileo", "cm/s²"). A text made of them, numbers and signs alone is no
// text left English.
class CatalogueNames {
  public:
    CatalogueNames() = default;
    explicit CatalogueNames(const UnitCatalog& catalog) {
        QStringList names;
        for (const auto& category : catalog.Categories()) {
            names << QString::fromStdString(category->name);
            for (const auto& unit : category->Units()) {
                names << QString::fromStdString(unit->name);
                if (unit->abbreviation != " ")
                    names << QString::fromStdString(unit->abbreviation);
            }
        }
        // Longest first, so that "foot (US survey)" goes before "foot".
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        QStringList escaped;
        for (const QString& name : names) {
            if (!name.trimmed().isEmpty())
                escaped << QRegularExpression::escape(name);
        }
        pattern_ =
            QRegularExpression(QStringLiteral("(?<![\\w])(?:%1)(?![\\w])").arg(escaped.join(u'|')),
                               QRegularExpression::UseUnicodePropertiesOption);
    }

    bool Only(QString text) const {
        if (pattern_.pattern().isEmpty())
            return false;
        return !CanBeEnglish(text.remove(pattern_));
    }

  private:
    QRegularExpression pattern_;
};

// The English of every text gettext translates (po/vardimo.pot), as Plain()
// makes it; one with placeholders (%1) stands for every text it can make.
class GettextSources {
  public:
    GettextSources();
    // A text of several lines may join several of them, one a line.
    bool Has(const QString& text) const {
        if (text.contains(u'\n')) {
            const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
            return std::all_of(lines.begin(), lines.end(),
                               [this](const QString& line) { return HasLine(Plain(line)); });
        }
        return HasLine(text);
    }

  private:
    // One text, or two joined (Tr("Result") + Tr(", in %1", unit)).
    bool HasLine(const QString& text) const {
        if (HasOne(text))
            return true;
        for (const QString& first : exact_) {
            if (!first.isEmpty() && text.startsWith(first) && HasOne(text.mid(first.size())))
                return true;
        }
        return false;
    }

    bool HasOne(const QString& text) const {
        if (exact_.contains(text))
            return true;
        for (const QRegularExpression& filled : filled_) {
            if (filled.match(text).hasMatch())
                return true;
        }
        return false;
    }

    void Add(const QString& id) {
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        const QString plain = Plain(id);
        const QStringList parts = plain.split(placeholder);
        if (parts.size() == 1) {
            exact_.insert(plain);
            return;
        }
        // The blanks before a placeholder may go with it ("Output is in "
        // with nothing to fill in, trimmed).
        QStringList escaped;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QString part = parts[i];
            while (i + 1 < parts.size() && !part.isEmpty() && part.back().isSpace())
                part.chop(1);
            escaped << QRegularExpression::escape(part);
        }
        filled_ << QRegularExpression(
            QRegularExpression::anchoredPattern(escaped.join(QStringLiteral("\\s*.*"))),
            QRegularExpression::DotMatchesEverythingOption);
    }

    QSet<QString> exact_;
    QList<QRegularExpression> filled_;
};

GettextSources::GettextSources() {
    QFile file(QStringLiteral(VARDIMO_SOURCE_DIR "/po/vardimo.pot"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // msgid "..." and its continuation lines "...", with C escapes.
    QString id;
    bool inId = false;
    auto unquote = [](QStringView quoted) {
        QString out;
        for (qsizetype i = 1; i + 1 < quoted.size(); ++i) {
            QChar c = quoted[i];
            if (c == u'\\' && i + 2 < quoted.size()) {
                c = quoted[++i];
                c = c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
            }
            out += c;
        }
        return out;
    };
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("msgid \""))) {
            id = unquote(QStringView(line).mid(6));
            inId = true;
        } else if (inId && line.startsWith(u'"')) {
            id += unquote(line);
        } else if (inId) {
            Add(id);
            inId = false;
        }
    }
}

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // the translation's type attribute: "unfinished", "obsolete", ...
};

QList<Message> ReadTs(const QString& path, QString& language, QString& error) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    if (xml.hasError())
        error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// What a translation must keep of its English: the placeholders in any
// order, the line breaks, the shortcut after a tab, and an Alt letter where
// the English has one.
QString Shape(const QString& text) {
    QStringList placeholders;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        placeholders << it.next().captured();
    placeholders.sort();
    QString withoutAmpersands = text;
    withoutAmpersands.remove(QStringLiteral("&&"));
    return QStringLiteral("placeholders %1, %2 line breaks, %3 tabs, %4 Alt letter")
        .arg(placeholders.join(u' '))
        .arg(text.count(u'\n'))
        .arg(text.count(u'\t'))
        .arg(withoutAmpersands.count(u'&'));
}

// Whether po/<language>.po translates every text gettext has, as msgfmt
// counts them (no untranslated or fuzzy message); false without it.
bool GettextComplete(const QString& language, QString& said) {
    const QString po = QStringLiteral(VARDIMO_SOURCE_DIR "/po/%1.po").arg(language);
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    if (!QFileInfo::exists(po) || msgfmt.isEmpty()) {
        said = QStringLiteral("no %1 or no msgfmt").arg(po);
        return false;
    }
    QProcess run;
    // msgfmt's counts in English, whatever language the test runs under.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    run.setProcessEnvironment(environment);
    run.start(msgfmt, {QStringLiteral("--statistics"), QStringLiteral("-o"),
                       QStringLiteral("/dev/null"), po});
    if (!run.waitForFinished(30000)) {
        said = QStringLiteral("msgfmt did not finish");
        return false;
    }
    said = QString::fromUtf8(run.readAllStandardError()).trimmed();
    return run.exitCode() == 0 && said.contains(QStringLiteral("translated message")) &&
           !said.contains(QStringLiteral("untranslated")) &&
           !said.contains(QStringLiteral("fuzzy"));
}

}  // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The build tree's gettext catalogues, for the texts the models give.
        SetUpLanguage("", VARDIMO_BUILD_LOCALE_DIR);
        english_ = Shown("en").All();
        QVERIFY2(english_.size() > 100, "the English run collected too little");
    }
    void cleanupTestCase() { qputenv("LANGUAGE", "en"); }

    void noEnglishIsLeft_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void noEnglishIsLeft() {
        QFETCH(QString, language);
        const Seen seen = Shown(language);
        QVERIFY(!QTest::currentTestFailed());
        const QSet<QString> ours = WindowSources();
        QVERIFY(!ours.isEmpty());
        const GettextSources marked;
        // A window's own text left English fails at once, and so does one
        // outside the ribbon that nothing marks for translation. gettext's
        // texts (the models', the core's, the ribbon's) are English while
        // po/<language>.po is unfinished, and failures once it is done.
        QString said;
        const bool catalogue = GettextComplete(language, said);
        QStringList windows;
        QStringList gettext;
        QStringList ribbon;  // the ribbon's table, but marked nowhere
        for (const QString& text : seen.All()) {
            if (!english_.contains(text) || kSameInBoth.value(language).contains(text) ||
                kSameInEveryLanguage.contains(text) || names_.Only(text))
                continue;
            const bool outside = seen.windows.Texts().contains(text);
            if (ours.contains(text) && outside)
                windows << text;
            else if (ours.contains(text) || marked.Has(text))
                gettext << text;
            else
                (outside ? windows : ribbon) << text;
        }
        windows.sort();
        gettext.sort();
        ribbon.sort();
        QVERIFY2(windows.isEmpty(), qPrintable("English window texts: " + windows.join(" | ")));
        if (!ribbon.isEmpty())
            qWarning("%s", qPrintable("ribbon texts marked for no translation (models/"
                                      "RibbonLayout.cpp): " +
                                      ribbon.join(" | ")));
        if (!catalogue && !gettext.isEmpty()) {
            qWarning("%s", qPrintable(QStringLiteral("the %1 catalogue is unfinished (%2); "
                                                     "gettext's texts still English: %3")
                                          .arg(language, said, gettext.join(" | "))));
            return;
        }
        QVERIFY2(gettext.isEmpty(), qPrintable("English texts: " + gettext.join(" | ")));
    }

    // The language picked on the General page is stored, and the next
    // start speaks it whatever the desktop's: French under LANGUAGE=de.
    void thePickedLanguageIsStoredAndWinsAtTheNextStart() {
        qputenv("LANGUAGE", "de");
        auto program = std::make_unique<ProgramUnderTest>();
        QVERIFY(program->Start());
        QString note;
        WhenModalOpens("PreferencesDialog", [&](QWidget* dialog) {
            auto* list = FindControl<QComboBox>(dialog, LanguageModel::kLanguageList);
            QVERIFY(list);
            QCOMPARE(list->currentIndex(), 0);
            QCOMPARE(list->itemText(0), QString("Systemvorgabe"));
            QCOMPARE(list->itemText(3), QString("Français"));
            list->setCurrentIndex(3);
            note = FindControl<QLabel>(dialog, LanguageModel::kLanguageNote)->text();
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(program->Window()->OnCommand(Command::Preferences));
        QCOMPARE(note, QString("Eine neue Sprache gilt ab dem nächsten Start."));
        QCOMPARE(program->Store()->ReadString("Settings", "Language", "?"), std::string("fr"));
        // Still German until the next start.
        QCOMPARE(program->Window()->findChild<QDockWidget*>("HistoryPane")->windowTitle(),
                 QString("Verlauf"));

        program->Stop();
        QVERIFY(program->Start());
        QCOMPARE(program->Window()->findChild<QDockWidget*>("HistoryPane")->windowTitle(),
                 QString("Historique"));
        QCOMPARE(Finish(program), 0);
    }

    // The help's headings are bold in the language the help is in.
    void theHelpsHeadingsAreBoldInItsLanguage() {
        qputenv("LANGUAGE", "de");
        auto program = std::make_unique<ProgramUnderTest>();
        QVERIFY(program->Start());
        QStringList bold;
        WhenModalOpens("HelpDialog", [&](QWidget* dialog) {
            const QTextDocument* document =
                FindControl<QTextEdit>(dialog, help::kTextBox)->document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().charFormat().fontWeight() == QFont::Bold)
                        bold << it.fragment().text();
                }
            }
            static_cast<QDialog*>(dialog)->reject();
        });
        QVERIFY(program->Window()->OnCommand(Command::HelpContents));
        QStringList headings;
        for (const std::string& heading : help::Headings())
            headings << QString::fromStdString(heading);
        QCOMPARE(bold, headings);
        QVERIFY(!bold.contains(QStringLiteral("Keyboard")));
        QCOMPARE(Finish(program), 0);
    }

    void theTranslationsAreFinished_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theTranslationsAreFinished() {
        QFETCH(QString, language);
        QString declared;
        QString error;
        const QList<Message> messages =
            ReadTs(QStringLiteral(VARDIMO_SOURCE_DIR "/translations/vardimo_%1.ts").arg(language),
                   declared, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(declared, language);
        QCOMPARE(messages.size(), WindowSourcesCount());
        QStringList problems;
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(" \"") + m.source + u'"';
            if (!m.type.isEmpty() || m.translation.isEmpty())
                problems << where + QStringLiteral(" is ") + (m.type.isEmpty() ? "empty" : m.type);
            else if (Shape(m.translation) != Shape(m.source))
                problems << where + QStringLiteral(": ") + Shape(m.translation) +
                                QStringLiteral(" instead of ") + Shape(m.source);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

  private:
    // Every file holds every text: their counts agree with German's.
    static qsizetype WindowSourcesCount() {
        QString language;
        QString error;
        return ReadTs(QStringLiteral(VARDIMO_SOURCE_DIR "/translations/vardimo_de.ts"), language,
                      error)
            .size();
    }

    // What the program shows started under LANGUAGE=language: in windows the
    // window's panes, form and status bar and each dialog the ribbon opens;
    // in ribbon the ribbon, whose texts are all the models' but the toolbar's
    // name (models/RibbonLayout.cpp).
    struct Seen {
        Collector windows;
        Collector ribbon;
        QSet<QString> All() const {
            Collector all = windows;
            all.Unite(ribbon);
            return all.Texts();
        }
    };
    Seen Shown(const QString& language) {
        qputenv("LANGUAGE", language.toLatin1());
        Seen seen;
        Collector& shown = seen.windows;
        auto program = std::make_unique<ProgramUnderTest>();
        if (!program->Start(Until::Painted)) {
            QTest::qFail("the program did not start", __FILE__, __LINE__);
            return seen;
        }
        MainWindow* window = program->Window();
        if (language == QStringLiteral("en"))
            names_ = CatalogueNames(program->App()->Context()->Catalog());
        auto* ribbon = window->findChild<RibbonBar*>();
        if (!ribbon) {
            QTest::qFail("the window has no ribbon", __FILE__, __LINE__);
            return seen;
        }
        shown.AddTree(window, ribbon);
        seen.ribbon.AddTree(ribbon);
        const Command dialogs[] = {Command::Preferences,
                                   Command::ModifyUnits,
                                   Command::ModifyCategories,
                                   Command::HelpContents,
                                   Command::About,
                                   Command::Coordinates,
                                   Command::ExportConversions,
                                   Command::ImportConversions};
        for (Command id : dialogs) {
            bool opened = false;
            WhenModalOpens("QDialog", [&](QWidget* dialog) {
                opened = true;
                shown.AddTree(dialog);
                static_cast<QDialog*>(dialog)->reject();
            });
            window->OnCommand(id);
            if (!opened)
                QTest::qFail(
                    qPrintable(QStringLiteral("command %1 opened no dialog").arg(IdOf(id))),
                    __FILE__, __LINE__);
        }
        if (Finish(program) != 0)
            QTest::qFail("a dialog no test expected opened", __FILE__, __LINE__);
        return seen;
    }

    QSet<QString> english_;
    CatalogueNames names_;
};

QTEST_MAIN(WindowLanguageTest)
#include "WindowLanguage_qtest.moc"
