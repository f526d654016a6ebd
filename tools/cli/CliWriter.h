// SPDX-License-Identifier: GPL-3.0-or-later

// Everything vardimo-cli prints goes through a CliWriter: stdio underneath,
// because iostreams cost a process more to start (the locale and stream
// tables' relocations and page faults) than converting a unit does.
//
// Text from the user, a file or the store is never written raw: a string
// (std::string, std::string_view, const char*) is shown with VisibleText, so
// an ESC, BEL or C1 control in a unit name or a phrase reaches the terminal
// as "\x1b", not as a command. Only a string literal, a char and a number go
// out as they are; they are the program's own.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

// A text of several lines, every line shown as a string is: for messages the
// core writes with line breaks between quoted names.
struct Lines {
    std::string_view text;
};

class CliWriter {
  public:
    explicit CliWriter(std::FILE* file) : file_(file) {}
    CliWriter(const CliWriter&) = delete;
    CliWriter& operator=(const CliWriter&) = delete;

    template <std::size_t N>
    CliWriter& operator<<(const char (&literal)[N]) {
        Put(std::string_view(literal, N - 1));
        return *this;
    }
    // A buffer the program filled is no literal: say what it holds.
    template <std::size_t N>
    CliWriter& operator<<(char (&buffer)[N]) = delete;
    CliWriter& operator<<(std::string_view text);
    CliWriter& operator<<(Lines text);
    CliWriter& operator<<(char c) {
        std::fputc(c, file_);
        return *this;
    }
    template <typename Number>
    requires(std::is_integral_v<Number> && !std::is_same_v<Number, char> &&
             !std::is_same_v<Number, bool>) CliWriter&
    operator<<(Number n) {
        Put(std::to_string(n));
        return *this;
    }

    // The end of an answer in batch mode: a reader on a pipe sees it now.
    void Flush() { std::fflush(file_); }

  private:
    void Put(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), file_); }

    std::FILE* file_;
    std::string shown_;  // reused for the visible form, so a write seldom allocates
};
