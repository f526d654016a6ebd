#pragma once

#include <QObject>
#include <QTimer>

// Fails the running test instead of hanging when a modal dialog that the test
// did not expect appears: every 200 ms, any open modal widget is reported and
// closed.
class ModalDialogGuard : public QObject {
    Q_OBJECT
  public:
    ModalDialogGuard();
    ~ModalDialogGuard() override;
    int Count() const { return count_; }

  private:
    void Check();
    QTimer timer_;
    int count_ = 0;
};
