#pragma once
// Wakes the printer of a queue before its job is sent.

// The queue name as the print system gives it in PRINTER.
void PdWakeOnLanByHelper(const wchar_t* queueName);
