/*
 * Builds PostScript jobs in memory, with the same bytes on each run for the same argument. Both
 * generators join a common header, numbered pages and a trailer; one is sized by page count with
 * plain text, the other by bytes with nested documents, raw binary and hex data.
 */
#include "tests/jobs/generated_jobs.h"

#include <random>

namespace {

// The job's header and setup: its page size, duplex and staple blocks are the ones a queue's
// settings replace.
std::string JobHeader(const char* title, const std::string& pages)
{
    // `pages` is text because it holds either a count or "(atend)", which defers the count to the
    // trailer.
    return "%!PS-Adobe-3.0\n%%Creator: generated\n%%Title: " + std::string(title) + "\n%%Pages: " + pages +
           "\n%%DocumentMedia: A4 595 842 0 () ()\n%%EndComments\n"
           "%%BeginProlog\n/bd { bind def } bind def\n%%EndProlog\n"
           "%%BeginSetup\n"
           "%%BeginFeature: *PageSize A4\n<< /PageSize [595 842] >> setpagedevice\n%%EndFeature\n"
           "%%BeginFeature: *QXDuplex False\n<< /Duplex false >> setpagedevice\n%%EndFeature\n"
           "%%BeginFeature: *QXStaple None\n%%EndFeature\n"
           "%%EndSetup\n";
}

// Leaves `pagesave` open; the code that writes the page body must end with `pagesave restore`.
std::string PageBegin(unsigned int page)
{
    const std::string number = std::to_string(page);
    return "%%Page: " + number + " " + number + "\n%%BeginPageSetup\n/pagesave save def\n%%EndPageSetup\n";
}

std::string JobTrailer(unsigned int pages)
{
    return "%%Trailer\n%%Pages: " + std::to_string(pages) + "\n%%EOF\n";
}

void AppendBlockPage(std::string& job, unsigned int page, std::mt19937& random)
{
    job += PageBegin(page);
    for (int line = 0; line < 40; ++line)
        job += "72 " + std::to_string(700 - line * 15) + " moveto (Line " + std::to_string(line) +
               " of the generated page, long enough to look like real text output) show\n";
    // The %%Page lines in these nested documents are not pages of the job, so a reader has to
    // track the nesting depth to count correctly.
    job += "%%BeginDocument: inner.eps\n%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n"
           "%%BeginDocument: innermost.eps\n%%Page: 1 1\n0 0 moveto 100 100 lineto stroke\n%%EndDocument\n"
           "%%Page: 1 1\nnewpath 10 10 moveto 90 90 lineto stroke\n%%EndDocument\n";
    // Random bytes can include newlines or percent signs, so only the announced length marks the
    // end; the newline before %%EndBinary is not counted in it.
    const std::size_t binary = 4096;
    job += "%%BeginBinary: " + std::to_string(binary) + "\n";
    for (std::size_t i = 0; i < binary; ++i)
        job += static_cast<char>(random() & 0xFF);
    job += "\n%%EndBinary\n";
    job += "<";
    static const char sc_digits[] = "0123456789ABCDEF";
    for (int i = 0; i < 16384; ++i)
        job += sc_digits[random() & 0xF];
    job += "> pop\n";
    job += "pagesave restore\nshowpage\n";
}

}  // namespace

std::string PdMakeTextJob(unsigned int pages)
{
    std::string job = JobHeader("text", std::to_string(pages));
    // A page takes roughly 5000 bytes; a low estimate would only cost a reallocation.
    job.reserve(job.size() + std::size_t{5300} * pages);
    for (unsigned int page = 1; page <= pages; ++page) {
        job += PageBegin(page);
        const std::string ofPage =
            " of page " + std::to_string(page) + ": body text of a generated quarterly report) show\n";
        for (int line = 0; line < 60; ++line)
            job += "72 " + std::to_string(760 - line * 12) + " moveto (Line " + std::to_string(line + 1) + ofPage;
        job += "pagesave restore\nshowpage\n";
    }
    return job + JobTrailer(pages);
}

std::string PdMakeBlockJob(std::size_t bytes)
{
    // The fixed seed makes the data repeatable.
    std::mt19937 random(43);
    std::string job = JobHeader("throughput", "(atend)");
    unsigned int page = 0;
    // Adds whole pages, so the job can exceed `bytes` by nearly a page plus the trailer; if the
    // header alone reaches `bytes`, the job has zero pages.
    while (job.size() < bytes)
        AppendBlockPage(job, ++page, random);
    return job + JobTrailer(page);
}
