#pragma once
// The options the print system knows by name and maps its standard job attributes to, as the
// driver's PPD files carry them beside the driver's own: `Duplex` for the sides, with the print
// system's own choices, and `MediaType` for the media types, with the choices of the driver's
// QXMediaType. Each stands for choices of the driver's options: the PPD files are written, and a
// job's choices of them are read, by this table.

// One choice of `Duplex`: the driver's duplex, and the binding for a portrait and a landscape
// original (the long edge of a portrait original is its left side, of a landscape one its top);
// no binding where the choice leaves it alone.
struct PdSidesPpdChoice {
    const char* choice;
    const char* duplex;
    const char* portraitBinding;
    const char* landscapeBinding;
};

inline constexpr const char* sc_sidesPpdOption = "Duplex";
inline constexpr const char* sc_mediaTypePpdOption = "MediaType";
inline constexpr unsigned int sc_sidesPpdChoiceCount = 3;
extern const PdSidesPpdChoice sc_sidesPpdChoices[sc_sidesPpdChoiceCount];

// The choice of `Duplex` that a record's duplex and binding choices (as the PPD writes them) stand
// for with a portrait original: one-sided, the long edge (left or right binding) or the short
// edge (top binding).
const PdSidesPpdChoice& PdSidesPpdChoiceOf(const char* duplex, const char* binding);
