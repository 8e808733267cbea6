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

// Whether the pairs name one of the driver's options the attribute's values stand for.
bool NamesDriversOption(const PdPrintSystemAttribute& attribute, const PdPpdCodes_t& pairs)
{
    for (std::size_t index = 0; index < attribute.valueCount; ++index) {
        for (std::size_t at = 0; at < PdDriverChoiceCount(attribute.values[index]); ++at) {
            const char* keyword = attribute.values[index].choices[at].keyword;
            if (std::any_of(pairs.begin(), pairs.end(), [&](const PdPpdCode_t& pair) { return pair.first == keyword; }))
                return true;
        }
    }
    return false;
}

// The print system wrote the block of each of its options into the PostScript with the choice the
// job's options marked, or the queue's default; where the record ended elsewhere (the job's choice
// moved, or the filter changed a feature the option stands for), the record's choice replaces it.
// With `changedOnly` (a job of the settings dialog's record) only where the filter changed it.
void AddPrintSystemPairs(const PdCoreData& record, ppd_file_s* ppd, bool changedOnly, PdPpdCodes_t& pairs)
{
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.carrier != PdPrintSystemCarrier_e::Option || ppd == nullptr ||
            (changedOnly && !NamesDriversOption(attribute, pairs)))
            continue;
        const ppd_choice_t* written = ppdFindMarkedChoice(ppd, attribute.ppdOption);
        const std::string current = PdGetPrintSystemChoice(record, attribute.ppdOption);
        const bool listed = std::any_of(pairs.begin(), pairs.end(),
                                        [&](const PdPpdCode_t& pair) { return Same(pair.first, attribute.ppdOption); });
        if (written != nullptr && !current.empty() && !Same(written->choice, current) && !listed)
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
    AddPrintSystemPairs(record, ppd, !job.recordPieces.empty(), pairs);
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
