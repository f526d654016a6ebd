// SPDX-License-Identifier: GPL-3.0-or-later

// The interactive prompt. Line editing and the history come from libedit,
// loaded with dlopen when the prompt starts: linked in, it and the libraries
// it needs would be mapped by every start of the tool, a conversion
// included. Without libedit the prompt still answers, without editing.
#include <dlfcn.h>
#include <editline/readline.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/Translate.h"
#include "tools/cli/Phrases.h"

namespace {

// Runs a read-and-answer loop: each line goes through PhraseAnswerer and WriteAnswer until quit,
// exit or end of input. LineEditor::Load decides once whether lines come from libedit or from
// plain getchar, and the `editing` flag then guards each use of its pointers. The history file is
// read before the first prompt and written after the loop ends. A failed phrase does not stop the
// loop, but it makes the exit status a failure.
constexpr int kHistoryLines = 1000;

// decltype only names the header's functions and never evaluates them, so these fields add no link
// dependency on libedit.
struct LineEditor {
    decltype(&::readline) readLine = nullptr;
    decltype(&::add_history) addHistory = nullptr;
    decltype(&::read_history) readHistory = nullptr;
    decltype(&::write_history) writeHistory = nullptr;
    decltype(&::history_truncate_file) truncateHistory = nullptr;
    decltype(&::using_history) usingHistory = nullptr;

    bool Load() {
        void* library = ::dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return false;
        const auto find = [&](auto& entry, const char* name) {
            entry =
                reinterpret_cast<std::remove_reference_t<decltype(entry)>>(::dlsym(library, name));
            return entry != nullptr;
        };
        // One missing symbol makes the whole load fail. Pointers found before it stay set, so
        // callers must go by the result, not by a field.
        return find(readLine, "readline") && find(addHistory, "add_history") &&
               find(readHistory, "read_history") && find(writeHistory, "write_history") &&
               find(truncateHistory, "history_truncate_file") &&
               find(usingHistory, "using_history");
    }
};

// $XDG_STATE_HOME/Vardimo/history, ~/.local/state/Vardimo/history without
// it; empty when neither can be named.
std::filesystem::path HistoryFile() {
    std::filesystem::path folder;
    // A relative XDG_STATE_HOME is passed over for HOME, so the history never depends on the
    // working directory.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/')
        folder = state;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        folder = std::filesystem::path(home) / ".local" / "state";
    else
        return {};
    return folder / "Vardimo" / "history";
}

bool IsQuit(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t last = line.find_last_not_of(" \t");
    if (first == std::string::npos)
        return false;
    // "  quit " has first 2 and last 5, so substr(2, 4) gives "quit"; "quit now" stays a phrase.
    const std::string word = line.substr(first, last - first + 1);
    return word == "quit" || word == "exit";
}

}  // namespace

int AnswerInteractively(CliContext& c, const PhraseAnswerer& answerer,
                        const PhraseOptions& options) {
    LineEditor editor;
    const bool editing = editor.Load();
    const std::filesystem::path history = HistoryFile();
    if (editing) {
        editor.usingHistory();
        if (!history.empty())
            editor.readHistory(history.c_str());
    }
    c.err << Tr("Type a conversion (\"5 ft 11 in to cm\"); quit or Ctrl+D leaves.") << '\n';
    bool failed = false;
    // Skipped blank lines count too, so the number JSON answers carry matches the line as typed.
    for (std::size_t number = 1;; ++number) {
        std::string line;
        if (editing) {
            char* read = editor.readLine("> ");
            if (read == nullptr)
                break;
            // readline hands over a malloc'd buffer, so it is copied and then freed here.
            line = read;
            std::free(read);
        } else {
            c.out << "> ";
            c.out.Flush();
            int ch = 0;
            while ((ch = std::getchar()) != EOF && ch != '\n') {
                // Bytes past the limit are still consumed up to the newline; otherwise the tail
                // would come back as the next phrase.
                if (line.size() < kMaxInputLine)
                    line += static_cast<char>(ch);
            }
            // Text cut off by end of input, without a newline, is still answered.
            if (ch == EOF && line.empty())
                break;
        }
        if (IsQuit(line))
            break;
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (editing)
            editor.addHistory(line.c_str());
        const PhraseAnswer answer = answerer.Answer(line);
        WriteAnswer(c, options, options.json ? number : 0, line, answer);
        failed |= !answer.ok;
        c.out.Flush();
        c.err.Flush();
    }
    if (editing && !history.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(history.parent_path(), ignored);
        // A folder that could not be created shows up here as a failed write, and the truncation
        // is skipped.
        if (editor.writeHistory(history.c_str()) == 0)
            editor.truncateHistory(history.c_str(), kHistoryLines);
    }
    return failed ? kExitFailure : kExitOk;
}
