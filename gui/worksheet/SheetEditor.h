// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet's text editor: the lines as the user types them, each line's
// answer (or reason) in a column beside it, how the line was read on hover.
// Every change of the text goes to the model as the lines it touched; the
// column repaints the answers that changed and nothing else.
#pragma once

#include <QPlainTextEdit>
#include <cstddef>
#include <vector>

class WorksheetModel;
class AnswerColumn;

class SheetEditor : public QPlainTextEdit {
    Q_OBJECT
  public:
    SheetEditor(WorksheetModel& model, QWidget* parent = nullptr);

    QWidget* Answers() const;
    // The column shows these lines' answers again (the model changed them);
    // from is the first line whose place may have moved (lines were added or
    // removed), or -1.
    void AnswersChanged(const std::vector<std::size_t>& lines, int from = -1);
    // Every answer shown again.
    void AllAnswersChanged();
    // Puts a document in place whose lines the model holds already (a loaded
    // sheet): its text is not sent to the model again. The editor takes it.
    void AdoptDocument(QTextDocument* document);
    // The line the cursor is on.
    std::size_t CurrentLine() const;
    // Where a line's answer is drawn, in the column's coordinates (tests).
    QRect AnswerRect(std::size_t line) const;

  signals:
    // Copy with nothing selected, or Copy Answer from the menu: the answer
    // of that line to the clipboard.
    void copyAnswerRequested(std::size_t line);
    // The model took an edit (or the text is back to what was saved).
    void edited();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    friend class AnswerColumn;
    void PaintAnswers(QPaintEvent* event);
    bool ShowTip(QEvent* event, QWidget* over, int y);
    int ColumnWidth() const;
    void PlaceColumn();
    void FitColumn();
    void OnContentsChange(int from, int removed, int added);
    void DescribeLine();
    void Connect(QTextDocument* document);
    QTextBlock BlockAtY(int y) const;

    WorksheetModel& model_;
    AnswerColumn* column_;
    bool adopting_ = false;
};
