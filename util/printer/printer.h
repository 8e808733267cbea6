#pragma once
// A handle on one print queue of the printing system, opened by the queue's printer id: its
// display name and the host of the device behind it.

#include <memory>
#include <string>

struct cups_dest_s;

class TlPrinter {
public:
    TlPrinter() = default;
    explicit TlPrinter(const std::string& printerId) { Open(printerId); }
    ~TlPrinter() { Close(); }

    TlPrinter(const TlPrinter&) = delete;
    TlPrinter& operator=(const TlPrinter&) = delete;

    // Closes any queue held, then opens the queue of that id; false, closed, when there is none.
    bool Open(const std::string& printerId);
    void Close();
    bool IsValid() const { return m_printer != nullptr; }

    // The queue's display name; "" when closed.
    std::string GetName() const;
    // The queue's printer id; "" when closed.
    std::string GetId() const;
    // The host name or numeric address of the device behind the queue, following queues shared by
    // another print server and network-service names; "" when none is found. Blocks for the
    // lookups (a network-service resolution waits up to 10 seconds).
    std::string GetHostName() const;

private:
    struct Release {
        void operator()(cups_dest_s* printer) const;
    };

    std::string GetDeviceUri() const;

    std::unique_ptr<cups_dest_s, Release> m_printer;
};
