#pragma once
// The place flags a plug-in host passes with its call data; empty outside the plug-in mode.
// The plug-in call interface keeps its other data in the same struct.

struct PlixData {
    enum ConfigPath_e : int {
        ConfigPathNone = 0,
        ConfigPathUserFolder = 1,
        ConfigPathSystemFolder = 2,
        ConfigPathSubFolder = 4,
    };
};

inline int operator|(PlixData::ConfigPath_e a, PlixData::ConfigPath_e b)
{
    return static_cast<int>(a) | static_cast<int>(b);
}
