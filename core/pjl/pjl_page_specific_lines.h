#pragma once
// The numbered page-specific lines of a job ticket: the thirteen-field PERPAGESET value of an
// entry (also used for the covers) and the group of lines that belongs to each of its numbers.

#include <list>
#include <string>

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/paper/media_data.h"
#include "core/ranges/setup_code_mode.h"
#include "core/ranges/tray_list_bytes.h"

class PdCoreData;

// Numbers at and above this are never written.
constexpr unsigned int sc_nPerPageSetNumberLimit = 201;
// The most characters the pages field of one value may hold.
constexpr std::size_t sc_nPerPageSetMaxPagesLength = 113;
// The number an insertion before the first page always takes.
constexpr unsigned int sc_nPerPageSetBeforeFirstPageNumber = 5;

// Whether an entry's paper comes from its paper profile; its own media then counts too.
bool PdIsPpsPaperByProfile(const PdTrayData& tray);

// One value for a pages text; empty when the binding code is null or empty, or the pages text is
// null or longer than the limit. The tab type past Tab2 means no tab.
std::string GetPPSLine(PdPPSPrintType_e printType, const char* bindingCode, PdUniversalTray_e tray,
                       PdTPPSTabType_e tabType, PdPPSStaple_e staple, PdPPSPunch_e punch,
                       PdPPSFinishStapling_e finishStapling, const char* pages, const PdCoreData& record,
                       const PdMediaData* media);

// The values of one entry, one per chunk of its pages (ranges descending within a chunk when the
// whole list does not fit one value); "F" for an insertion before the first page.
void GetPPSLine(PdPPSPrintType_e printType, const char* bindingCode, PdUniversalTray_e tray, PdTPPSTabType_e tabType,
                PdPPSStaple_e staple, PdPPSPunch_e punch, PdPPSFinishStapling_e finishStapling,
                const PdPageRanges_t& ranges, const PdCoreData& record, const PdMediaData* media,
                std::list<std::string>& values);

// The lines of one entry for all its values, numbered from `number`, which advances once per value
// written; fills the tab description texts that are still empty.
std::string AddPpsLines(const PdCoreData& record, const std::list<std::string>& values,
                        const PdRangeOf<PdTrayData>& entry, unsigned int& number, std::string& tab1Text,
                        std::string& tab2Text, const PdMediaData* media, PdSetupCodeMode_e mode);
