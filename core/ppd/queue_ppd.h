#pragma once
// The PPD of a print queue as the printing system hands it out: a temporary copy, opened with its
// defaults marked, and removed with this object whatever happened to it.

#include <string>

struct ppd_file_s;

class PdQueuePpd {
public:
    // Asks the printing system (cupsGetPPD) for the queue's PPD; a null or empty name asks nothing.
    explicit PdQueuePpd(const char* queueName);
    ~PdQueuePpd();
    PdQueuePpd(const PdQueuePpd&) = delete;
    PdQueuePpd& operator=(const PdQueuePpd&) = delete;

    // Whether the printing system gave a copy, and the opened PPD (null when it gave none or the
    // copy could not be opened).
    bool HasFile() const { return !m_path.empty(); }
    ppd_file_s* Get() const { return m_ppd; }

private:
    std::string m_path;
    ppd_file_s* m_ppd = nullptr;
};
