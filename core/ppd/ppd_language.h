#pragma once
// The language a queue's PPD is written in, as one of the driver's languages, for texts shown
// beside the PPD's own (paper names, the panel's labels).

#include "core/definitions/definition_enums.h"

struct ppd_file_s;

// The PPD's "LanguageVersion" against the PPD codes of the Language choices. English, a language
// the driver does not have and a PPD without the keyword give the detected language, so that an
// English PPD follows the user; a null PPD gives 0.
PdLanguage_e PdGetPpdLanguage(const ppd_file_s* ppd);

// The language of a queue's PPD as the printing system hands it out: 0 when the queue has none or
// it cannot be opened. The temporary copy is removed in every case.
PdLanguage_e PdGetPpdLanguage(const char* queueName);
