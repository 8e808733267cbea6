#pragma once
// Fixed texts of the driver's PostScript that the setup code and the print filter share.

// The dictionary in userdict that carries every value the driver hands to the job.
constexpr const char sc_sPpdDict[] = "TLOVFeatures";

// Marks the place of the page trailer in the filter's procedure sets.
constexpr const char sc_sTalmoPageTrailer[] = "%%TALMOPAGETRAILER%%";

// Runs the tab procedure Talmo_TP1 only when the tab dictionary and the procedure both exist.
constexpr const char sc_sExecuteTabCode[] =
    "\r\nuserdict /TalmoTABdict known { userdict /TalmoTABdict get /Talmo_TP1 known "
    "{ userdict /TalmoTABdict get /Talmo_TP1 get exec } if } if\r\n";
