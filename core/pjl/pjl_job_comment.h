#pragma once
// Whether the job-information print carries the user's comment.

#include "core/record/feature_traits.h"

// True when the comment is not empty and job information is printed at a chosen edge (neither
// off nor left to the controller).
bool ShouldCommentBeWritten(const DtPIComment& comment, const DtJobInfo& jobInfo);
