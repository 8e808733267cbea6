/*
 * Adds a custom paper through the single-argument PdAddCustomPaper and, on success, appends it to
 * a list that lasts as long as the process, which the query then searches by exact name. Both
 * reach the list only under its lock.
 */
#include "core/paper/added_custom_papers.h"

#include <cstring>
#include <vector>

#include "util/threading/critical_section.h"

namespace {

TL_STATIC_CRITICAL_SECTION(AddedInThisInstance);

std::vector<PdPageSizeData>& AddedInThisInstance()
{
    static std::vector<PdPageSizeData> s_addedInThisInstance;
    return s_addedInThisInstance;
}

// A name field without its terminator is read to its end, never beyond.
bool NameEquals(const PdPageSizeData& paper, const char* name)
{
    const std::size_t length = strnlen(paper.name, sizeof(paper.name));
    return std::strlen(name) == length && std::memcmp(paper.name, name, length) == 0;
}

}  // namespace

bool PdAddCustomPaper(const wchar_t* /*name*/, const PdPageSizeData& paper)
{
    const bool stored = PdAddCustomPaper(paper);
    if (stored) {
        // Taken after the file has been stored, so this lock is never held together with the
        // file's own. Adding a name twice leaves two entries, which the query tolerates.
        TlCriticalSectionLocker lock(s_csAddedInThisInstance);
        AddedInThisInstance().push_back(paper);
    }
    return stored;
}

bool PdPaperWasAddedInThisInstance(const char* name)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    TlCriticalSectionLocker lock(s_csAddedInThisInstance);
    for (const PdPageSizeData& paper : AddedInThisInstance()) {
        if (NameEquals(paper, name))
            return true;
    }
    return false;
}
