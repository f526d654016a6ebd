// SPDX-License-Identifier: GPL-3.0-or-later

// Phrases ("5 ft 11 in to cm") as vardimo-cli answers them: one on the
// command line, or one a line from standard input (a script's pipe or the
// interactive prompt), as text or as JSON.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/PhraseReader.h"
#include "catalogue/UnitExpression.h"
#include "tools/cli/Cli.h"

// How the answers are written: the result format and the category chosen on
// the command line, and text or one JSON object a line.
struct PhraseOptions {
    const UnitCategory* category = nullptr;
    int format = 0;
    int precision = 0;
    bool json = false;
    bool explain = false;  // text answers add how the phrase was read
};

// One phrase's answer, or why there is none.
struct PhraseAnswer {
    bool ok = false;
    std::string text;      // what the output box shows: "5 ft 10.866142 in"
    double value = 0.0;    // in `unit`, the first target (or the phrase's unit)
    std::string unit;      // its full name
    std::string category;  // the category the phrase was read in
    std::string reading;   // how it was read: "5 foot + 11 inch to centimeter"

    // For a failure: a word for scripts (unknown, ambiguous, refused, fault,
    // too-long, nul, encoding), the message, the candidates and a hint.
    std::string kind;
    std::string message;
    std::vector<std::string> candidates;
    std::string hint;
    int status = kExitOk;  // the exit status this failure alone would give
};

// Answers phrases over one catalogue; the words are indexed once. The
// unit-expression reader answers where the phrase reader refuses a phrase
// or reads it otherwise ("98.6 F to C", "2 A * 3 Ω"); an ambiguity it finds
// is never settled by the phrase reader's choice.
class PhraseAnswerer {
  public:
    PhraseAnswerer(const UnitCatalog& catalog, const PhraseOptions& options);
    PhraseAnswer Answer(std::string_view phrase) const;

  private:
    PhraseReader reader_;
    std::unique_ptr<UnitNames> names_;
    UnitExpressionReader expressions_;
    PhraseOptions options_;
};

// Writes an answer: text on out (or the failure on err, each line after
// `where`), or with json one object on out and the failure on err as well.
// line is the input line's number (0: the command line's phrase).
void WriteAnswer(CliContext& c, const PhraseOptions& options, std::size_t line,
                 std::string_view input, const PhraseAnswer& answer);

// Answers every line of in: blank lines and "#" lines are skipped; each
// answer is flushed at once. 0 when every line was answered, 1 otherwise.
int AnswerLines(CliContext& c, const PhraseAnswerer& answerer, const PhraseOptions& options,
                std::FILE* in);

// The prompt, for a terminal on standard input: line editing and a history
// kept in $XDG_STATE_HOME/Vardimo/, through libedit loaded only here.
int AnswerInteractively(CliContext& c, const PhraseAnswerer& answerer,
                        const PhraseOptions& options);

// JSON for scripts. A string: controls (C0, DEL, C1) as \u00XX, so that no
// reader of the output meets them raw, and a byte that is no part of UTF-8
// as U+FFFD, since JSON text is UTF-8. A number: the shortest digits that
// read back as the same double, null for NaN and the infinities.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);

// The longest input line kept; a longer one is read past, not held.
inline constexpr std::size_t kMaxInputLine = 4096;
