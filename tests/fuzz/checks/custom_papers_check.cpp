// The user's custom-paper file: every paper read is a custom size with a kind of 0 or 1 and a
// terminated, well-formed name of at most 127 bytes, and each paper written as its own group reads
// back as the same paper.
#include "core/paper/custom_papers.h"
#include "core/paper/page_size_data.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <list>
#include <string>

void CheckCustomPapers(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::list<PdPageSizeData> papers(1);
    const bool appended = PdParseCustomPapers(text, papers);
    PD_FUZZ_REQUIRE(appended == (papers.size() > 1));
    papers.pop_front();
    for (const PdPageSizeData& paper : papers) {
        PD_FUZZ_REQUIRE(paper.pageSize == 26);
        PD_FUZZ_REQUIRE(paper.kind == 0 || paper.kind == 1);
        PD_FUZZ_REQUIRE(paper.reserved == 0);
        const std::size_t length = strnlen(paper.name, sizeof(paper.name));
        PD_FUZZ_REQUIRE(length < sizeof(paper.name));

        std::list<PdPageSizeData> again;
        PD_FUZZ_REQUIRE(PdParseCustomPapers(PdFormatCustomPaper(paper), again));
        PD_FUZZ_REQUIRE(again.size() == 1);
        const PdPageSizeData& back = again.front();
        PD_FUZZ_REQUIRE(back.kind == paper.kind && back.pageSize == paper.pageSize);
        PD_FUZZ_REQUIRE(back.width == paper.width && back.height == paper.height);
        PD_FUZZ_REQUIRE(std::memcmp(back.name, paper.name, sizeof(paper.name)) == 0);
    }
}
