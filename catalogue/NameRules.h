// SPDX-License-Identifier: GPL-3.0-or-later

// Rules shared by the dialogs that name custom categories and units, and the
// outcome those dialogs report to the user.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Translate.h"
#include "base/Utf8Text.h"

inline constexpr std::size_t kMinCustomNameLength = 2;
inline constexpr std::size_t kMaxCustomNameLength = 25;

bool NameLengthAccepted(std::string_view utf8);

// A stored unit key is split at the first "@" and at its "?" markers, so a
// unit name holding either would read back as another unit (or none). The
// typing filter keeps them out; this catches pasted and imported names.
bool UnitNameHasMarker(std::string_view name);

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

// The message box titles in English; Tr(kErrorTitle.data()) in the user's language.
inline constexpr std::string_view kErrorTitle = TrNoop("Error");
inline constexpr std::string_view kSuccessTitle = TrNoop("Success");

// Fills the "%s" placeholders of a fixed message, in order.
std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> args);
