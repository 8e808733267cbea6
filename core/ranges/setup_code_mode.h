#pragma once
// Who the driver's job code is for: the print filter, which writes everything behind the job's
// own setup, or a job file a plug-in host processes, which gets only what the host cannot set.

enum PdSetupCodeMode_e : int {
    PdSetupCodeMode_Filter = 0,
    PdSetupCodeMode_JobFile = 1,
};
