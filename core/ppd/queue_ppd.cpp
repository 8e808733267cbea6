#include "core/ppd/queue_ppd.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

PdQueuePpd::PdQueuePpd(const char* queueName)
{
    if (queueName == nullptr || queueName[0] == '\0')
        return;
    // The name lives in the library's per-thread buffer until its next call: copied at once.
    const char* path = cupsGetPPD(queueName);
    if (path == nullptr || path[0] == '\0')
        return;
    m_path = path;
    m_ppd = ppdOpenFile(m_path.c_str());
    if (m_ppd != nullptr)
        ppdMarkDefaults(m_ppd);
}

PdQueuePpd::~PdQueuePpd()
{
    if (m_ppd != nullptr)
        ppdClose(m_ppd);
    if (!m_path.empty())
        ::unlink(m_path.c_str());
}
