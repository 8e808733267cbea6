// Waiting on lists of sockets. poll() stands in for select(): it has no limit on descriptor
// numbers, and the ready conditions are mapped to the ones select() reports.

#include <poll.h>

#include <climits>
#include <iterator>
#include <vector>

#include "util/net/socket.h"

namespace {
constexpr int sc_roleCount = 3;
constexpr short sc_requested[sc_roleCount] = {POLLIN, POLLOUT, POLLPRI};
// A pending error or a hang-up counts as readable and writable, as select() has it; so a failed
// connect shows up as writable.
constexpr short sc_ready[sc_roleCount] = {POLLIN | POLLRDNORM | POLLRDBAND | POLLHUP | POLLERR,
                                          POLLOUT | POLLWRNORM | POLLWRBAND | POLLHUP | POLLERR, POLLPRI};

// Rounded up, so that the wait is never shorter than asked; capped at poll()'s largest time-out.
int ToPollTimeOut(const timeval& timeOut)
{
    if (timeOut.tv_sec < 0 || timeOut.tv_usec < 0)
        return 0;
    const long long wholeSeconds = static_cast<long long>(timeOut.tv_sec);
    if (wholeSeconds > INT_MAX / 1000 - 1)
        return INT_MAX;
    const long long milliSecs = wholeSeconds * 1000 + (static_cast<long long>(timeOut.tv_usec) + 999) / 1000;
    return milliSecs > INT_MAX ? INT_MAX : static_cast<int>(milliSecs);
}

void EmptyAll(TlSocket::SocketList_t* (&lists)[sc_roleCount])
{
    for (TlSocket::SocketList_t* list : lists) {
        if (list != nullptr)
            list->clear();
    }
}
}  // namespace

TlSocket::SelectResult_e TlSocket::Select(TlFlagSet<Select_e> conditions, SocketList_t* sockets, const timeval& timeOut)
{
    if (sockets == nullptr)
        return SelectResult_Failed;
    switch (conditions.Get()) {
    case Select_Readable:
        return Select(sockets, nullptr, nullptr, timeOut);
    case Select_Writable:
        return Select(nullptr, sockets, nullptr, timeOut);
    case Select_Exceptional:
        return Select(nullptr, nullptr, sockets, timeOut);
    default:
        break;
    }
    // Several conditions: one copy of the list per condition; the caller's list keeps the sockets
    // ready for any of them, in its own order.
    SocketList_t copies[sc_roleCount];
    SocketList_t* roles[sc_roleCount] = {};
    const Select_e flags[sc_roleCount] = {Select_Readable, Select_Writable, Select_Exceptional};
    for (int role = 0; role < sc_roleCount; ++role) {
        if (conditions.IsSet(flags[role])) {
            copies[role] = *sockets;
            roles[role] = &copies[role];
        }
    }
    const SelectResult_e result = Select(roles[0], roles[1], roles[2], timeOut);
    if (result != SelectResult_Ready) {
        sockets->clear();
        return result;
    }
    sockets->remove_if([&](const TlSharedPointer<TlSocket>& socket) {
        for (const SocketList_t& copy : copies) {
            for (const TlSharedPointer<TlSocket>& ready : copy) {
                if (ready.get() == socket.get())
                    return false;
            }
        }
        return true;
    });
    return result;
}

TlSocket::SelectResult_e TlSocket::Select(SocketList_t* readable, SocketList_t* writable, SocketList_t* exceptional,
                                          const timeval& timeOut)
{
    SocketList_t* lists[sc_roleCount] = {readable, writable, exceptional};
    std::vector<pollfd> entries;
    for (int role = 0; role < sc_roleCount; ++role) {
        if (lists[role] == nullptr)
            continue;
        for (const TlSharedPointer<TlSocket>& socket : *lists[role]) {
            if (IsValid(socket))
                entries.push_back(pollfd{socket->m_descriptor, sc_requested[role], 0});
        }
    }

    const int readyCount = poll(entries.data(), static_cast<nfds_t>(entries.size()), ToPollTimeOut(timeOut));
    if (readyCount == 0) {
        EmptyAll(lists);
        return SelectResult_TimeOut;
    }
    if (readyCount < 0) {
        EmptyAll(lists);
        return SelectResult_Failed;
    }
    for (const pollfd& entry : entries) {
        if ((entry.revents & POLLNVAL) != 0) {  // select() refuses a closed descriptor as a whole
            EmptyAll(lists);
            return SelectResult_Failed;
        }
    }

    // The entries follow the lists in order, so one cursor walks both.
    std::vector<pollfd>::const_iterator entry = entries.begin();
    for (int role = 0; role < sc_roleCount; ++role) {
        if (lists[role] == nullptr)
            continue;
        SocketList_t& list = *lists[role];
        for (SocketList_t::iterator socket = list.begin(); socket != list.end();) {
            bool ready = false;
            if (IsValid(*socket)) {
                ready = (entry->revents & sc_ready[role]) != 0;
                ++entry;
            }
            socket = ready ? std::next(socket) : list.erase(socket);
        }
    }
    return SelectResult_Ready;
}
