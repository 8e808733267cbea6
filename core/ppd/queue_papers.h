#pragma once
// The papers a print queue offers, from the page sizes of its PPD: a size the driver knows by its
// PPD code becomes that page size with its label in the PPD's language, any other a custom size
// under its own PPD name.

#include "core/paper/page_size_data.h"
#include "util/printer/printer.h"

#include <list>
#include <string>

class PdPrinter {
public:
    // Opens the queue of that name (UTF-8); invalid when the printing system does not know it.
    explicit PdPrinter(const std::string& queueName) : m_printer(queueName) {}

    bool IsValid() const { return m_printer.IsValid(); }

    // Replaces the list with the queue's papers in the PPD's order, sizes in micrometres (points
    // rounded, halves away from zero). False, the list untouched, for an invalid handle or a queue
    // whose PPD cannot be had; a PPD without sizes gives true and an empty list. The PPD's
    // variable-size entry ("Custom") is no paper and is left out.
    bool EnumPaperData(std::list<PdPageSizeData>& papers) const;

private:
    TlPrinter m_printer;
};

struct ppd_file_s;

// The papers of an opened PPD, as EnumPaperData gives them; none for a null PPD.
void PdEnumPpdPaperData(const ppd_file_s* ppd, std::list<PdPageSizeData>& papers);
