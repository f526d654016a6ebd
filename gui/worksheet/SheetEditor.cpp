// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/worksheet/SheetEditor.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <chrono>

#include "models/WorksheetModel.h"

namespace {

// Document edits become ranges of whole lines for the model, and the model's answers are painted
// in a column to the right of the text. A change arrives in OnContentsChange, goes to the model,
// and the line numbers it returns tell AnswersChanged what to repaint. Painting, hover tips and
// the accessible description all read the model afresh through ViewOf, so the model must be up to
// date before any of them runs. The column shares the viewport's top and height, so one y means
// the same line in both. Line numbers are block numbers, counted from 0, and document and model
// must hold equally many.
constexpr int kPad = 6;

QString Description() {
    return QCoreApplication::translate(
        "SheetEditor", "One unit expression per line; each line's answer stands beside it");
}

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The reason of a line that has no answer, in the colour the form gives an
// error, readable on the column's light and dark looks alike.
QColor FaultColour(const QPalette& palette) {
    // Lightness runs from 0 to 255: a white base (255) gets the dark red, a base of 40 the pale
    // one.
    return palette.color(QPalette::Base).lightness() > 128 ? QColor(0xb0, 0x1c, 0x1c)
                                                           : QColor(0xff, 0x80, 0x80);
}

}  // namespace

// The column beside the lines; the editor paints it, since only the editor
// knows where its lines are.
class AnswerColumn : public QWidget {
  public:
    explicit AnswerColumn(SheetEditor* editor) : QWidget(editor), editor_(editor) {
        setObjectName(QStringLiteral("SheetAnswers"));
        // Qt does not clear the background of an opaque widget, so PaintAnswers has to fill the
        // whole dirty rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

  protected:
    void paintEvent(QPaintEvent* event) override { editor_->PaintAnswers(event); }
    bool event(QEvent* event) override {
        // The y is passed on unconverted because FitColumn keeps the column level with the
        // viewport.
        if (event->type() == QEvent::ToolTip)
            return editor_->ShowTip(event, this, static_cast<QHelpEvent*>(event)->pos().y());
        return QWidget::event(event);
    }

  private:
    SheetEditor* editor_;
};

// The model is held by reference and must outlive the editor. The column is made in the
// initialiser list because resizing the viewport already calls FitColumn, which uses it.
SheetEditor::SheetEditor(WorksheetModel& model, QWidget* parent)
    : QPlainTextEdit(parent), model_(model), column_(new AnswerColumn(this)) {
    setObjectName(QStringLiteral("SheetEditor"));
    setAccessibleName(tr("Worksheet"));
    // One line of text is one line of the sheet, so that each answer has
    // its line's height and place.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFrameShape(QFrame::NoFrame);
    // A sheet is read a few lines at a time: the pane docked below the form
    // keeps room for some.
    setMinimumHeight(6 * fontMetrics().lineSpacing());
    // Tab leaves the editor for the next widget instead of typing a tab character.
    setTabChangesFocus(true);
    Connect(document());
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SheetEditor::DescribeLine);
    // A scroll moves the pixels already painted, so only the uncovered strip is painted anew.
    // Otherwise only the y and height of the rectangle count, its x and width being the
    // viewport's.
    connect(this, &QPlainTextEdit::updateRequest, column_, [this](const QRect& rect, int dy) {
        if (dy != 0)
            column_->scroll(0, dy);
        else
            column_->update(0, rect.y(), column_->width(), rect.height());
    });
    PlaceColumn();
    setAccessibleDescription(Description());
}

QWidget* SheetEditor::Answers() const {
    return column_;
}

// The signals belong to a document, not to the editor, so this runs once for the first document
// and again for each one adopted.
void SheetEditor::Connect(QTextDocument* doc) {
    connect(doc, &QTextDocument::contentsChange, this, &SheetEditor::OnContentsChange);
    connect(doc, &QTextDocument::modificationChanged, this, [this](bool modified) {
        // Undo back to the text last opened or saved.
        if (!modified)
            model_.MarkUnmodified();
        // Sent when the flag flips either way, so listeners also hear of a save or an undo that
        // clears it.
        emit edited();
    });
}

void SheetEditor::AdoptDocument(QTextDocument* doc) {
    // The editor's first document is its text control's, which deletes it
    // when it is replaced; one adopted before is the editor's to delete.
    const QPointer<QTextDocument> old = document();
    if (!doc->documentLayout() || !qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout()))
        doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    // A document carries its own default font; without this the lines could differ in font from
    // the answers, which are painted with font().
    doc->setDefaultFont(font());
    // While this is set OnContentsChange returns at once, so putting the document in place is not
    // taken for an edit of the model's lines.
    adopting_ = true;
    setDocument(doc);
    adopting_ = false;
    doc->setParent(this);
    // Cleared before Connect, so the model is not told that the sheet is unmodified. A caller
    // whose sheet has unsaved changes sets the flag again afterwards.
    doc->setModified(false);
    Connect(doc);
    if (old && old != doc && old->parent() == this)
        delete old;
    AllAnswersChanged();
    DescribeLine();
}

// Two fifths of the editor, but at least 140 pixels: a width of 1000 gives 400, a width of 300
// would give 120 and so gets 140.
int SheetEditor::ColumnWidth() const {
    return std::max(140, width() * 2 / 5);
}

// The margin frees the strip at the right that FitColumn then fills; both must use the same
// ColumnWidth or the column would overlap the text or leave a gap.
void SheetEditor::PlaceColumn() {
    setViewportMargins(0, 0, ColumnWidth(), 0);
    FitColumn();
}

void SheetEditor::FitColumn() {
    const QRect shown = viewport()->geometry();
    // QRect::right() is the last pixel inside: a viewport at x 0, 600 wide, has right 599, and the
    // column starts at 600.
    column_->setGeometry(shown.right() + 1, shown.top(), ColumnWidth(), shown.height());
}

void SheetEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    PlaceColumn();
}

std::size_t SheetEditor::CurrentLine() const {
    // The clamp keeps a negative block number from turning into a huge unsigned one.
    return static_cast<std::size_t>(std::max(0, textCursor().blockNumber()));
}

void SheetEditor::OnContentsChange(int from, int, int added) {
    if (adopting_)
        return;
    QTextDocument* doc = document();
    // The model has not heard of the change yet, so its count is still the old one while the
    // document's is the new one.
    const std::size_t before = model_.LineCount();
    const auto after = static_cast<std::size_t>(doc->blockCount());
    const QTextBlock firstBlock = doc->findBlock(from);
    QTextBlock lastBlock = doc->findBlock(from + added);
    if (!lastBlock.isValid())
        lastBlock = doc->lastBlock();
    std::size_t first =
        firstBlock.isValid() ? static_cast<std::size_t>(firstBlock.blockNumber()) : 0;
    std::size_t last = static_cast<std::size_t>(std::max(0, lastBlock.blockNumber()));
    // The lines after the change are the lines that followed it before.
    std::size_t removed = last - first + 1 + before - after;
    // The counts are unsigned, so a difference below zero would wrap to a huge number; that case
    // is tested by comparing sums, not by looking at removed.
    if (last < first || first > before || last - first + 1 + before < after ||
        first + removed > before) {
        // Not a change this reading can place (the document was replaced
        // whole): every line is sent again.
        first = 0;
        last = after - 1;
        removed = before;
    }
    SheetLines lines;
    lines.reserve(last - first + 1);
    for (QTextBlock block = doc->findBlockByNumber(static_cast<int>(first));
         block.isValid() && static_cast<std::size_t>(block.blockNumber()) <= last;
         block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    // The model takes the edit before the repaint and the description below, which both read its
    // new answers.
    const std::vector<std::size_t> changed =
        model_.Edit(first, removed, std::move(lines), std::chrono::steady_clock::now());
    // With the line count unchanged no answer moves, and -1 limits the repaint to the changed
    // ones.
    AnswersChanged(changed, before != after ? static_cast<int>(first) : -1);
    DescribeLine();
    emit edited();
}

void SheetEditor::DescribeLine() {
    // The column is painted: a screen reader hears the cursor's line's answer
    // as the editor's description.
    const WorksheetModel::LineView view = model_.ViewOf(CurrentLine());
    QString description = Description();
    if (!view.shown.empty())
        description = (view.fault ? tr("No answer: ") : tr("Answer: ")) + Q(view.shown);
    // Set only when it differs, so moving between lines without answers does not announce the same
    // description again.
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

QRect SheetEditor::AnswerRect(std::size_t line) const {
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(line));
    if (!block.isValid())
        return {};
    // Block geometry is in content coordinates; contentOffset turns it into viewport ones, which
    // are the column's too in y.
    const QRectF shown = blockBoundingGeometry(block).translated(contentOffset());
    return QRect(0, static_cast<int>(shown.top()), column_->width(),
                 static_cast<int>(std::ceil(shown.height())));
}

// The lines must be in ascending order: both the binary search and the early break below rely on
// it.
void SheetEditor::AnswersChanged(const std::vector<std::size_t>& lines, int from) {
    const QTextBlock top = firstVisibleBlock();
    if (!top.isValid())
        return;
    const auto firstShown = static_cast<std::size_t>(top.blockNumber());
    const int height = column_->height();
    QRect region;
    if (from >= 0) {
        // Lines moved: every answer from there down is in a new place.
        const QRect at = AnswerRect(static_cast<std::size_t>(std::max<int>(from, 0)));
        // When the first moved line is above the view, everything visible has shifted, so the
        // region starts at the top.
        const int y = static_cast<std::size_t>(from) < firstShown ? 0 : at.top();
        region = QRect(0, y, column_->width(), height - y);
    }
    for (auto it = std::lower_bound(lines.begin(), lines.end(), firstShown); it != lines.end();
         ++it) {
        const QRect at = AnswerRect(*it);
        if (at.isNull() || at.top() > height)
            break;
        region |= at;
    }
    if (!region.isEmpty())
        column_->update(region);
}

void SheetEditor::AllAnswersChanged() {
    column_->update();
}

// Walks the blocks from the first visible one, adding up their heights, and draws those that meet
// the dirty rectangle. AnswersChanged can therefore ask for a small region without the whole
// column being drawn.
void SheetEditor::PaintAnswers(QPaintEvent* event) {
    QPainter p(column_);
    const QRect dirty = event->rect();
    const QPalette& colours = palette();
    p.fillRect(dirty, colours.color(QPalette::AlternateBase));
    p.setPen(colours.color(QPalette::Mid));
    p.drawLine(0, dirty.top(), 0, dirty.bottom());
    p.setFont(font());
    const QFontMetrics metrics(font());
    const int width = column_->width() - 2 * kPad;
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= dirty.bottom()) {
        const qreal height = blockBoundingRect(block).height();
        if (block.isVisible() && top + height >= dirty.top()) {
            const WorksheetModel::LineView view =
                model_.ViewOf(static_cast<std::size_t>(block.blockNumber()));
            if (!view.shown.empty()) {
                const QRect line(kPad, static_cast<int>(top), width, metrics.height());
                const QString shown = metrics.elidedText(Q(view.shown), Qt::ElideRight, width);
                p.setPen(view.fault ? FaultColour(colours) : colours.color(QPalette::Text));
                p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, shown);
                // The note gets what the answer leaves, after a gap of two characters. With a
                // width of 388, an answer of 120 and characters of 8, used is 136 and the note has
                // 252; an answer that fills the line leaves no note.
                const int used = metrics.horizontalAdvance(shown) + 2 * metrics.averageCharWidth();
                if (!view.note.empty() && used < width) {
                    p.setPen(colours.color(QPalette::PlaceholderText));
                    p.drawText(line.adjusted(used, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                               metrics.elidedText(Q(view.note), Qt::ElideRight, width - used));
                }
            }
        }
        block = block.next();
        top += height;
    }
}

// Takes the same steps as PaintAnswers, so the tip belongs to the line painted there. A y on the
// border of two lines counts as the lower one, and below the last line the result is an invalid
// block.
QTextBlock SheetEditor::BlockAtY(int y) const {
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= y) {
        const qreal height = blockBoundingRect(block).height();
        if (y < top + height)
            return block;
        block = block.next();
        top += height;
    }
    return {};
}

// Serves both the column and the viewport; the caller must have checked that the event is a tool
// tip event, as it is cast unchecked.
bool SheetEditor::ShowTip(QEvent* event, QWidget* over, int y) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTextBlock block = BlockAtY(y);
    const std::string tip = block.isValid()
                                ? model_.ViewOf(static_cast<std::size_t>(block.blockNumber())).tip
                                : std::string();
    if (tip.empty()) {
        // Without this the tip of the line hovered before could stay up over a line that has none.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), Q(tip), over);
    }
    return true;
}

bool SheetEditor::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        return ShowTip(event, viewport(), static_cast<QHelpEvent*>(event)->pos().y());
    // A scroll bar that comes or goes changes the lines' height, not the
    // editor's size.
    if (event->type() == QEvent::Resize)
        FitColumn();
    // A resize is passed on as well, since the base class has its own layout to do.
    return QPlainTextEdit::viewportEvent(event);
}

void SheetEditor::keyPressEvent(QKeyEvent* event) {
    // Copy with nothing selected copies the line's answer, as it copies the
    // output in the form.
    if (event->matches(QKeySequence::Copy) && !textCursor().hasSelection()) {
        emit copyAnswerRequested(CurrentLine());
        // The base class does not see this key press; copying is left to whoever handles the
        // signal.
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SheetEditor::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    // The line under the mouse counts here, not the one with the text cursor.
    const QTextBlock block = cursorForPosition(event->pos()).block();
    const auto line = static_cast<std::size_t>(std::max(0, block.blockNumber()));
    menu->addSeparator();
    QAction* copy = menu->addAction(tr("Copy &Answer"));
    copy->setObjectName(QStringLiteral("SheetCopyAnswer"));
    copy->setEnabled(!model_.CopyText(line).empty());
    // The line is captured by value, so the signal names the one the menu was opened on.
    connect(copy, &QAction::triggered, this, [this, line] { emit copyAnswerRequested(line); });
    menu->exec(event->globalPos());
    // createStandardContextMenu hands the menu to its caller, and exec has returned by now, so
    // nothing uses it any more.
    delete menu;
}
