#pragma once
// The system's list of custom papers. This platform keeps none of its own: the dialog's paper layer
// installs the writer of the list it uses; without one no paper is written. The paper type belongs
// to the driver core (core/paper/page_size_data.h); this seam only passes it through.

struct PdPageSizeData;

using PdCustomPaperWriter_t = bool (*)(const PdPageSizeData& paper);

// Null removes the writer.
void PdInstallCustomPaperWriter(PdCustomPaperWriter_t writer);

// Writes one custom paper into the system's list; true when the list was stored. False without a
// writer.
bool PdAddCustomPaper(const PdPageSizeData& paper);
