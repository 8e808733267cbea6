/*
 * Sorts the job's name and value pairs into the fields the filter's setup works from, in one pass
 * that tests each name against an ordered chain of rules. Orientation is reduced to a flag as it
 * is read, while copies, owner and job name stay text and are settled after the pass.
 */
#include "filter/job_options.h"

#include <cctype>
#include <climits>

namespace {

bool BeginsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

long PdLeadingInteger(const std::string& text)
{
    long value = 0;
    for (const char c : text) {
        // A sign or leading blank ends the scan at once, so "-4" gives 0 and "12abc" gives 12. The
        // cast is needed because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // Checked before the multiplication, so that value * 10 + 9 still fits; longer numbers
        // saturate instead of overflowing.
        if (value > (LONG_MAX - 9) / 10)
            return LONG_MAX;
        value = value * 10 + (c - '0');
    }
    return value;
}

PdFilterJobOptions PdReadFilterJobOptions(const std::vector<std::pair<std::string, std::string>>& options,
                                          const PdFilterArguments& arguments)
{
    PdFilterJobOptions result;
    result.options = options;
    // Kept apart from the result so that the dialog's options win wherever they stand in the list.
    std::string cupsJobName;
    std::string cupsCopies;
    std::string cupsJobOwner;
    for (const auto& [name, value] : options) {
        // The first rule that matches decides.
        if (BeginsWith(name, "S_PCD")) {
            result.recordPieces.emplace_back(name, value);
        } else if (Contains(name, "PMOrientation")) {
            const long orientation = PdLeadingInteger(value);
            // The two orientation options number differently: 2 is landscape only here, 5 only in
            // the next rule. Other values, unreadable ones included, give portrait, not
            // sc_noOrientation.
            result.orientation = orientation == 2 || orientation == 4 ? 1 : 0;
        } else if (name == "orientation-requested") {
            const long orientation = PdLeadingInteger(value);
            result.orientation = orientation == 4 || orientation == 5 ? 1 : 0;
        } else if (Contains(name, "PMCopies")) {
            result.copies = value;
        } else if (Contains(name, "PMJobOwner")) {
            result.jobOwner = value;
        } else if (Contains(name, "PMJobName")) {
            result.jobName = value;
        } else if (name == "media") {
            result.media = value;
        } else if (name == "landscape") {
            result.orientation = 1;
        } else if (name == "job-name") {
            cupsJobName = value;
        } else if (name == "copies") {
            cupsCopies = value;
        } else if (name == "job-originating-user-name") {
            cupsJobOwner = value;
        }
    }
    // An option given with an empty value counts as absent here.
    if (result.copies.empty())
        result.copies = cupsCopies.empty() ? arguments.copies : cupsCopies;
    if (result.jobOwner.empty())
        result.jobOwner = cupsJobOwner.empty() ? arguments.user : cupsJobOwner;
    if (result.jobName.empty())
        result.jobName = cupsJobName.empty() ? arguments.title : cupsJobName;
    return result;
}
