// SPDX-License-Identifier: GPL-3.0-or-later

// The user's language for every text outside the Qt windows: GNU gettext on
// the text domain "vardimo" (po/ in the source tree, share/locale/<lang>/
// LC_MESSAGES/vardimo.mo installed). A text with no translation, or no
// catalogue at all, stays English.
//
// Placeholders are numbered, %1 to %9, as Qt's tr().arg() writes them, so that
// a translation may put them in another order; xgettext marks such texts
// qt-format and `msgfmt --check` refuses a translation that drops or adds one.
// A number goes in as text (base/NumberText.h), never through the locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The translation of english, or english itself. The pointer stays valid for
// the life of the process.
const char* Tr(const char* english);

// The translation with %1..%9 replaced by args in their order: Tr("No unit
// \"%1\"", name). A placeholder without an argument stays as it is.
std::string Tr(const char* english, std::initializer_list<std::string_view> args);
template <class... Args>
requires(sizeof...(Args) > 0) std::string Tr(const char* english, const Args&... args) {
    return Tr(english, {std::string_view(args)...});
}

// The translation of a text held elsewhere (a table's entry, a constant), as
// a copy: safe for a text that is not a literal.
std::string TrString(std::string_view english);

// Marks a text for translation where it is written (a table, a static
// registration) and returns it as it is; Tr() translates it where it is shown.
constexpr const char* TrNoop(const char* english) {
    return english;
}

// Singular or plural by count, in the language's own plural rule (ngettext);
// count is usually %1 among args.
std::string TrN(const char* singular, const char* plural, unsigned long count,
                std::initializer_list<std::string_view> args = {});

// %1..%9 of text replaced by args, for a text translated elsewhere.
std::string FillNumbered(std::string_view text, std::initializer_list<std::string_view> args);

// The one language set-up, called first thing by both programs and again by
// the window program after QApplication's constructor (which sets the C
// library's locale from the environment once more):
// - the C library's locale from the environment (LC_ALL, LC_*, LANG);
// - LC_NUMERIC back to "C", so that nothing prints or reads "1,5" behind
//   base/NumberText's back; the messages keep the user's locale, or glibc
//   would ignore LANGUAGE;
// - language "" follows the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG in
//   glibc's order); "en", "de", "fr" or "es" (the preference) sets LANGUAGE
//   before the first translation, with LC_MESSAGES raised from "C" to
//   "C.UTF-8" when the environment names no locale (glibc ignores LANGUAGE
//   under "C");
// - the catalogues from the build tree's locale/ beside the executable, or
//   else the installed ../share/locale (from /proc/self/exe).
void SetUpLanguage(std::string_view language = "");

// The same set-up with the catalogues' folder given (tests).
void SetUpLanguage(std::string_view language, const std::string& localeDir);

// SetUpLanguage() when the first text is translated, for a command that may
// print none: loading the locale's data costs a command line tool about a
// fifth of a millisecond. Until then the locale stays "C", as at start.
void SetUpLanguageWhenFirstNeeded();

// The languages gettext tries, first to last, as language codes ("de_AT",
// "de"): LANGUAGE, or the messages locale's language; empty when the
// messages locale is "C" or "POSIX" (English).
std::vector<std::string> UiLanguages();

// The language the texts are in: the first of UiLanguages() with a
// catalogue of ours in the folder bound ("de", "fr", "es"), or "en". The
// windows load their own translations for this one, so that both halves of
// the program speak the same language.
std::string UiLanguage();

// The catalogues' folder bound by SetUpLanguage, or "" before it ran.
const std::string& LocaleDir();
