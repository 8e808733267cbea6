#pragma once
// The dialog's and the print preview's resource sets in the in-memory file system, each layout
// document loaded into the global layout-resource registry. Called once at start-up, after the
// XRC handlers are added and before any layout is made.

#include "ui/app/embedded_resource_files.h"

// Adds the files, in order, after making sure a memory file handler answers (one is registered
// only when none is yet), then loads the last file as the set's layout document. Nothing is
// checked: a document that does not load leaves its objects missing. The files' names, bytes and
// types must live as long as the program: the handler registered here serves them in place.
void PdRegisterResourceSet(const PdMemoryFile* files, std::size_t count);
// The files alone, in order, with the same care for the memory file handler; no document loaded.
void PdRegisterResourceFiles(const PdMemoryFile* files, std::size_t count);

void InitDialogResources();
void InitExtraResources();
