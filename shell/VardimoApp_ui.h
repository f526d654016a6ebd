// The application object: selects the store, creates the document and the
// main frame, and saves what must survive the run when it ends.
#pragma once

#include <QApplication>

class CVardimoApp {
  public:
    static int Run(QApplication& app);
};
