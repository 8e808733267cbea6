#pragma once
// A paper of a paper list, for the tests of the papers, their texts and the size choices.

#include "core/paper/page_size_data.h"

#include <cstdint>
#include <cstring>

// Sizes in micrometres; the name cut to its field.
inline PdPageSizeData PdTestPaper(const char* name, int pageSize, std::uint32_t kind, std::uint32_t width = 0,
                                  std::uint32_t height = 0)
{
    PdPageSizeData paper;
    std::strncpy(paper.name, name, sizeof(paper.name) - 1);
    paper.pageSize = static_cast<PdPageSize_e>(pageSize);
    paper.kind = kind;
    paper.width = width;
    paper.height = height;
    return paper;
}
