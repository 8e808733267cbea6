#pragma once
// SEAM until the record conversion and the record verification exist (core/verification and the
// settings-record conversion): takes a record image decoded from a job's comments into a record.
// The final body is PdConvertCoreData(record, image, length, description), then PdVerifyCoreData
// (record) when the conversion reports true, and the answer true in every case.

#include <string>

#include "core/record/core_data.h"

// Stand-in: only an image of this build's layout (27738 bytes, current version word) is taken,
// copied unchanged, and true returned; any other image leaves the record untouched and gives false,
// so that the caller falls back to the job's PJL.
bool PdTakeDecodedCoreDataSeam(PdCoreData& record, const unsigned char* image, unsigned long length,
                               const std::string& description);
