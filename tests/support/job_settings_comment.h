#pragma once
// Reads back the settings record a filtered job carries in its job-settings comment: the first
// line and the "%%+ " lines after it, Base64 of the whole record image; and, for a failure
// message, how two records differ. For the programs that link the core themselves.

#include "core/postscript/job_settings_comments.h"
#include "core/record/core_data.h"
#include "core/record/feature_list.h"
#include "core/record/feature_traits.h"
#include "util/codecs/base64.h"

#include <string>

inline bool DecodeJobSettings(const std::string& job, PdCoreData& record)
{
    const std::string key = std::string("%%") + sc_jobSettingsKey + ": ";
    std::string::size_type at = job.find(key);
    if (at == std::string::npos)
        return false;
    at += key.size();
    std::string text;
    for (;;) {
        const std::string::size_type end = job.find("\r\n", at);
        if (end == std::string::npos)
            return false;
        text += job.substr(at, end - at);
        at = end + 2;
        if (job.compare(at, 4, "%%+ ") != 0)
            break;
        at += 4;
    }
    unsigned long written = 0;
    return TlBase64Decode(text, record.GetImage(), sizeof(PdCoreData), &written) && written == sizeof(PdCoreData);
}

// The names of the features whose values differ between two records.
inline std::string DifferingFeatures(const PdCoreData& a, const PdCoreData& b)
{
    std::string names;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if (!(a.Member<Dt>() == b.Member<Dt>()))
            names += std::string(" ") + Dt::GetFeatureName();
    });
    return names;
}
