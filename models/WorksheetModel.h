// SPDX-License-Identifier: GPL-3.0-or-later

// The Worksheet pane without its widgets: the sheet and its answers as the
// pane shows them, the file it belongs to (New, Open, Save, Save As, the
// recent sheets), when to ask before a change is lost or a file that changed
// on disk is overwritten, the recovery copy written as the user types, and
// the export of the sheet with its answers.
//
// A sheet is opened in steps (SheetLoad): the file is read at once, its lines
// evaluated into a sheet of their own (a long one on a worker thread), and
// only a finished load replaces the current sheet, so that a cancelled one
// leaves it as it was.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "models/AtomicFile.h"
#include "models/CommandIds.h"
#include "models/SheetRecovery.h"

namespace sheet {
class Worksheet;
}
class SettingsStore;
class UnitCatalog;
struct Preferences;

// The lines of a sheet file or of the editor: each line is one element, no
// line ends in them.
using SheetLines = std::vector<std::string>;

// The editor's text cut into lines as the editor holds them (every '\n' ends
// one; the text after the last is a line too, empty or not).
SheetLines SplitSheetText(std::string_view text);
// What a sheet file holds: every line followed by '\n' (none for a sheet of
// one empty line).
std::string SheetFileText(const sheet::Worksheet& sheet);

// The CSV export's field separator: ',' and, where the decimal comma is in
// use, ';'.
char SheetCsvSeparator(const Preferences& prefs);

// An open (or the start-up's restore) in progress: the lines read, and their
// sheet evaluated here or on a thread of its own. The sheet is built with
// the catalogue's names on the thread that makes the load; its evaluation
// then reads nothing but the sheet itself, so that the interface thread may
// go on (and change the catalogue) meanwhile. The model takes the sheet once
// it is ready.
class SheetLoad {
  public:
    SheetLoad(const UnitCatalog& catalog, const Preferences& prefs, SheetLines lines);
    // Waits for an evaluation still running.
    ~SheetLoad();
    SheetLoad(const SheetLoad&) = delete;
    SheetLoad& operator=(const SheetLoad&) = delete;

    // The evaluation on a thread of its own; Ready() says when it is done.
    void StartInBackground();
    // The evaluation here and now (a short sheet).
    void Evaluate();
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    std::size_t Total() const { return lines_.size(); }
    // What the editor is to hold once the load is taken.
    const SheetLines& Lines() const { return lines_; }

  private:
    friend class WorksheetModel;
    void Join();

    SheetLines lines_;
    std::unique_ptr<sheet::Worksheet> sheet_;
    std::thread worker_;
    std::atomic<bool> ready_{false};
    // The file state the sheet takes on with it.
    std::filesystem::path file_;
    std::optional<FileStamp> stamp_;
    bool modified_ = false;
    bool fromRecovery_ = false;
};

class WorksheetModel {
  public:
    using Clock = RecoveryClock::Clock;
    static constexpr std::size_t kMaxRecentSheets = 8;

    // recoveryFolder: where the recovery copy lives (DefaultRecoveryFolder()
    // for the program). The catalogue, store and preferences outlive the model.
    WorksheetModel(const UnitCatalog& catalog, SettingsStore& store, const Preferences& prefs,
                   std::filesystem::path recoveryFolder);
    ~WorksheetModel();
    WorksheetModel(const WorksheetModel&) = delete;
    WorksheetModel& operator=(const WorksheetModel&) = delete;

    const sheet::Worksheet& Sheet() const { return Current(); }
    std::size_t LineCount() const;

    // ---- Typing
    // The editor replaced `removed` lines from `first` on by `lines`. Returns
    // the lines (in the new numbering) whose answers changed.
    std::vector<std::size_t> Edit(std::size_t first, std::size_t removed, SheetLines lines,
                                  Clock::time_point now);
    // The editor's own undo came back to the text last saved or opened.
    void MarkUnmodified();
    // The currency factors changed: currency lines and their dependants.
    std::vector<std::size_t> RatesChanged();
    // Which refresh a command of the window calls for once it has run: the
    // preferences may change the number format, the custom units and an
    // import the names a line may use.
    enum class Refresh { None, Format, Catalogue };
    static Refresh RefreshAfter(Command command);
    std::vector<std::size_t> Apply(Refresh refresh);

    // ---- What the pane shows
    struct LineView {
        std::string shown;  // beside the line: the answer, or the reason
        bool fault = false;
        std::string note;  // "'d' hides the unit day from here on"
        std::string tip;   // on hover: how the line was read, the reason, the note
    };
    LineView ViewOf(std::size_t line) const;
    // The answer as Copy puts it on the clipboard; empty for a line without one.
    std::string CopyText(std::size_t line) const;

    // ---- The file
    const std::filesystem::path& File() const { return file_; }
    bool Modified() const { return modified_; }
    // "pipe.sheet", "Untitled"; with " *" while modified.
    std::string FileLabel() const;
    // New, Open and a recent sheet replace the sheet: true when the user is to
    // be asked first (changes that were never saved; a blank sheet has none
    // worth asking about).
    bool AskBeforeReplacing() const;
    // What the user is asked then, and before overwriting a changed file.
    std::string ReplaceQuestion() const;
    std::string OverwriteQuestion() const;
    void New();
    // Reads the file and starts its load; nothing, with the reason in error,
    // when it cannot be opened. The sheet is unchanged until Finish.
    std::unique_ptr<SheetLoad> StartOpen(const std::filesystem::path& file,
                                         std::string& error) const;
    // Makes a load the sheet (evaluated here if it was not started, waited
    // for if it runs); its file joins the recent sheets.
    void Finish(std::unique_ptr<SheetLoad> load);
    // A load the user cancelled: it ends on its own thread without waiting
    // for it here, and is gone at a later Reap or with the model.
    void Abandon(std::unique_ptr<SheetLoad> load);
    void Reap();

    enum class SaveStep {
        Write,             // Save writes the file
        ChooseFile,        // no file yet: Save As
        ConfirmOverwrite,  // another program changed or replaced the file since
    };
    SaveStep BeforeSave() const;
    // Another program changed (or replaced) the file since it was read or
    // last written here.
    bool ChangedOnDisk() const;
    struct Outcome {
        bool ok = false;
        std::string error;
    };
    // Writes the sheet to File(), or to file (which becomes the sheet's file).
    Outcome Save();
    Outcome SaveAs(const std::filesystem::path& file);

    // Newest first, at most kMaxRecentSheets.
    std::vector<std::filesystem::path> RecentSheets() const;

    // ---- Export, with the answers
    std::string AsText() const;
    std::string AsCsv() const;
    Outcome ExportText(const std::filesystem::path& file) const;
    Outcome ExportCsv(const std::filesystem::path& file) const;

    // ---- The recovery copy
    // The start-up: the sheet the last run left, as a load to finish (the
    // file it came from read again when it had no unsaved changes); nothing
    // when there is no copy.
    std::unique_ptr<SheetLoad> StartRestore();
    // The sheet came back from a run that did not end in order (a crash, a
    // kill, a power cut): the pane shows itself.
    bool RestoredAfterCrash() const { return restoredAfterCrash_; }
    // How long until the copy is due; nothing while it is up to date.
    std::optional<std::chrono::milliseconds> RecoveryDueIn(Clock::time_point now) const;
    // Writes the copy now (atomically); false when it could not be written.
    bool WriteRecovery();
    // The program ends in order: the copy is written once more, so marked
    // (and not at all by a run that never used the sheet).
    bool WriteRecoveryAtEnd();
    const std::filesystem::path& RecoveryFolder() const { return recoveryFolder_; }

  private:
    std::unique_ptr<sheet::Worksheet> NewSheet() const;
    sheet::Worksheet& Current() const;
    Outcome WriteTo(const std::filesystem::path& file);
    void AddRecent(const std::filesystem::path& file);
    bool Blank() const;
    bool WriteRecoveryMarked(bool orderlyEnd);

    const UnitCatalog& catalog_;
    SettingsStore& store_;
    const Preferences& prefs_;
    std::filesystem::path recoveryFolder_;
    mutable std::unique_ptr<sheet::Worksheet> sheet_;
    std::filesystem::path file_;
    std::optional<FileStamp> stamp_;
    bool modified_ = false;
    bool restoredAfterCrash_ = false;
    RecoveryClock recoveryClock_;
    std::vector<std::unique_ptr<SheetLoad>> abandoned_;
};
