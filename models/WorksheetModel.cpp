// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/WorksheetModel.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "base/Preferences.h"
#include "base/SettingsStore.h"
#include "base/Translate.h"
#include "sheet/Worksheet.h"

namespace {

// Keeps one sheet together with the state of its file: path, stamp and modified flag. Typing goes
// through Edit into the sheet's recompute and tells the recovery clock; opening goes through
// StartOpen or StartRestore, evaluation in a SheetLoad, then Finish, which takes over the sheet
// and its file state together. New, Finish of an opened file and a successful save end by writing
// the recovery copy, so the new state must be complete before that call. A worker thread touches
// nothing but its own load; the model's state has no lock and belongs to one thread.
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Replaces lines [first, first + removed) of the sheet by lines, through the
// sheet's own incremental recompute.
std::vector<std::size_t> ReplaceLines(sheet::Worksheet& sheet, std::size_t first,
                                      std::size_t removed, SheetLines lines) {
    const std::size_t count = sheet.LineCount();
    // first is limited before it is subtracted: the counts are unsigned, and count - first would
    // wrap for a first past the end. Such an edit then appends.
    first = std::min(first, count);
    removed = std::min(removed, count - first);
    SheetLines all;
    all.reserve(count - removed + lines.size());
    for (std::size_t i = 0; i < first; ++i)
        all.emplace_back(sheet.Line(i));
    for (std::string& line : lines)
        all.push_back(std::move(line));
    for (std::size_t i = first + removed; i < count; ++i)
        all.emplace_back(sheet.Line(i));
    return sheet.SetLines(std::move(all));
}

// No line feed follows the last line, so SplitSheetText gives back exactly the same lines from the
// recovery copy. With one added, as SheetFileText does, each restore would gain an empty line.
std::string JoinLines(const sheet::Worksheet& sheet) {
    std::string text;
    for (std::size_t i = 0; i < sheet.LineCount(); ++i) {
        if (i > 0)
            text += '\n';
        text += sheet.Line(i);
    }
    return text;
}

// Files a writer of the recovery copy left when it died between creating its
// temporary file and renaming it (killed, power lost): named as
// WriteFileAtomically names them.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& target) {
    const std::string prefix = "." + target + ".";
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // A folder that cannot be opened or read further sets ec and ends the scan quietly; the
    // clean-up is not needed for the restore that follows.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test asks for at least one character between the prefix and ".tmp", so the
        // prefix's closing dot cannot also count as the dot of the ending.
        if (name.size() > prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".tmp")) {
            // Kept apart from ec, so that one file that cannot be removed does not end the loop.
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

// Gives one spelling per path for comparing and storing: in /home/u, "a/../b.sheet" becomes
// "/home/u/b.sheet". The normalising works on the text alone and does not follow links. If the
// working directory cannot be had, the path is normalised as given.
std::filesystem::path Absolute(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return (ec ? file : absolute).lexically_normal();
}

}  // namespace

SheetLines SplitSheetText(std::string_view text) {
    SheetLines lines;
    std::size_t start = 0;
    // Left only through the last piece, so the result has one line more than the text has line
    // feeds: "a\nb\n" gives "a", "b" and "", and an empty text gives one empty line.
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string SheetFileText(const sheet::Worksheet& sheet) {
    // Without this case an untouched sheet would be saved as a lone line feed instead of an empty
    // file.
    if (sheet.LineCount() == 0 || (sheet.LineCount() == 1 && sheet.Line(0).empty()))
        return {};
    std::string text = JoinLines(sheet);
    text += '\n';
    return text;
}

char SheetCsvSeparator(const Preferences& prefs) {
    // With the decimal comma the answers hold commas: a semicolon separates
    // the fields, as spreadsheets under such locales expect.
    return prefs.Mark() == DecimalMark::Comma ? ';' : ',';
}

// ---------------------------------------------------------------------------

SheetLoad::SheetLoad(const UnitCatalog& catalog, const Preferences& prefs, SheetLines lines)
    : lines_(std::move(lines)),
      sheet_(std::make_unique<sheet::Worksheet>(catalog, prefs.format, prefs.precision,
                                                prefs.Mark())) {
    // The editor always holds a line, if an empty one.
    if (lines_.empty())
        lines_.emplace_back();
}

// The worker writes to this object's sheet and flag, so it must end before the members go;
// destroying a std::thread that is still joinable would also terminate the program.
SheetLoad::~SheetLoad() {
    Join();
}

void SheetLoad::StartInBackground() {
    // A finished worker stays joinable until it is joined, so a second call cannot start another
    // one over it.
    if (worker_.joinable() || Ready())
        return;
    // The worker has a copy of the lines: the interface reads these meanwhile.
    worker_ = std::thread([this, lines = lines_]() mutable {
        sheet_->SetLines(std::move(lines));
        // Set last, with release order: a thread that sees true through Ready() also sees the
        // evaluated sheet.
        ready_.store(true, std::memory_order_release);
    });
}

// On return the sheet is evaluated and no worker is left, whether the load was never started,
// still runs or is done.
void SheetLoad::Evaluate() {
    if (worker_.joinable() || Ready()) {
        Join();
        return;
    }
    // Passes a copy, because Lines() must still hold the text for the editor.
    sheet_->SetLines(lines_);
    ready_.store(true, std::memory_order_release);
}

void SheetLoad::Join() {
    if (worker_.joinable())
        worker_.join();
}

// ---------------------------------------------------------------------------

WorksheetModel::WorksheetModel(const UnitCatalog& catalog, SettingsStore& store,
                               const Preferences& prefs, std::filesystem::path recoveryFolder)
    : catalog_(catalog), store_(store), prefs_(prefs), recoveryFolder_(std::move(recoveryFolder)) {}

// Defined here, where sheet::Worksheet is a complete type, as the unique_ptr members need.
// Destroying abandoned_ waits for the evaluations still running in it.
WorksheetModel::~WorksheetModel() = default;

std::unique_ptr<sheet::Worksheet> WorksheetModel::NewSheet() const {
    auto sheet = std::make_unique<sheet::Worksheet>(catalog_, prefs_.format, prefs_.precision,
                                                    prefs_.Mark());
    // One empty line, not none, to match an empty editor.
    sheet->SetLines(SheetLines(1));
    return sheet;
}

// The reference holds until New or Finish replaces sheet_; do not keep it across them.
sheet::Worksheet& WorksheetModel::Current() const {
    // Made when first needed: a start-up that never shows the sheet does not
    // read the catalogue's names for it before the window's first paint.
    if (!sheet_)
        sheet_ = NewSheet();
    return *sheet_;
}

std::size_t WorksheetModel::LineCount() const {
    return Current().LineCount();
}

std::vector<std::size_t> WorksheetModel::Edit(std::size_t first, std::size_t removed,
                                              SheetLines lines, Clock::time_point now) {
    // Set for every edit, even one that puts the same text back; MarkUnmodified is the way for the
    // editor to take it back after an undo.
    modified_ = true;
    recoveryClock_.Edited(now);
    return ReplaceLines(Current(), first, removed, std::move(lines));
}

void WorksheetModel::MarkUnmodified() {
    modified_ = false;
}

std::vector<std::size_t> WorksheetModel::RatesChanged() {
    return Current().RatesChanged();
}

WorksheetModel::Refresh WorksheetModel::RefreshAfter(Command command) {
    switch (command) {
        case Command::Preferences:
            return Refresh::Format;
        case Command::ModifyUnits:
        case Command::ModifyCategories:
        case Command::ImportConversions:
            return Refresh::Catalogue;
        default:
            return Refresh::None;
    }
}

std::vector<std::size_t> WorksheetModel::Apply(Refresh refresh) {
    switch (refresh) {
        case Refresh::Format:
            return Current().SetFormat(prefs_.format, prefs_.precision, prefs_.Mark());
        case Refresh::Catalogue:
            return Current().CatalogueChanged();
        case Refresh::None:
            break;
    }
    return {};
}

WorksheetModel::LineView WorksheetModel::ViewOf(std::size_t line) const {
    LineView view;
    // The pane may ask for a line the sheet does not have; it gets an empty view.
    if (line >= Current().LineCount())
        return view;
    const sheet::LineAnswer& answer = Current().Answer(line);
    using Kind = sheet::LineAnswer::Kind;
    std::string tip;
    switch (answer.kind) {
        // Returns before the note is read: these lines show nothing and have no tip.
        case Kind::Empty:
        case Kind::Comment:
            return view;
        case Kind::Answer:
        case Kind::Definition:
            view.shown = answer.answer;
            tip = answer.reading;
            break;
        case Kind::Fault:
            view.shown = answer.reason;
            view.fault = true;
            tip = answer.reason;
            // The tip is built from the top down: reason "r", reading "x" and note "n" give
            // "r\nx\nn", and an empty part leaves no blank line.
            if (!answer.reading.empty())
                tip.append("\n").append(answer.reading);
            break;
    }
    view.note = answer.note;
    if (!answer.note.empty())
        tip.append(tip.empty() ? "" : "\n").append(answer.note);
    view.tip = std::move(tip);
    return view;
}

std::string WorksheetModel::CopyText(std::size_t line) const {
    if (line >= Current().LineCount())
        return {};
    const sheet::LineAnswer& answer = Current().Answer(line);
    using Kind = sheet::LineAnswer::Kind;
    return answer.kind == Kind::Answer || answer.kind == Kind::Definition ? answer.answer
                                                                          : std::string();
}

std::string WorksheetModel::FileLabel() const {
    std::string label = file_.empty() ? std::string(Tr("Untitled")) : file_.filename().string();
    if (modified_)
        label += " *";
    return label;
}

// Spaces and tabs count as blank, so a sheet of such lines is replaced without asking even when
// modified.
bool WorksheetModel::Blank() const {
    for (std::size_t i = 0; i < Current().LineCount(); ++i) {
        if (!IsBlank(Current().Line(i)))
            return false;
    }
    return true;
}

bool WorksheetModel::AskBeforeReplacing() const {
    return modified_ && !Blank();
}

std::string WorksheetModel::ReplaceQuestion() const {
    if (file_.empty())
        return Tr("The sheet has changes that are not saved. Save them first?");
    return Tr("%1 has changes that are not saved. Save them first?", file_.filename().string());
}

std::string WorksheetModel::OverwriteQuestion() const {
    return Tr(
        "%1 was changed by another program since it was opened here. Replace it with "
        "this sheet?",
        file_.string());
}

void WorksheetModel::New() {
    sheet_ = NewSheet();
    file_.clear();
    stamp_.reset();
    modified_ = false;
    // Comes after the resets, so that the copy holds the new empty sheet; otherwise a crash now
    // would bring back the one just dismissed.
    WriteRecovery();
}

std::unique_ptr<SheetLoad> WorksheetModel::StartOpen(const std::filesystem::path& file,
                                                     std::string& error) const {
    // Taken before the read: a change made while it reads is one to ask about.
    const std::optional<FileStamp> stamp = StampOf(file);
    sheet::SheetFileResult read = sheet::ReadSheetFile(file.string());
    if (!read.ok) {
        error = read.reason;
        return nullptr;
    }
    auto load = std::make_unique<SheetLoad>(catalog_, prefs_, std::move(read.lines));
    // Made absolute so that a later save reaches the same file whatever the working directory is
    // then.
    load->file_ = Absolute(file);
    load->stamp_ = stamp;
    return load;
}

void WorksheetModel::Finish(std::unique_ptr<SheetLoad> load) {
    // Must come before the move: it waits for a running worker, which still writes to
    // load->sheet_. The load must not be null.
    load->Evaluate();
    sheet_ = std::move(load->sheet_);
    file_ = load->file_;
    stamp_ = load->stamp_;
    modified_ = load->modified_;
    // A restored sheet leaves the recent list alone, and the copy it came from stays as it is
    // until the next write.
    if (!load->fromRecovery_) {
        AddRecent(file_);
        // A crash from here on reopens the file just opened.
        WriteRecovery();
    }
}

void WorksheetModel::Abandon(std::unique_ptr<SheetLoad> load) {
    // Destroying a load joins its worker and would hold up the caller for the rest of the
    // evaluation, so it is parked here instead.
    if (load)
        abandoned_.push_back(std::move(load));
    Reap();
}

void WorksheetModel::Reap() {
    std::erase_if(abandoned_, [](const std::unique_ptr<SheetLoad>& load) {
        // A ready load has at most the worker's last steps to wait for, and one never started has
        // no thread, so erasing either does not stall. The others stay for a later call.
        return load->Ready() || !load->worker_.joinable();
    });
}

bool WorksheetModel::ChangedOnDisk() const {
    if (file_.empty())
        return false;
    // A file that exists while stamp_ is empty also counts as changed, since there is nothing to
    // show that it is the one read here.
    const std::optional<FileStamp> now = StampOf(file_);
    // A file removed meanwhile is nothing to overwrite.
    return now && now != stamp_;
}

WorksheetModel::SaveStep WorksheetModel::BeforeSave() const {
    if (file_.empty())
        return SaveStep::ChooseFile;
    return ChangedOnDisk() ? SaveStep::ConfirmOverwrite : SaveStep::Write;
}

WorksheetModel::Outcome WorksheetModel::Save() {
    if (file_.empty())
        return Outcome{false, Tr("The sheet has no file yet")};
    return WriteTo(file_);
}

WorksheetModel::Outcome WorksheetModel::SaveAs(const std::filesystem::path& file) {
    return WriteTo(Absolute(file));
}

WorksheetModel::Outcome WorksheetModel::WriteTo(const std::filesystem::path& file) {
    // A link stays a link: the file it points to is the one replaced.
    std::filesystem::path target = file;
    std::error_code ec;
    if (std::filesystem::is_symlink(file, ec)) {
        std::filesystem::path resolved = std::filesystem::canonical(file, ec);
        if (!ec)
            target = resolved;
    }
    Outcome outcome;
    // A failed write returns before any state changes: the sheet keeps its former file and still
    // counts as modified.
    if (!WriteFileAtomically(target, SheetFileText(Current()), outcome.error))
        return outcome;
    outcome.ok = true;
    // Keeps the path as given, a link included; the resolved target serves the write alone.
    file_ = file;
    // Taken again after the write, or the next save would take this one for another program's
    // change.
    stamp_ = StampOf(file);
    modified_ = false;
    AddRecent(file);
    WriteRecovery();
    return outcome;
}

std::vector<std::filesystem::path> WorksheetModel::RecentSheets() const {
    std::vector<std::filesystem::path> recent;
    // Reads entries "0" to "7" and skips gaps, so a list with a missing entry still comes back
    // whole and in order.
    for (std::size_t i = 0; i < kMaxRecentSheets; ++i) {
        std::optional<std::string> value =
            store_.ReadValue(settings::kRecentSheetsSection, std::to_string(i));
        if (value && !value->empty())
            recent.emplace_back(*value);
    }
    return recent;
}

void WorksheetModel::AddRecent(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> recent = RecentSheets();
    const std::filesystem::path added = Absolute(file);
    // Drops an earlier mention, so that reopening moves a file to the front: a, b, c with c opened
    // becomes c, a, b. Both sides go through Absolute, as a stored path may be spelled
    // differently.
    std::erase_if(recent, [&](const std::filesystem::path& p) { return Absolute(p) == added; });
    recent.insert(recent.begin(), added);
    if (recent.size() > kMaxRecentSheets)
        recent.resize(kMaxRecentSheets);
    store_.BeginBatch();
    for (std::size_t i = 0; i < kMaxRecentSheets; ++i) {
        const std::string entry = std::to_string(i);
        if (i < recent.size())
            store_.WriteString(settings::kRecentSheetsSection, entry, recent[i].string());
        else if (store_.ReadValue(settings::kRecentSheetsSection, entry))
            store_.WriteString(settings::kRecentSheetsSection, entry, std::nullopt);
    }
    store_.CommitBatch();
}

std::string WorksheetModel::AsText() const {
    return sheet::SheetAsText(Current());
}

std::string WorksheetModel::AsCsv() const {
    return sheet::SheetAsCsv(Current(), SheetCsvSeparator(prefs_));
}

WorksheetModel::Outcome WorksheetModel::ExportText(const std::filesystem::path& file) const {
    Outcome outcome;
    outcome.ok = WriteFileAtomically(file, AsText(), outcome.error);
    return outcome;
}

WorksheetModel::Outcome WorksheetModel::ExportCsv(const std::filesystem::path& file) const {
    Outcome outcome;
    outcome.ok = WriteFileAtomically(file, AsCsv(), outcome.error);
    return outcome;
}

std::unique_ptr<SheetLoad> WorksheetModel::StartRestore() {
    const std::filesystem::path copy = RecoveryFile(recoveryFolder_);
    // Done before the copy is read, so leftovers go even when there is no copy to restore.
    RemoveStaleTemporaries(recoveryFolder_, copy.filename().string());
    std::string bytes;
    std::string error;
    // A copy that is missing, unreadable, empty or not decodable is treated alike: nothing to
    // restore, and no message.
    if (!ReadStoreFile(copy, bytes, error) || bytes.empty())
        return nullptr;
    std::optional<SheetRecovery> recovery = DecodeRecovery(bytes);
    if (!recovery)
        return nullptr;
    std::unique_ptr<SheetLoad> load;
    // A sheet without unsaved changes is its file as the file is now.
    if (!recovery->modified && !recovery->file.empty()) {
        // The reason is dropped, because the text in the copy stands in for the file below.
        std::string unreadable;
        load = StartOpen(recovery->file, unreadable);
    }
    if (!load) {
        load = std::make_unique<SheetLoad>(catalog_, prefs_, SplitSheetText(recovery->text));
        // The stamp is the one saved with the copy, not a fresh one, so a file changed between the
        // two runs is still noticed by ChangedOnDisk before a save.
        load->file_ = recovery->file;
        load->stamp_ = recovery->stamp;
        // A file that could not be read again leaves its text as the only copy.
        load->modified_ = recovery->modified || !recovery->file.empty();
    }
    load->fromRecovery_ = true;
    // Known here already, before the load is finished. A sheet of blank lines does not count, as
    // there is nothing in it worth showing the pane for.
    restoredAfterCrash_ = !recovery->orderlyEnd &&
                          !std::all_of(load->Lines().begin(), load->Lines().end(),
                                       [](const std::string& line) { return IsBlank(line); });
    return load;
}

std::optional<std::chrono::milliseconds> WorksheetModel::RecoveryDueIn(
    Clock::time_point now) const {
    return recoveryClock_.DueIn(now);
}

bool WorksheetModel::WriteRecovery() {
    return WriteRecoveryMarked(false);
}

bool WorksheetModel::WriteRecoveryAtEnd() {
    // A run that never used the sheet leaves no file behind.
    std::error_code ec;
    // With a copy already there the write goes ahead even for a blank sheet, or the next start
    // would bring back the older text.
    if (file_.empty() && Blank() && !std::filesystem::exists(RecoveryFile(recoveryFolder_), ec))
        return true;
    return WriteRecoveryMarked(true);
}

bool WorksheetModel::WriteRecoveryMarked(bool orderlyEnd) {
    // Written or not, the edits so far are done with: a folder that cannot be
    // written is not retried at every timer, only at the next edit.
    recoveryClock_.Written();
    if (recoveryFolder_.empty())
        return false;
    std::error_code ec;
    // Its error needs no check: without the folder the write below fails and gives false.
    std::filesystem::create_directories(recoveryFolder_, ec);
    SheetRecovery recovery;
    recovery.text = JoinLines(Current());
    recovery.file = file_;
    recovery.modified = modified_;
    recovery.stamp = stamp_;
    // Only the write at the end of the program passes true. A run that stops without it leaves a
    // copy marked false, which StartRestore takes as a crash.
    recovery.orderlyEnd = orderlyEnd;
    std::string error;
    return WriteFileAtomically(RecoveryFile(recoveryFolder_), EncodeRecovery(recovery), error);
}
