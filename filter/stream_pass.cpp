#include "filter/stream_pass.h"

#include "core/definitions/feature_definitions.h"
#include "core/record/core_data.h"
#include "filter/dsc_block_marker.h"
#include "filter/filter_input_reader.h"
#include "filter/replaced_feature.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

#include <array>
#include <charconv>
#include <cstring>
#include <deque>
#include <optional>
#include <system_error>
#include <utility>

namespace {

const char sc_universalExit[] = "\x1b%-12345X";
// The print system's PostScript filter asks for the copies of the job in a block of its own; with
// a job ticket the copies are the ticket's, and the printer would make them again for each.
const char sc_copiesBegin[] = "%RBIBeginNonPPDFeature: *NumCopies";
const char sc_copiesEnd[] = "%RBIEndNonPPDFeature";
// The block is a few short lines of code between its comments; anything longer is none of it.
constexpr std::size_t sc_maxCopiesBlockBytes = 1024;
// How many copies the data still asks of the printer, in the header's comments.
const char sc_copiesInData[] = "%RBINumCopies:";
// A header of comments is a few lines; a longer run of comments is the job's own.
constexpr std::size_t sc_maxHeaderBytes = 65536;
// The end-of-job byte of a PostScript job sent straight to a printer; inside a job ticket the
// closing sequence ends the job.
constexpr char sc_endOfJob = '\x04';

bool Begins(const FilterLine& line, const char* text)
{
    return DscLineBeginsWith(line.data, line.length, text, std::strlen(text));
}

// The comment with one percent sign, as the print system writes it, or with two.
bool BeginsComment(const FilterLine& line, const char* text)
{
    if (Begins(line, text))
        return true;
    return line.length > 1 && line.data[0] == '%' && DscLineBeginsWith(line.data + 1, line.length - 1, text, std::strlen(text));
}

bool EndsWithTerminator(const FilterLine& line)
{
    return line.length != 0 && (line.data[line.length - 1] == '\n' || line.data[line.length - 1] == '\r');
}

class StreamPass {
public:
    StreamPass(FilterByteSink& sink, PdCoreData& record, FilterStreamJob& job, const FilterStreamCode& code)
        : m_output(sink), m_record(record), m_job(job), m_code(code)
    {
        for (std::size_t i = 0; i < sc_dscBlockMarkerCount; ++i)
            m_markers[i].emplace(gc_dscBlockMarkerRows[i].beginText, gc_dscBlockMarkerRows[i].endText,
                                 gc_dscBlockMarkerRows[i].keywordRequired);
    }

    FilterStreamResult_e Run(FilterByteSource& input);

private:
    struct PendingLine {
        FilterLine line;
        bool done = false;
    };

    void Step(PendingLine& pending);
    void StepInOpenBlock(PendingLine& pending);
    bool StepAtBlockMarker(PendingLine& pending);
    void StepOutsideBlocks(PendingLine& pending);
    void ReplaceFeature(PendingLine& pending, DscBlockMarker& marker);
    void ClosePage();
    void WritePageSetupCode();

    // The job's header comments, read before the ticket is made; the copies the data says it asks
    // of the printer.
    void ReadHeader(FilterInputReader& reader);
    void KeepCopiesTheDataHolds();
    // One line (or a run of lines without a comment) of the job.
    void TakeLine(FilterLine line);
    // Holds the print system's copies block back, to drop it whole; what turns out to be none of
    // it goes out as it came. True when the line was taken.
    bool HoldCopiesBlock(const FilterLine& line);
    void ReleaseHeldCopies();

    void WriteLine(PendingLine& pending);
    void WriteCode(const std::string& text);
    void WriteCode(std::string&& text);
    DscBlockMarker& Marker(std::size_t index) { return *m_markers[index]; }

    FilterOutput m_output;
    PdCoreData& m_record;
    FilterStreamJob& m_job;
    const FilterStreamCode& m_code;
    DscFeatureKeywordReader m_keywords;
    // Built in place: a marker is neither default-constructible nor meant to be copied around.
    std::array<std::optional<DscBlockMarker>, sc_dscBlockMarkerCount> m_markers;

    std::size_t m_openBlock = sc_dscBlockMarkerCount;  // none
    bool m_replacing = false;
    bool m_commentsWritten = false;
    bool m_setupBegun = false;
    bool m_setupEnded = false;
    bool m_ownPageTrailers = false;
    unsigned int m_pageCounter = 0;
    // Pages are closed in order and only the current one, so the last one closed tells them all.
    unsigned int m_lastClosedPage = 0;
    std::string m_pageSetupCode;
    bool m_pageSetupCodeKept = false;
    bool m_ticketWritten = false;
    bool m_holdingCopies = false;
    std::string m_heldCopies;
    // A piece of the header read ahead: a line, or bytes the reader passed on unexamined. Held in a
    // deque, whose elements never move, for the places the output keeps of them.
    struct HeaderPiece {
        std::string bytes;
        bool passedOn;
    };
    std::deque<HeaderPiece> m_header;
    unsigned int m_copiesInData = 0;  // 0: the data does not say
};

template <class Callable, class... Args>
std::string CallOrEmpty(const Callable& callable, Args&&... args)
{
    return callable ? callable(std::forward<Args>(args)...) : std::string();
}

FilterStreamResult_e StreamPass::Run(FilterByteSource& input)
{
    FilterInputReader reader(input);
    ReadHeader(reader);
    PdApplyJobCopies(m_record, m_job.copiesText, m_code);
    KeepCopiesTheDataHolds();

    const std::string pjl = CallOrEmpty(m_code.pjlCode, m_record, m_job.jobName, m_job.jobOwner);
    m_ticketWritten = !pjl.empty();
    if (m_ticketWritten) {
        m_output.Write(sc_universalExit, sizeof sc_universalExit - 1);
        m_output.Write("@PJL\n");
        m_output.Write(pjl);
        m_output.Write("@PJL ENTER LANGUAGE = POSTSCRIPT\n");
    }

    // The header read ahead goes out as it came, every line read as any other.
    for (const HeaderPiece& piece : m_header) {
        if (m_output.Failed())
            break;
        if (piece.passedOn) {
            m_output.Write(piece.bytes);
            continue;
        }
        FilterLine line;
        line.data = piece.bytes.data();
        line.length = piece.bytes.size();
        TakeLine(line);
    }
    FilterLine line;
    // Every comment and block marker starts with "%": lines that do not come in runs and go out
    // as they are, unless they are inside a block being replaced.
    while (!m_output.Failed() && reader.ReadLines(m_output, line, '%'))
        TakeLine(line);
    ReleaseHeldCopies();

    // A job cut short by a read error is still closed, so the printer leaves the job's language
    // and settings behind it.
    if (m_ticketWritten) {
        m_output.Write("\n", 1);
        m_output.Write(sc_universalExit, sizeof sc_universalExit - 1);
    }
    const bool written = m_output.Finish();
    if (reader.ReadFailed())
        return FilterStreamResult_e::InputFailed;
    return written ? FilterStreamResult_e::Done : FilterStreamResult_e::OutputFailed;
}

// The header's comments come before anything else of the job, in a few short lines; the first
// line that is none of them (kept too) ends it, as does a line over-long enough to be passed on
// unexamined, or a header longer than any a job has.
void StreamPass::ReadHeader(FilterInputReader& reader)
{
    FilterStringSink passedSink;
    FilterOutput passed(passedSink);
    std::size_t passedBytes = 0;
    std::size_t heldBytes = 0;
    FilterLine line;
    while (heldBytes < sc_maxHeaderBytes && reader.ReadLine(passed, line)) {
        const std::string& passedText = passedSink.Text();
        if (passedText.size() > passedBytes) {
            m_header.push_back({passedText.substr(passedBytes), true});
            passedBytes = passedText.size();
        }
        m_header.push_back({std::string(line.data, line.length), false});
        heldBytes += line.length;
        if (passedBytes != 0 || line.data[0] != '%' || Begins(line, "%%EndComments"))
            return;
        if (Begins(line, sc_copiesInData)) {
            unsigned int copies = 0;
            const char* digits = line.data + std::strlen(sc_copiesInData);
            const char* end = line.data + line.length;
            while (digits < end && *digits == ' ')
                ++digits;
            const std::from_chars_result read = std::from_chars(digits, end, copies);
            if (read.ec == std::errc() && copies != 0)
                m_copiesInData = copies;
        }
    }
    const std::string& passedText = passedSink.Text();
    if (passedText.size() > passedBytes)
        m_header.push_back({passedText.substr(passedBytes), true});
}

// The print system's filter makes collated copies itself, one after the other in the data, and
// then says the data asks the printer for fewer copies than the job: the ticket asks for those.
// Only copies the print system knew of: a count of the print dialog's own is news to its filter.
void StreamPass::KeepCopiesTheDataHolds()
{
    if (m_copiesInData == 0)
        return;
    const unsigned int unit = DtNumCopies::GetFeatureData().unitValue;
    const unsigned int copies = TlConvertFactor(m_record.Member<DtNumCopies>().Val(), unit, 1);
    unsigned int systemCopies = 0;
    if (!TlConvertFromString(m_job.systemCopiesText, systemCopies) || systemCopies != copies ||
        m_copiesInData >= copies)
        return;
    const unsigned short value = static_cast<unsigned short>(TlConvertFactor(m_copiesInData, 1, unit) & 0xFFFFu);
    if (m_code.setNumCopies)
        m_code.setNumCopies(m_record, value);
    else
        m_record.Member<DtNumCopies>().SetVal(value);
}

void StreamPass::TakeLine(FilterLine line)
{
    // Only the last line comes without a terminator. Its end-of-job bytes would stand between the
    // job and the closing sequence, where the printer would take them for a job of their own.
    if (m_ticketWritten && !EndsWithTerminator(line)) {
        while (line.length != 0 && line.data[line.length - 1] == sc_endOfJob)
            --line.length;
        if (line.length == 0)
            return;
    }
    if (HoldCopiesBlock(line))
        return;
    if (line.data[0] != '%') {
        if (m_openBlock >= sc_dscBlockMarkerCount || !m_replacing)
            m_output.WriteInPlace(line.data, line.length);
        return;
    }
    PendingLine pending;
    pending.line = line;
    Step(pending);
    if (!pending.done)
        WriteLine(pending);
}

bool StreamPass::HoldCopiesBlock(const FilterLine& line)
{
    if (!m_holdingCopies) {
        if (!m_ticketWritten || m_openBlock < sc_dscBlockMarkerCount || !BeginsComment(line, sc_copiesBegin))
            return false;
        m_holdingCopies = true;
        m_heldCopies.assign(line.data, line.length);
        return true;
    }
    if (line.data[0] == '%') {
        if (BeginsComment(line, sc_copiesEnd)) {
            // The ticket's count holds; the block asked the printer for the same copies again.
            m_holdingCopies = false;
            m_heldCopies.clear();
            return true;
        }
        // Another comment: no copies block after all. The line itself is read as usual.
        ReleaseHeldCopies();
        return false;
    }
    if (m_heldCopies.size() + line.length > sc_maxCopiesBlockBytes) {
        ReleaseHeldCopies();
        return false;
    }
    m_heldCopies.append(line.data, line.length);
    return true;
}

// Nothing held is a line the pass would change: the begin comment is none it reads, and the rest
// is code.
void StreamPass::ReleaseHeldCopies()
{
    if (!m_holdingCopies)
        return;
    m_holdingCopies = false;
    m_output.Write(m_heldCopies);
    m_heldCopies.clear();
}

void StreamPass::Step(PendingLine& pending)
{
    if (m_openBlock < sc_dscBlockMarkerCount) {
        StepInOpenBlock(pending);
        return;
    }
    if (StepAtBlockMarker(pending))
        return;
    StepOutsideBlocks(pending);
}

void StreamPass::StepInOpenBlock(PendingLine& pending)
{
    DscBlockMarker& marker = Marker(m_openBlock);
    marker.Match(pending.line.data, pending.line.length, m_keywords);
    if (marker.Count() <= 0) {
        // The end line is written, and after a replacement it closes the block written in its place.
        marker.SetCount(0);
        m_openBlock = sc_dscBlockMarkerCount;
        m_replacing = false;
        return;
    }
    if (m_replacing)
        pending.done = true;
}

bool StreamPass::StepAtBlockMarker(PendingLine& pending)
{
    for (std::size_t index = 0; index < sc_dscBlockMarkerCount; ++index) {
        DscBlockMarker& marker = Marker(index);
        const DscMatch_e match = marker.Match(pending.line.data, pending.line.length, m_keywords);
        if (match == DscMatch_e::None)
            continue;
        if (match == DscMatch_e::End) {
            // An end line without its begin line: written, and it must not hold every later
            // insertion back waiting for a begin line that never comes.
            marker.SetCount(0);
            return true;
        }
        m_openBlock = index;
        if (m_setupBegun && !m_setupEnded && index == sc_dscFeatureMarkerIndex && !m_job.pendingPairs.empty())
            ReplaceFeature(pending, marker);
        return true;
    }
    return false;
}

void StreamPass::ReplaceFeature(PendingLine& pending, DscBlockMarker& marker)
{
    const std::string keyword = m_keywords.GetFeatureKeyword(pending.line.data, pending.line.length);
    if (m_job.ppd == nullptr || keyword.empty()) {
        // Nothing can replace it, so the block is not tracked.
        marker.SetCount(marker.Count() - 1);
        if (marker.Count() == 0)
            m_openBlock = sc_dscBlockMarkerCount;
    }

    if (keyword == "PageSize") {
        for (const auto& pair : m_job.pendingPairs)
            WriteReplacedFeature(m_output, pair.first, pair.second, m_job.ppd,
                                 ReplacedFeatureFlags_t(ReplacedFeature_Stopped) | ReplacedFeature_BeginLine |
                                     ReplacedFeature_EndLine);
        m_job.pendingPairs.clear();
        return;
    }

    for (auto pair = m_job.pendingPairs.begin(); pair != m_job.pendingPairs.end(); ++pair) {
        if (pair->first != keyword)
            continue;
        const bool written =
            WriteReplacedFeature(m_output, pair->first, pair->second, m_job.ppd,
                                 ReplacedFeatureFlags_t(ReplacedFeature_Comment) | ReplacedFeature_BeginLine);
        m_job.pendingPairs.erase(pair);
        if (written) {
            // The job's begin line and body give way; its end line closes the written block.
            pending.done = true;
            m_replacing = true;
        }
        // Without a code to put in its place the job's own block stays, rather than losing the setting.
        return;
    }
}

void StreamPass::StepOutsideBlocks(PendingLine& pending)
{
    if (!m_commentsWritten && Begins(pending.line, "%%EndComment")) {
        m_output.Write(CallOrEmpty(m_code.commentsCode, m_record));
        m_output.WriteInPlace(m_code.fixedComments.data(), m_code.fixedComments.size());
        m_output.Write("\n", 1);
        WriteLine(pending);
        m_commentsWritten = true;
    } else if (!m_setupBegun && Begins(pending.line, "%%BeginSetup")) {
        WriteLine(pending);
        WriteCode(CallOrEmpty(m_code.beginSetupCode, m_record));
        m_setupBegun = true;
    } else if (!m_setupEnded && Begins(pending.line, "%%EndSetup")) {
        WriteCode(CallOrEmpty(m_code.endSetupCode, m_record));
        WriteLine(pending);
        m_setupEnded = true;
    } else if (!m_ownPageTrailers && Begins(pending.line, "%%PageTrailer")) {
        m_ownPageTrailers = true;
    } else if (Begins(pending.line, "%%Page:")) {
        ClosePage();
        WriteLine(pending);
        ++m_pageCounter;
        WritePageSetupCode();
    } else if (Begins(pending.line, "%%Trailer")) {
        ClosePage();
        WriteLine(pending);
        WriteCode(CallOrEmpty(m_code.trailerCode, m_record, m_pageCounter));
    }
}

void StreamPass::ClosePage()
{
    if (m_pageCounter == 0 || m_pageCounter == m_lastClosedPage)
        return;
    m_lastClosedPage = m_pageCounter;
    if (!m_ownPageTrailers) {
        char number[16];
        const std::to_chars_result end = std::to_chars(number, number + sizeof number, m_pageCounter);
        m_output.Write("(%%[Page ");
        m_output.Write(number, static_cast<std::size_t>(end.ptr - number));
        m_output.Write("]%%) = \n%%PageTrailer\n");
    }
    WriteCode(CallOrEmpty(m_code.pageTrailerCode, m_record, m_pageCounter));
}

void StreamPass::WritePageSetupCode()
{
    if (m_pageSetupCodeKept) {
        WriteCode(m_pageSetupCode);
        return;
    }
    std::string code = CallOrEmpty(m_code.pageSetupCode, m_record, m_pageCounter);
    // The record stays as it is for the whole pass, so a text fixed for the record is fixed for
    // the job: thousands of pages need it made once.
    if (m_pageCounter == 1 && m_code.pageSetupCodeFixed && m_code.pageSetupCodeFixed(m_record)) {
        m_pageSetupCode = std::move(code);
        m_pageSetupCodeKept = true;
        WriteCode(m_pageSetupCode);
        return;
    }
    WriteCode(code);
}

void StreamPass::WriteLine(PendingLine& pending)
{
    m_output.WriteInPlace(pending.line.data, pending.line.length);
    pending.done = true;
}

void StreamPass::WriteCode(const std::string& text)
{
    m_output.Write(text);
    m_output.Write("\n", 1);
}

void StreamPass::WriteCode(std::string&& text)
{
    m_output.Write(std::move(text));
    m_output.Write("\n", 1);
}

}  // namespace

void PdApplyJobCopies(PdCoreData& record, const std::string& copiesText, const FilterStreamCode& code)
{
    const unsigned int unit = DtNumCopies::GetFeatureData().unitValue;
    unsigned int copies = TlConvertFactor(record.Member<DtNumCopies>().Val(), unit, 1);
    TlConvertFromString(copiesText, copies);
    const unsigned short value = static_cast<unsigned short>(TlConvertFactor(copies, 1, unit) & 0xFFFFu);
    if (code.setNumCopies)
        code.setNumCopies(record, value);
    else
        record.Member<DtNumCopies>().SetVal(value);
}

FilterStreamResult_e PdRunStreamPass(FilterByteSource& input, FilterByteSink& output, PdCoreData& record,
                                     FilterStreamJob job, const FilterStreamCode& code)
{
    StreamPass pass(output, record, job, code);
    return pass.Run(input);
}
