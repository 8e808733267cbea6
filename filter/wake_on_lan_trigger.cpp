#include "filter/wake_on_lan_trigger.h"

// The wake-up through the helper service is not wired in yet: the job is sent without it, and a
// sleeping printer wakes on the print data itself.
void PdWakeOnLanByHelper(const wchar_t* /*queueName*/)
{
}
