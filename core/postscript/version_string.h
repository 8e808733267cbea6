#pragma once
// The version text of driver and record layout, as the setup code and saved-settings files carry
// it: "2.0.129:0x" and the layout checksum in hexadecimal.

#include <string>

// The text for this build's record layout.
std::string PdGetCoreDataVersionString();

// The text for a given layout checksum (host byte order): upper-case hexadecimal, most significant
// byte first, leading zero bytes left out, at least two digits.
std::string PdMakeCoreDataVersionString(unsigned int checksum);
