#include "core/pjl/pjl_merge.h"

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "core/pjl/pjl_ticket.h"

namespace {

using Entries_t = std::vector<PjlParser::PjlEntry>;

// The given name, else the job's own value; null when that is empty.
const char* NameOrJobValue(const char* given, const std::string& jobValue)
{
    const char* name = given != nullptr ? given : jobValue.c_str();
    return *name != '\0' ? name : nullptr;
}

// Replaces the job entry by the first driver entry with the same key and drops that driver entry.
// A keyless driver entry met at the scan position is dropped on the way.
void ReplaceFromDriver(PjlParser::PjlEntry& jobEntry, Entries_t& driver)
{
    std::size_t at = 0;
    while (at < driver.size()) {
        if (driver[at].key.empty()) {
            driver.erase(driver.begin() + static_cast<std::ptrdiff_t>(at));
            if (at == driver.size())
                return;
        }
        if (driver[at].key == jobEntry.key) {
            jobEntry = std::move(driver[at]);
            driver.erase(driver.begin() + static_cast<std::ptrdiff_t>(at));
            return;
        }
        ++at;
    }
}

}  // namespace

std::string PdGetMergedPjlSettings(const PdCoreData& record, const std::string& jobPjl, const char* userName,
                                   const char* jobName, const char* driverJobId, PdJobTicketLanguage_e language,
                                   PjlParser::JobType_e jobType, PdSetupCodeMode_e mode)
{
    PjlParser jobParser(jobPjl, false, jobType);
    const std::string jobUserName = jobParser.GetValue("USERNAME");
    const std::string jobJobName = jobParser.GetValue("JOBNAME");
    const std::string ticket = PdGetPjlCode(record, NameOrJobValue(jobName, jobJobName),
                                            NameOrJobValue(userName, jobUserName), driverJobId, language, mode);
    PjlParser driverParser(ticket, true, PjlParser::JobType_Unknown);

    Entries_t& job = jobParser.GetEntries();
    Entries_t& driver = driverParser.GetEntries();
    if (job.empty())
        return jobPjl;
    for (PjlParser::PjlEntry& jobEntry : job) {
        if (!jobEntry.key.empty() && !driver.empty())
            ReplaceFromDriver(jobEntry, driver);
    }
    job.insert(std::prev(job.end()), std::make_move_iterator(driver.begin()), std::make_move_iterator(driver.end()));

    std::string merged;
    for (const PjlParser::PjlEntry& entry : job)
        merged += entry.line + "\r\n";
    return merged;
}
