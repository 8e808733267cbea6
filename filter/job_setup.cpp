#include "filter/job_setup.h"

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/page_setup/platform_data_merge.h"
#include "core/ppd/print_system_options.h"
#include "core/pjl/pjl_ticket.h"
#include "core/postscript/job_settings_comments.h"
#include "core/postscript/setup_code.h"
#include "core/special_defaults/special_default_settings.h"
#include "core/verification/record_verification.h"
#include "filter/build_constants.h"
#include "filter/filter_postscript_code.h"
#include "filter/media_setup.h"
#include "filter/record_intake.h"

#include <cups/ppd.h>

#include <strings.h>

#include <algorithm>
#include <list>
#include <string>
#include <string_view>

PdCoreData PdReadFilterRecord(const PdFilterJobOptions& job)
{
    PdCoreData record = PdGetCoreDefaults();
    if (PdDecodeRecordPieces(job.recordPieces, record))
        PdVerifyCoreData(record);
    return record;
}

namespace {

// Different lines a job's options may give before the rest are summed up in one.
constexpr std::size_t sc_maxMessageLines = 50;

bool Same(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

const std::string* JobsChoice(const PdFilterJobOptions& job, const char* keyword)
{
    const std::string* found = nullptr;
    for (const auto& [name, value] : job.options) {
        if (Same(name, keyword))
            found = &value;
    }
    return found;
}

// The print system wrote the block of each of its options into the PostScript with the job's
// choice or the queue's default; where the record ended elsewhere (the job's choice moved, or the
// filter changed a feature the option stands for), the record's choice replaces it.
void AddPrintSystemPairs(const PdCoreData& record, const PdFilterJobOptions& job, ppd_file_s* ppd,
                         PdPpdCodes_t& pairs)
{
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.carrier != PdPrintSystemCarrier_e::Option || ppd == nullptr ||
            ppdFindOption(ppd, attribute.ppdOption) == nullptr)
            continue;
        const std::string current = PdGetPrintSystemChoice(record, attribute.ppdOption);
        const std::string* asked = JobsChoice(job, attribute.ppdOption);
        bool stale = asked != nullptr && !Same(*asked, current);
        for (std::size_t index = 0; !stale && index < attribute.valueCount; ++index) {
            const PdPrintSystemValue& value = attribute.values[index];
            for (std::size_t choice = 0; choice < PdDriverChoiceCount(value); ++choice) {
                stale = stale || std::any_of(pairs.begin(), pairs.end(), [&](const PdPpdCode_t& pair) {
                            return pair.first == value.choices[choice].keyword;
                        });
            }
        }
        const bool listed = std::any_of(pairs.begin(), pairs.end(),
                                        [&](const PdPpdCode_t& pair) { return Same(pair.first, attribute.ppdOption); });
        if (stale && !listed && !current.empty())
            pairs.emplace_back(attribute.ppdOption, current);
    }
}

}  // namespace

PdPpdCodes_t PdApplyFilterSettings(PdCoreData& record, const PdFilterJobOptions& job, ppd_file_s* ppd,
                                   const PdFilterMessages_t& messages)
{
    const PdFilterMessages_t once = PdMessagesOnce(messages, sc_maxMessageLines);
    std::list<PdDataTraitReference> changed;
    PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Reference, ppd, &changed);
    PdPlatformData platform = PdMakeFilterPlatformData(record, job.orientation);
    const bool mediaSizeTaken = PdApplyMediaText(job.media, platform);
    PlatformData2CoreData(&record, &platform, nullptr, ModificationHandling_KeepInputSlot, &changed,
                          PdCustomPaperLookup_None);

    // The record from the print dialog holds every setting: nothing of the job's other options is
    // mixed into it.
    PdAskedPpdChoices_t asked;
    if (job.recordPieces.empty()) {
        PdInstallableOptions installed;
        const PdInstallableOptions* units = PdReadQueueInstalledOptions(ppd, installed) ? &installed : nullptr;
        asked = PdTakeJobPpdOptions(record, job.options, ppd, units, changed, once);
        PdTakeJobAttributes(record, job.options, mediaSizeTaken, units, changed, once, asked);
        PdTellMovedPpdChoices(record, asked, once);
        PdTellMediaTypeOfTray(record, asked, once);
    }

    PdPpdCodes_t pairs;
    PdConvertToPpdCode(record, pairs, &changed);
    // The print system put the job's own choices into the PostScript; where the record ended with
    // another one, the record's replaces it, changed or not.
    for (const PdAskedPpdChoice& option : asked) {
        const std::string choice = PdGetRecordPpdChoice(record, option.keyword);
        const bool listed = std::any_of(pairs.begin(), pairs.end(),
                                        [&](const PdPpdCode_t& pair) { return pair.first == option.keyword; });
        if (!listed && !choice.empty() && !Same(choice, option.choice) && !Same(choice, option.alsoStanding))
            pairs.emplace_back(option.keyword, choice);
    }
    if (job.recordPieces.empty() || !pairs.empty())
        AddPrintSystemPairs(record, job, ppd, pairs);
    return pairs;
}

FilterStreamCode PdMakeFilterStreamCode()
{
    FilterStreamCode code;
    code.pjlCode = [](const PdCoreData& record, const std::string& jobName, const std::string& jobOwner) {
        return PdGetPjlCode(record, jobName.c_str(), jobOwner.c_str(), nullptr, PdJobTicketLanguage_PostScript,
                            PdSetupCodeMode_Filter);
    };
    code.commentsCode = [](const PdCoreData& record) { return PdGetSettingsCommentCode(record); };
    // The layout's description is the same for every job: computed when the filter was built, and
    // written from there.
    code.fixedComments = std::string_view(gc_filterDescriptionComment, gc_filterDescriptionCommentSize);
    code.beginSetupCode = [](const PdCoreData& record) { return PdGetBeginSetupCode(record, PdSetupCodeMode_Filter); };
    code.endSetupCode = [](const PdCoreData& record) { return PdGetEndSetupCode(record, PdSetupCodeMode_Filter); };
    code.pageSetupCode = [](const PdCoreData& record, unsigned int page) {
        return PdGetPageSetupCode(record, page, PdSetupCodeMode_Filter);
    };
    code.pageSetupCodeFixed = [](const PdCoreData& record) {
        return PdIsPageSetupCodeFixed(record, PdSetupCodeMode_Filter);
    };
    code.pageTrailerCode = [](const PdCoreData& record, unsigned int page) { return PdGetPageTrailerCode(record, page); };
    code.trailerCode = [](const PdCoreData& record, unsigned int pages) { return PdGetTrailerCode(record, pages); };
    code.setNumCopies = [](PdCoreData& record, unsigned short copies) {
        PdConstrainedSet<DtNumCopies>(record, copies, nullptr, nullptr, PdConstrainedSetFlags_None, nullptr);
    };
    return code;
}
