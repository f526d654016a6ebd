// SPDX-License-Identifier: GPL-3.0-or-later

// ExportConversions and ImportConversions: the file dialog, the work
// (given by the caller, done by the export/import core) and the closing
// message.
#pragma once

#include <QString>
#include <functional>

#include "models/ExportImportCommands.h"

class QWidget;

using TransferFn = std::function<transfer::FileOutcome(const QString& path)>;
// Where the closing message of a command that went well is said (the main
// window's status bar); without one it is a message box.
using SayFn = std::function<void(const QString& text)>;

// Both return true when the work ran to the end (the closing message was
// shown); false after Cancel or a file error.
bool RunExportCommand(QWidget* parent, const TransferFn& exportTo, const SayFn& say = {});
bool RunImportCommand(QWidget* parent, const TransferFn& importFrom, const SayFn& say = {});

class UnitCatalog;
class SettingsStore;

// ExportConversions: the store's custom categories and units into a file.
void ExportConversions(QWidget* parent, const SettingsStore& store, const SayFn& say = {});
// ImportConversions. True when a file was opened, so that the catalogue
// may hold new categories and units for the form to show.
bool ImportConversions(QWidget* parent, UnitCatalog& catalog, const SayFn& say = {});
