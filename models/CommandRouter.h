// SPDX-License-Identifier: GPL-3.0-or-later

// The one place commands go: the ribbon, the quick access toolbar, the
// accelerators and the menus all issue a command id here, and whoever owns a
// command (frame, form, application, a dialog) registers its handler once.
#pragma once

#include <functional>
#include <map>

#include "models/CommandIds.h"

class CommandRouter {
  public:
    using Handler = std::function<void()>;

    // A later registration for the same id replaces the earlier one.
    void Add(Command id, Handler handler) { handlers_[id] = std::move(handler); }
    bool Has(Command id) const { return handlers_.count(id) != 0; }

    // False when nobody handles the id; the command is then ignored.
    bool Dispatch(Command id) const {
        auto it = handlers_.find(id);
        if (it == handlers_.end() || !it->second)
            return false;
        it->second();
        return true;
    }

  private:
    std::map<Command, Handler> handlers_;
};
