// Rules shared by the dialogs that name custom categories and units, and the
// outcome those dialogs report to the user.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMinCustomNameLength = 2;
inline constexpr std::size_t kMaxCustomNameLength = 25;

// Length in characters (code points) of UTF-8 text; a malformed byte counts
// as one character.
std::size_t CharacterCount(std::string_view utf8);
bool NameLengthAccepted(std::string_view utf8);

// Lower case, then the first character upper case ("heAT index" becomes
// "Heat index"). Only letters change; case mapping follows the C library's
// wide-character tables for the current LC_CTYPE.
std::string CapitaliseName(std::string_view utf8);

// What a dialog tells the user after an action: nothing, an "Error" box with a
// warning icon, or a plain "Success" box after which the dialog closes.
struct DialogMessage {
    enum class Kind { None, Error, Success };
    Kind kind = Kind::None;
    std::string text;

    bool ClosesDialog() const { return kind == Kind::Success; }
    static DialogMessage Error(std::string text) { return {Kind::Error, std::move(text)}; }
    static DialogMessage Success(std::string text) { return {Kind::Success, std::move(text)}; }
};

inline constexpr std::string_view kErrorTitle = "Error";
inline constexpr std::string_view kSuccessTitle = "Success";

// Fills the "%s" placeholders of a fixed message, in order.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> args);
