#pragma once
// PJL text as an ordered list of entries, one per line: the keyword and value of each
// "@PJL SET" line, and every line as read, so that a job's own header can be written out again.

#include <string>
#include <utility>
#include <vector>

class PjlParser {
public:
    // The kind of job data; it names the language of an added ENTER LANGUAGE line.
    enum JobType_e : int {
        JobType_Unknown = 0,
        JobType_PostScript = 1,
        JobType_Pdf = 2,
        JobType_Tiff = 3,
        JobType_Jpeg = 4,
        JobType_Pcl = 5,
        JobType_PclXl = 6,
        JobType_Ppml = 7,
        JobType_Xps = 8,
    };

    struct PjlEntry {
        explicit PjlEntry(std::string rawLine) : line(std::move(rawLine)) {}
        PjlEntry(std::string entryKey, std::string entryValue, std::string rawLine)
            : key(std::move(entryKey)), value(std::move(entryValue)), line(std::move(rawLine))
        {
        }
        PjlEntry(const PjlEntry&) = default;
        PjlEntry(PjlEntry&&) = default;
        PjlEntry& operator=(const PjlEntry&) = default;
        PjlEntry& operator=(PjlEntry&&) = default;
        ~PjlEntry() = default;

        std::string key;    // keyword of a SET line; empty for any other line
        std::string value;  // trimmed, one pair of enclosing double quotes removed; empty for others
        std::string line;   // as read, cut at its first CR
    };

    // A job's own PJL (acceptWithoutUel false) is kept only from a line holding the universal exit
    // language on, and always ends up starting with such a line and ending with ENTER LANGUAGE.
    // Generated PJL (acceptWithoutUel true) is taken as it is.
    PjlParser(const std::string& text, bool acceptWithoutUel, JobType_e jobType);

    // The value of the first entry with exactly this keyword, or "".
    std::string GetValue(const std::string& key) const;

    const std::vector<PjlEntry>& GetEntries() const { return m_entries; }
    std::vector<PjlEntry>& GetEntries() { return m_entries; }

    // The language name of an ENTER LANGUAGE line for the job type; "(AUTO)" for unknown types.
    static const char* GetEnterLanguageName(JobType_e jobType);

private:
    void Parse(const std::string& text, bool acceptWithoutUel, JobType_e jobType);

    std::vector<PjlEntry> m_entries;
};
