/*
 * Owns one CUPS destination and reads the queue's name, id and device address from it. Open
 * replaces the destination and Close drops it; while none is held, the getters return empty
 * strings.
 */
#include "util/printer/printer.h"

#include <cups/cups.h>

void TlPrinter::Release::operator()(cups_dest_s* printer) const
{
    // The library hands out a single destination as an array of one, freed together with its name
    // and options.
    cupsFreeDests(1, printer);
}

bool TlPrinter::Open(const std::string& printerId)
{
    Close();
    // An empty name would ask for the default queue.
    if (printerId.empty())
        return false;
    m_printer.reset(cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerId.c_str(), nullptr));
    return IsValid();
}

void TlPrinter::Close()
{
    m_printer.reset();
}

std::string TlPrinter::GetName() const
{
    if (!m_printer)
        return std::string();
    const char* info = cupsGetOption("printer-info", m_printer->num_options, m_printer->options);
    // A queue without a description, or with an empty one, shows its queue name.
    return info != nullptr && info[0] != '\0' ? info : m_printer->name;
}

std::string TlPrinter::GetId() const
{
    return m_printer && m_printer->name != nullptr ? m_printer->name : std::string();
}

std::string TlPrinter::GetDeviceUri() const
{
    if (!m_printer)
        return std::string();
    const char* uri = cupsGetOption("device-uri", m_printer->num_options, m_printer->options);
    return uri != nullptr ? uri : std::string();
}
