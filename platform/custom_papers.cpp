#include "platform/custom_papers.h"

#include <atomic>

namespace {

std::atomic<PdCustomPaperWriter_t> s_customPaperWriter{nullptr};

}  // namespace

void PdInstallCustomPaperWriter(PdCustomPaperWriter_t writer)
{
    s_customPaperWriter.store(writer);
}

bool PdAddCustomPaper(const PdPageSizeData& paper)
{
    const PdCustomPaperWriter_t writer = s_customPaperWriter.load();
    return writer != nullptr && writer(paper);
}
