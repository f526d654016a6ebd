// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up work the user does not see on the first frame (writing the fresh
// settings file, the window icon):
// it runs once the window's first pixels are on the screen, so that a first
// start shows its window sooner. Whatever is still waiting when the program
// ends early runs then (RunNow), so nothing is lost; a window that is not
// painted within kLatestMs does not hold it back longer.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

class AfterFirstPaint : public QObject {
    Q_OBJECT
  public:
    // Watches window for its first paint.
    explicit AfterFirstPaint(QWidget& window);

    // Queues work; runs it at once when the first paint is over.
    void Add(std::function<void()> work);
    // Runs what is still waiting, in the order it was added. Safe to repeat.
    void RunNow();
    bool Done() const { return done_; }

    // The work runs by then even if the window has not painted.
    static constexpr int kLatestMs = 2000;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    std::vector<std::function<void()>> work_;
    bool done_ = false;
};
