// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Translate.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// HasCatalogue() spells the same name in its file path, so the two must change together.
constexpr const char* kDomain = "vardimo";

// Empty until SetUpLanguage() stores the folder; UiLanguage() looks for catalogues in it.
std::string& BoundDir() {
    static std::string dir;
    return dir;
}

bool& LanguageDeferred() {
    static bool deferred = false;
    return deferred;
}

// Has to run before any lookup or locale query in this file, or a deferred set-up would be missed.
// After the first call it costs one test of the flag.
void EnsureLanguage() {
    if (LanguageDeferred()) {
        LanguageDeferred() = false;
        SetUpLanguage();
    }
}

// An unreadable link gives an empty path, which FindLocaleDir() turns into an empty folder name,
// and SetUpLanguage() then binds no folder.
std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// The build tree keeps the catalogues in locale/ beside the programs; an
// installation keeps them in share/locale beside bin/.
std::string FindLocaleDir() {
    const std::filesystem::path dir = ExecutableDir();
    if (dir.empty())
        return {};
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "locale", ec))
        return (dir / "locale").string();
    // A program in /usr/bin gets /usr/share/locale. This path is returned without checking that it
    // exists.
    return (dir.parent_path() / "share" / "locale").string();
}

// A null name, which setlocale() returns on failure, counts as "C". "C.UTF-8" does not, so
// LANGUAGE stays in effect under it.
bool IsCLocale(const char* name) {
    const std::string_view n = name ? name : "C";
    return n == "C" || n == "POSIX";
}

// "de_DE.UTF-8@euro" -> "de_DE".
std::string_view WithoutCodeset(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

// The error_code overload makes a missing or unreadable folder answer false instead of throwing.
bool HasCatalogue(const std::string& dir, const std::string& language) {
    std::error_code ec;
    return std::filesystem::is_regular_file(
        std::filesystem::path(dir) / language / "LC_MESSAGES" / "vardimo.mo", ec);
}

}  // namespace

const char* Tr(const char* english) {
    EnsureLanguage();
    return dgettext(kDomain, english);
}

std::string Tr(const char* english, std::initializer_list<std::string_view> args) {
    return FillNumbered(Tr(english), args);
}

// The view need not end in a null, hence the copy. gettext may hand back the very pointer it was
// given, here into key, so the result is returned as a string of its own.
std::string TrString(std::string_view english) {
    const std::string key(english);
    return Tr(key.c_str());
}

// count only selects the form; the number appears in the text only if args holds it too.
std::string TrN(const char* singular, const char* plural, unsigned long count,
                std::initializer_list<std::string_view> args) {
    EnsureLanguage();
    return FillNumbered(dngettext(kDomain, singular, plural, count), args);
}

// One pass over text, and inserted arguments are not scanned again, so a unit name containing "%2"
// stays as typed. "%2 of %1" with "a" and "b" gives "b of a". Only one digit is read: "%10" is
// argument 1 followed by "0".
std::string FillNumbered(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out.append(*(args.begin() + n));
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

void SetUpLanguage(std::string_view language) {
    SetUpLanguage(language, FindLocaleDir());
}

// Only sets the flag; EnsureLanguage() does the work later, with the default language "".
void SetUpLanguageWhenFirstNeeded() {
    LanguageDeferred() = true;
}

void SetUpLanguage(std::string_view language, const std::string& localeDir) {
    // Cleared first, or the next lookup would run the default set-up and replace the language and
    // folder given here.
    LanguageDeferred() = false;
    std::setlocale(LC_ALL, "");
    // Must follow the LC_ALL call, which sets the numeric category as well.
    std::setlocale(LC_NUMERIC, "C");
    // An empty language leaves LANGUAGE as it stands, including a value set by an earlier call.
    if (!language.empty()) {
        ::setenv("LANGUAGE", std::string(language).c_str(), 1);
        if (IsCLocale(std::setlocale(LC_MESSAGES, nullptr)))
            std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    if (!localeDir.empty())
        bindtextdomain(kDomain, localeDir.c_str());
    // The catalogues are UTF-8, and so is everything the programs write.
    bind_textdomain_codeset(kDomain, "UTF-8");
    BoundDir() = localeDir;
    // glibc caches translations it looked up; a locale set anew drops them,
    // so that a second set-up with another language takes effect.
    const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
    // Passes a copy, since setlocale() may overwrite the string it returned before.
    std::setlocale(LC_MESSAGES, messages.c_str());
}

std::vector<std::string> UiLanguages() {
    EnsureLanguage();
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (IsCLocale(messages))
        return {};
    std::string list;
    if (const char* env = std::getenv("LANGUAGE"); env != nullptr && *env != '\0')
        list = env;
    else
        list = messages;
    std::vector<std::string> out;
    auto add = [&out](std::string_view code) {
        if (code.empty() || IsCLocale(std::string(code).c_str()))
            return;
        // Keeps the first place of a repeated code, so the order of preference holds.
        for (const std::string& have : out) {
            if (have == code)
                return;
        }
        out.emplace_back(code);
    };
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // Each entry adds its full code, then the bare language: "de_AT:fr" gives de_AT, de, fr.
        // The second add of "fr" is dropped as a duplicate. "C.UTF-8" shrinks to "C" and is
        // dropped too.
        const std::string_view entry = WithoutCodeset(rest.substr(0, colon));
        add(entry);
        add(entry.substr(0, entry.find('_')));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return out;
}

std::string UiLanguage() {
    for (const std::string& language : UiLanguages()) {
        // The full code is tested, but only its language part is returned: a catalogue under de_AT
        // yields "de".
        if (HasCatalogue(BoundDir(), language))
            return language.substr(0, language.find('_'));
    }
    return "en";
}

// The reference is to the shared string, so a later set-up changes what it shows.
const std::string& LocaleDir() {
    EnsureLanguage();
    return BoundDir();
}
