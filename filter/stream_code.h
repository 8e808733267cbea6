#pragma once
// The generated texts the stream pass inserts, and the copies setter it calls. Each is a callable
// so the pass can run before, and be tested without, the generators; an empty callable gives an
// empty text. Every generator is called in the filter's setup-code mode.

#include <functional>
#include <string>
#include <string_view>

class PdCoreData;

struct FilterStreamCode {
    // The PJL job ticket for a PostScript job, without a driver job id.
    std::function<std::string(const PdCoreData& record, const std::string& jobName, const std::string& jobOwner)>
        pjlCode;
    // The job-settings DSC comments.
    std::function<std::string(const PdCoreData& record)> commentsCode;
    // Comment lines that are the same for every job, written after commentsCode's text from where
    // they lie: they must outlive the pass.
    std::string_view fixedComments;
    // After "%%BeginSetup".
    std::function<std::string(const PdCoreData& record)> beginSetupCode;
    // The procedure sets, before "%%EndSetup".
    std::function<std::string(const PdCoreData& record)> endSetupCode;
    // After each "%%Page:" line; pages count from 1.
    std::function<std::string(const PdCoreData& record, unsigned int page)> pageSetupCode;
    // Whether pageSetupCode gives every page of this record the same text, which the pass then
    // makes once per job; empty: the text may differ from page to page.
    std::function<bool(const PdCoreData& record)> pageSetupCodeFixed;
    // When a page is closed.
    std::function<std::string(const PdCoreData& record, unsigned int page)> pageTrailerCode;
    // After "%%Trailer", with the number of pages seen.
    std::function<std::string(const PdCoreData& record, unsigned int pages)> trailerCode;
    // Sets the copy count through the constraint engine; empty writes the member directly.
    std::function<void(PdCoreData& record, unsigned short copies)> setNumCopies;
};
