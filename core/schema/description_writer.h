#pragma once
// The self-describing schema of this build's settings record, stored beside every record kept
// for later reading, so that another build can read the record feature by feature and by name.

#include <string>

// The description text itself: "1", the version token, "27738", then one blank and one entry
// per feature in record order, and a final blank. `version` stands for the record's version word.
std::string PdGetCoreDataDescriptionText(unsigned int version);

// The description of this build, Base64 of the text and its terminating NUL. Built anew at every
// call; identical for every call within one build.
std::string PdGetCoreDataDescription();
