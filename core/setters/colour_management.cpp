// Colour management: a conversion and the profiles it needs are switched on and off together, a
// needed but unset profile falls back to the printer's default, anything that converts or
// simulates colour releases grey scale and the channel mappings, and a destination profile lives
// only beside an RGB source conversion or a CMYK simulation. Profile texts are compared with the
// fixed choice codes only, never with the device's profile list.

#include "core/engine/constraints_mode.h"
#include "core/engine/setter_registry.h"
#include "core/setters/colour_steps.h"
#include "core/setters/page_steps.h"
#include "core/setters/text_choice.h"

namespace {

// The choices every device-link profile (RGB and CMYK) and the other profile texts share.
constexpr unsigned int sc_linkNoSet = PdRGBDeviceLinkProfileImage_NoSet;
constexpr unsigned int sc_linkPrinterDefault = PdRGBDeviceLinkProfileImage_PrinterDefault;
// The steps compare all six device links with the one constant sc_linkNoSet, whichever feature
// they work on. A renumbered choice stops the build here before it could be taken for a different
// profile.
static_assert(int{PdRGBDeviceLinkProfileGraphics_NoSet} == 0 && int{PdRGBDeviceLinkProfileText_NoSet} == 0 &&
                  int{PdCMYKDeviceLinkProfileImage_NoSet} == 0 && int{PdCMYKDeviceLinkProfileGraphics_NoSet} == 0 &&
                  int{PdCMYKDeviceLinkProfileText_NoSet} == 0 && int{PdRGBSourceProfile_NoSet} == 0 &&
                  int{PdCMYKSimulationProfile_NoSet} == 0 && int{PdDestinationProfile_NoSet} == 0,
              "every profile text has NoSet as choice 0");
// The same holds for the fallback value: the fill steps write sc_linkPrinterDefault into RGB and
// CMYK links alike.
static_assert(int{PdRGBDeviceLinkProfileGraphics_PrinterDefault} == 2 &&
                  int{PdRGBDeviceLinkProfileText_PrinterDefault} == 2 &&
                  int{PdCMYKDeviceLinkProfileImage_PrinterDefault} == 2 &&
                  int{PdCMYKDeviceLinkProfileGraphics_PrinterDefault} == 2 &&
                  int{PdCMYKDeviceLinkProfileText_PrinterDefault} == 2 && sc_linkPrinterDefault == 2,
              "every device-link profile has PrinterDefault as choice 2");

// The intent tables below are written with the image enumerators but run for graphics and text as
// well, so the numbers used there must agree for all three.
static_assert(int{PdRGBRenderingIntentGraphics_Perceptual} == int{PdRGBRenderingIntentImage_Perceptual} &&
                  int{PdRGBRenderingIntentText_Perceptual} == int{PdRGBRenderingIntentImage_Perceptual} &&
                  int{PdRGBRenderingIntentGraphics_Saturation} == int{PdRGBRenderingIntentImage_Saturation} &&
                  int{PdRGBRenderingIntentText_Saturation} == int{PdRGBRenderingIntentImage_Saturation} &&
                  int{PdRGBRenderingIntentGraphics_None} == 0 && int{PdRGBRenderingIntentText_None} == 0 &&
                  int{PdRGBRenderingIntentImage_None} == 0,
              "the three rendering intents number their choices alike");

// Choices of the plain on/off features, such as RGB simulation, paper simulation and the channel
// mappings.
constexpr unsigned int sc_false = 0;
constexpr unsigned int sc_true = 1;

template <class Dt>
bool Is(const PdCoreData& record, const PdConstrainedSetExParams& params, unsigned int choice)
{
    return PdIs<Dt>(record, params, choice);
}

// Each Set call in this file stands behind this test, so a feature that may not be touched keeps
// its value even if that leaves a pair inconsistent.
template <class Dt>
bool Touchable(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return params.IsTouchable<Dt>(record);
}

// Setting a feature also runs that feature's own steps, so one change can travel through several
// of the functions below. The callers first check that the feature holds a different value, which
// is what brings these chains to an end: once two features agree, neither sets the other again.
template <class Dt>
void Set(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int choice)
{
    PdSetChoice<Dt>(record, params, choice);
}

// Colour release under "Dt is choice".
template <class Dt, unsigned int choice>
bool IsChoice(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return Is<Dt>(record, params, choice);
}

// The condition is handed on as a plain function pointer, which cannot carry data with it. The
// feature and the choice are therefore template arguments, and each pair gets a function of its
// own.
template <class Dt, unsigned int choice>
void ReleaseColourUnder(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReleaseColour(record, params, &IsChoice<Dt, choice>);
}

// The two modes in which the PDF interpreter and the composite overprint have a say in the CMYK
// text link.
bool IsModeOneOrTwo(const PdConstrainedSetExParams& params)
{
    const PdConstraintsMode_e mode = GetConstraintsMode(params);
    return mode == PdConstraintsMode_Plix || mode == PdConstraintsMode_Extended;
}

// The CMYK text device link may follow the conversion unless the PDF interpreter that composes
// overprint itself is in use with composite overprint on.
bool CmykTextGateHolds(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    // In Normal mode the gate is open without a look at the interpreter; in a mode other than
    // Normal, Plix and Extended it is closed. In those last two it depends on the record: Cpsi
    // opens it, Appe opens it only with composite overprint off. Extended with Appe and overprint
    // on gives false.
    const PdConstraintsMode_e mode = GetConstraintsMode(params);
    if (mode == PdConstraintsMode_Normal)
        return true;
    if (!IsModeOneOrTwo(params))
        return false;
    return Is<DtPdfRip>(record, params, PdPdfRip_Cpsi) ||
           (Is<DtPdfRip>(record, params, PdPdfRip_Appe) &&
            Is<DtCompositeOverprint>(record, params, PdCompositeOverprint_Off));
}

// For each value of `convertingValues` in turn: while Conversion holds it, grey scale goes back to
// Auto; then, in a second pass, each mapping that is on is switched off.
template <class Conversion>
void ReleaseColourWhileConverting(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int deviceLink,
                                  unsigned int other)
{
    // The conversion is read again for each value, so the loop follows a change made by an earlier
    // step. A conversion that is Off matches neither value and releases nothing.
    for (const unsigned int value : {deviceLink, other}) {
        if (Is<Conversion>(record, params, value) && Touchable<DtColorMode>(record, params) &&
            Is<DtColorMode>(record, params, PdColorMode_GrayScale))
            Set<DtColorMode>(record, params, PdColorMode_Auto);
    }
    for (const unsigned int value : {deviceLink, other}) {
        // The lambda is called with an object of each mapping's type; only the type is used, to
        // choose the feature that is tested and set.
        PdForEachChannelMapping([&](auto mapping) {
            using Mapping = decltype(mapping);
            if (Is<Conversion>(record, params, value) && Touchable<Mapping>(record, params) &&
                Is<Mapping>(record, params, sc_true))
                Set<Mapping>(record, params, sc_false);
        });
    }
}

// The destination profile is unset once neither the RGB source conversion nor the CMYK
// simulation uses it.
void UnsetUnusedDestinationProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Both conversions call this, since either of them may be the last user to go. If RGB leaves
    // Source while CMYK is at Simulation, the profile stays; if CMYK then goes to Off, it is
    // unset.
    if (!Is<DtRGBConversion>(record, params, PdRGBConversion_Source) &&
        !Is<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation) &&
        !Is<DtDestinationProfile>(record, params, PdDestinationProfile_NoSet) &&
        Touchable<DtDestinationProfile>(record, params))
        Set<DtDestinationProfile>(record, params, PdDestinationProfile_NoSet);
}

// --- Colour-management switch -------------------------------------------------------------------

void ColorManagementSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Both steps act only while the printer default is chosen; the other choices of the switch
    // change nothing here.
    ReleaseColourUnder<DtColorManagement, PdColorManagement_UsePrinterDefault>(record, params);
    if (Is<DtColorManagement>(record, params, PdColorManagement_UsePrinterDefault) &&
        Touchable<DtUseCieColor>(record, params) && Is<DtUseCieColor>(record, params, sc_true))
        Set<DtUseCieColor>(record, params, sc_false);
}

// --- RGB conversion -----------------------------------------------------------------------------

template <class Intent>
void FollowRgbConversionIntent(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Source needs an intent, while Off and DeviceLink have none. An intent of None becomes
    // Saturation under Source, and Perceptual or Saturation goes back to None under the other two.
    // An intent that is already set under Source is kept.
    static constexpr struct {
        unsigned int conversion;
        unsigned int intent;
        unsigned int newIntent;
    } sc_rows[] = {
        {PdRGBConversion_Off, PdRGBRenderingIntentImage_Perceptual, PdRGBRenderingIntentImage_None},
        {PdRGBConversion_Off, PdRGBRenderingIntentImage_Saturation, PdRGBRenderingIntentImage_None},
        {PdRGBConversion_DeviceLink, PdRGBRenderingIntentImage_Perceptual, PdRGBRenderingIntentImage_None},
        {PdRGBConversion_DeviceLink, PdRGBRenderingIntentImage_Saturation, PdRGBRenderingIntentImage_None},
        {PdRGBConversion_Source, PdRGBRenderingIntentImage_None, PdRGBRenderingIntentImage_Saturation},
    };
    // No row's result is the input of another row under the same conversion, so one pass is
    // enough.
    for (const auto& row : sc_rows) {
        if (Is<DtRGBConversion>(record, params, row.conversion) && Touchable<Intent>(record, params) &&
            Is<Intent>(record, params, row.intent))
            Set<Intent>(record, params, row.newIntent);
    }
}

template <class Profile>
void UnsetRgbDeviceLinkOutsideDeviceLink(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Off and Source are named one by one, so a conversion with any other value leaves the link
    // alone.
    if ((Is<DtRGBConversion>(record, params, PdRGBConversion_Off) ||
         Is<DtRGBConversion>(record, params, PdRGBConversion_Source)) &&
        !Is<Profile>(record, params, sc_linkNoSet) && Touchable<Profile>(record, params))
        Set<Profile>(record, params, sc_linkNoSet);
}

// Only an unset link is filled; a profile that was chosen before stays.
template <class Profile>
void FillRgbDeviceLinkUnderDeviceLink(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (Is<DtRGBConversion>(record, params, PdRGBConversion_DeviceLink) && Is<Profile>(record, params, sc_linkNoSet) &&
        Touchable<Profile>(record, params))
        Set<Profile>(record, params, sc_linkPrinterDefault);
}

// Brings everything that hangs on the RGB conversion into line with its new value. For a change
// from Off to Source with nothing set, the three intents become Saturation and the source profile
// PrinterDefault, while the device links stay unset.
void RgbConversionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ReleaseColourWhileConverting<DtRGBConversion>(record, params, PdRGBConversion_DeviceLink, PdRGBConversion_Source);
    UnsetUnusedDestinationProfile(record, params);
    FollowRgbConversionIntent<DtRGBRenderingIntentImage>(record, params);
    FollowRgbConversionIntent<DtRGBRenderingIntentGraphics>(record, params);
    FollowRgbConversionIntent<DtRGBRenderingIntentText>(record, params);
    // RGB simulation needs the Source conversion, so either of the other two switches it off.
    // RgbSimulationSteps works the other way round and moves the conversion to Source when the
    // simulation is switched on.
    for (const unsigned int conversion : {unsigned{PdRGBConversion_Off}, unsigned{PdRGBConversion_DeviceLink}}) {
        if (Is<DtRGBConversion>(record, params, conversion) && Touchable<DtRGBSimulation>(record, params) &&
            Is<DtRGBSimulation>(record, params, sc_true))
            Set<DtRGBSimulation>(record, params, sc_false);
    }
    // Unsetting the first link already makes its own steps unset the other two. The calls for
    // graphics and text then find nothing to do, but they are still needed when the image link was
    // unset from the start or may not be touched.
    UnsetRgbDeviceLinkOutsideDeviceLink<DtRGBDeviceLinkProfileImage>(record, params);
    UnsetRgbDeviceLinkOutsideDeviceLink<DtRGBDeviceLinkProfileGraphics>(record, params);
    UnsetRgbDeviceLinkOutsideDeviceLink<DtRGBDeviceLinkProfileText>(record, params);
    FillRgbDeviceLinkUnderDeviceLink<DtRGBDeviceLinkProfileImage>(record, params);
    FillRgbDeviceLinkUnderDeviceLink<DtRGBDeviceLinkProfileGraphics>(record, params);
    FillRgbDeviceLinkUnderDeviceLink<DtRGBDeviceLinkProfileText>(record, params);
    // The source profile exists only beside the Source conversion: it is unset under Off and
    // DeviceLink, and filled with the printer's default under Source if nothing was chosen.
    if ((Is<DtRGBConversion>(record, params, PdRGBConversion_Off) ||
         Is<DtRGBConversion>(record, params, PdRGBConversion_DeviceLink)) &&
        !Is<DtRGBSourceProfile>(record, params, PdRGBSourceProfile_NoSet) &&
        Touchable<DtRGBSourceProfile>(record, params))
        Set<DtRGBSourceProfile>(record, params, PdRGBSourceProfile_NoSet);
    if (Is<DtRGBConversion>(record, params, PdRGBConversion_Source) &&
        Is<DtRGBSourceProfile>(record, params, PdRGBSourceProfile_NoSet) &&
        Touchable<DtRGBSourceProfile>(record, params))
        Set<DtRGBSourceProfile>(record, params, PdRGBSourceProfile_PrinterDefault);
}

// --- RGB device links, source profile and rendering intents --------------------------------------

// P the setter's own device link, Q1 and Q2 the other two in the order they follow it.
template <class P, class Q1, class Q2>
void RgbDeviceLinkSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The conversion is moved before the other links. Its own steps fill or unset all three links,
    // so the four steps further down mostly confirm the result; they do the work themselves when
    // the conversion may not be touched.
    if (!Is<P>(record, params, sc_linkNoSet) &&
        !Is<DtRGBConversion>(record, params, PdRGBConversion_DeviceLink) && Touchable<DtRGBConversion>(record, params))
        Set<DtRGBConversion>(record, params, PdRGBConversion_DeviceLink);
    // Only DeviceLink is taken back to Off. Unsetting a link while the conversion is Source leaves
    // Source in place.
    if (Is<P>(record, params, sc_linkNoSet) && Is<DtRGBConversion>(record, params, PdRGBConversion_DeviceLink) &&
        Touchable<DtRGBConversion>(record, params))
        Set<DtRGBConversion>(record, params, PdRGBConversion_Off);
    // The three links are set or unset together, whatever the conversion is: once this one is
    // unset, the other two follow.
    if (Is<P>(record, params, sc_linkNoSet) && !Is<Q1>(record, params, sc_linkNoSet) && Touchable<Q1>(record, params))
        Set<Q1>(record, params, sc_linkNoSet);
    if (Is<P>(record, params, sc_linkNoSet) && !Is<Q2>(record, params, sc_linkNoSet) && Touchable<Q2>(record, params))
        Set<Q2>(record, params, sc_linkNoSet);
    // In the other direction, an unset neighbour receives the printer's default and not a copy of
    // this link's profile; a neighbour that already has a profile keeps it.
    if (!Is<P>(record, params, sc_linkNoSet) && Is<Q1>(record, params, sc_linkNoSet) && Touchable<Q1>(record, params))
        Set<Q1>(record, params, sc_linkPrinterDefault);
    if (!Is<P>(record, params, sc_linkNoSet) && Is<Q2>(record, params, sc_linkNoSet) && Touchable<Q2>(record, params))
        Set<Q2>(record, params, sc_linkPrinterDefault);
}

void RgbSourceProfileSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // A chosen profile pulls the conversion to Source from Off and from DeviceLink alike. In the
    // second case the conversion's steps also unset the device links.
    if (!Is<DtRGBSourceProfile>(record, params, PdRGBSourceProfile_NoSet) &&
        !Is<DtRGBConversion>(record, params, PdRGBConversion_Source) && Touchable<DtRGBConversion>(record, params))
        Set<DtRGBConversion>(record, params, PdRGBConversion_Source);
    // Without a source profile the Source conversion cannot stay, so it falls back to Off, which
    // in turn clears the intents.
    if (Is<DtRGBSourceProfile>(record, params, PdRGBSourceProfile_NoSet) &&
        Is<DtRGBConversion>(record, params, PdRGBConversion_Source) && Touchable<DtRGBConversion>(record, params))
        Set<DtRGBConversion>(record, params, PdRGBConversion_Off);
}

template <class Intent>
void RgbRenderingIntentSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The reverse of the table that follows the conversion: an intent asks for Source, and None
    // gives Source up. Setting the graphics intent to Perceptual under Off moves the conversion to
    // Source, whose steps then give the image and text intents Saturation if they were None.
    static constexpr struct {
        unsigned int intent;
        unsigned int conversion;
        unsigned int newConversion;
    } sc_rows[] = {
        {PdRGBRenderingIntentImage_Perceptual, PdRGBConversion_Off, PdRGBConversion_Source},
        {PdRGBRenderingIntentImage_Saturation, PdRGBConversion_Off, PdRGBConversion_Source},
        {PdRGBRenderingIntentImage_Perceptual, PdRGBConversion_DeviceLink, PdRGBConversion_Source},
        {PdRGBRenderingIntentImage_Saturation, PdRGBConversion_DeviceLink, PdRGBConversion_Source},
        {PdRGBRenderingIntentImage_None, PdRGBConversion_Source, PdRGBConversion_Off},
    };
    // The last row cannot undo the first four, because they need a set intent and it needs None.
    for (const auto& row : sc_rows) {
        if (Is<Intent>(record, params, row.intent) && Touchable<DtRGBConversion>(record, params) &&
            Is<DtRGBConversion>(record, params, row.conversion))
            Set<DtRGBConversion>(record, params, row.newConversion);
    }
}

// --- CMYK conversion, device links and simulation profile ----------------------------------------

template <class Profile>
void FillCmykDeviceLinkUnderDeviceLink(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // As with the RGB links, a profile that is already chosen is not replaced.
    if (Is<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink) &&
        Is<Profile>(record, params, sc_linkNoSet) &&
        Touchable<Profile>(record, params))
        Set<Profile>(record, params, sc_linkPrinterDefault);
}

template <class Profile>
void UnsetCmykDeviceLinkOutsideDeviceLink(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Simulation takes the place that Source has for the RGB links: it and Off are the conversions
    // under which a link must be unset.
    if ((Is<DtCMYKConversion>(record, params, PdCMYKConversion_Off) ||
         Is<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation)) &&
        !Is<Profile>(record, params, sc_linkNoSet) && Touchable<Profile>(record, params))
        Set<Profile>(record, params, sc_linkNoSet);
}

// Brings the features that hang on the CMYK conversion into line: colour mode and channel
// mappings, RGB simulation, destination profile, device links and simulation profile.
void CmykConversionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ReleaseColourWhileConverting<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink,
                                                   PdCMYKConversion_Simulation);
    // RGB simulation depends on both conversions. It needs CMYK at Simulation just as it needs RGB
    // at Source, so it is switched off here even if the RGB side still fits.
    for (const unsigned int conversion : {unsigned{PdCMYKConversion_Off}, unsigned{PdCMYKConversion_DeviceLink}}) {
        if (Is<DtCMYKConversion>(record, params, conversion) && Touchable<DtRGBSimulation>(record, params) &&
            Is<DtRGBSimulation>(record, params, sc_true))
            Set<DtRGBSimulation>(record, params, sc_false);
    }
    UnsetUnusedDestinationProfile(record, params);
    FillCmykDeviceLinkUnderDeviceLink<DtCMYKDeviceLinkProfileImage>(record, params);
    FillCmykDeviceLinkUnderDeviceLink<DtCMYKDeviceLinkProfileGraphics>(record, params);
    // The gate holds back only the filling of the text link. The unsetting below is not gated, so
    // a text link never outlasts DeviceLink because of the interpreter or the overprint setting.
    if (CmykTextGateHolds(record, params))
        FillCmykDeviceLinkUnderDeviceLink<DtCMYKDeviceLinkProfileText>(record, params);
    UnsetCmykDeviceLinkOutsideDeviceLink<DtCMYKDeviceLinkProfileImage>(record, params);
    UnsetCmykDeviceLinkOutsideDeviceLink<DtCMYKDeviceLinkProfileGraphics>(record, params);
    UnsetCmykDeviceLinkOutsideDeviceLink<DtCMYKDeviceLinkProfileText>(record, params);
    // The simulation profile lives only beside the Simulation conversion. Unsetting it runs its
    // own steps, which also switch paper simulation off.
    if ((Is<DtCMYKConversion>(record, params, PdCMYKConversion_Off) ||
         Is<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink)) &&
        !Is<DtCMYKSimulationProfile>(record, params, PdCMYKSimulationProfile_NoSet) &&
        Touchable<DtCMYKSimulationProfile>(record, params))
        Set<DtCMYKSimulationProfile>(record, params, PdCMYKSimulationProfile_NoSet);
    // Simulation without a profile falls back to the printer's default; a profile that was chosen
    // before stays.
    if (Is<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation) &&
        Is<DtCMYKSimulationProfile>(record, params, PdCMYKSimulationProfile_NoSet) &&
        Touchable<DtCMYKSimulationProfile>(record, params))
        Set<DtCMYKSimulationProfile>(record, params, PdCMYKSimulationProfile_PrinterDefault);
}

// The image and graphics device links switch the conversion; they do not set each other.
template <class P>
void CmykDeviceLinkSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The other links are reached through the conversion: its steps fill the unset ones when it
    // becomes DeviceLink. Setting the image link under Off thus gives the graphics link the
    // printer's default.
    if (!Is<P>(record, params, sc_linkNoSet) && !Is<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink) &&
        Touchable<DtCMYKConversion>(record, params))
        Set<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink);
    // Unsetting one link ends DeviceLink, and the conversion's steps then unset the remaining
    // links as well. Under Off or Simulation an unset link changes nothing.
    if (Is<P>(record, params, sc_linkNoSet) && Is<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink) &&
        Touchable<DtCMYKConversion>(record, params))
        Set<DtCMYKConversion>(record, params, PdCMYKConversion_Off);
}

void CmykTextDeviceLinkSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using P = DtCMYKDeviceLinkProfileText;
    // The gate is read before the overprint step below. With Appe and composite overprint on, this
    // step does not move the conversion, and the next one switches the overprint off.
    if (CmykTextGateHolds(record, params) && !Is<P>(record, params, sc_linkNoSet) &&
        !Is<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink) &&
        Touchable<DtCMYKConversion>(record, params))
        Set<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink);
    // What follows depends on the mode. In Plix and Extended a set link takes priority over
    // composite overprint under Appe; in Normal mode an unset link ends the DeviceLink conversion,
    // as the image and graphics links do; in other modes neither happens.
    if (IsModeOneOrTwo(params)) {
        if (!Is<P>(record, params, sc_linkNoSet) && Is<DtPdfRip>(record, params, PdPdfRip_Appe) &&
            !Is<DtCompositeOverprint>(record, params, PdCompositeOverprint_Off) &&
            Touchable<DtCompositeOverprint>(record, params))
            Set<DtCompositeOverprint>(record, params, PdCompositeOverprint_Off);
    } else if (GetConstraintsMode(params) == PdConstraintsMode_Normal) {
        // In the plug-in modes an unset text link leaves the conversion as it is.
        if (Is<P>(record, params, sc_linkNoSet) && Touchable<DtCMYKConversion>(record, params) &&
            Is<DtCMYKConversion>(record, params, PdCMYKConversion_DeviceLink))
            Set<DtCMYKConversion>(record, params, PdCMYKConversion_Off);
    }
}

void CmykSimulationProfileSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using P = DtCMYKSimulationProfile;
    // A chosen profile moves the conversion to Simulation from Off and DeviceLink alike; coming
    // from DeviceLink, the conversion's steps unset the CMYK links.
    if (!Is<P>(record, params, PdCMYKSimulationProfile_NoSet) &&
        !Is<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation) &&
        Touchable<DtCMYKConversion>(record, params))
        Set<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation);
    if (Is<P>(record, params, PdCMYKSimulationProfile_NoSet) &&
        Is<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation) &&
        Touchable<DtCMYKConversion>(record, params))
        Set<DtCMYKConversion>(record, params, PdCMYKConversion_Off);
    // Paper simulation needs a simulation profile. It is tested apart from the conversion, so it
    // is also switched off when the conversion had already left Simulation, which is the case when
    // the conversion's own steps unset the profile.
    if (Is<P>(record, params, PdCMYKSimulationProfile_NoSet) && Is<DtPaperSimulation>(record, params, sc_true) &&
        Touchable<DtPaperSimulation>(record, params))
        Set<DtPaperSimulation>(record, params, sc_false);
}

// --- Paper simulation, destination profile, RGB simulation --------------------------------------

// Paper simulation fills an unset simulation profile, whose own steps then switch the conversion.
void PaperSimulationSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ReleaseColourUnder<DtPaperSimulation, sc_true>(record, params);
    // An existing profile is kept. With none set, the chain runs from the printer's default
    // profile to the Simulation conversion, whose steps then find a profile already in place.
    // Switching paper simulation off leaves profile and conversion as they are.
    if (Is<DtPaperSimulation>(record, params, sc_true) &&
        Is<DtCMYKSimulationProfile>(record, params, PdCMYKSimulationProfile_NoSet) &&
        Touchable<DtCMYKSimulationProfile>(record, params))
        Set<DtCMYKSimulationProfile>(record, params, PdCMYKSimulationProfile_PrinterDefault);
}

void DestinationProfileSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using P = DtDestinationProfile;
    // Only grey scale is released here. The channel mappings follow through the CMYK conversion's
    // steps if the last step has to move it to Simulation.
    if (!Is<P>(record, params, PdDestinationProfile_NoSet) && Is<DtColorMode>(record, params, PdColorMode_GrayScale) &&
        Touchable<DtColorMode>(record, params))
        Set<DtColorMode>(record, params, PdColorMode_Auto);
    // A destination profile needs a user, or the next change of a conversion would unset it again.
    // If RGB is already at Source, nothing is moved; otherwise CMYK is the side that is switched,
    // and RGB stays as it is.
    if (!Is<P>(record, params, PdDestinationProfile_NoSet) &&
        !Is<DtRGBConversion>(record, params, PdRGBConversion_Source) &&
        !Is<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation) &&
        Touchable<DtCMYKConversion>(record, params))
        Set<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation);
}

void RgbSimulationSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ReleaseColourUnder<DtRGBSimulation, sc_true>(record, params);
    // The simulation is read again before each change, so the steps stop if it was switched off on
    // the way. After Off has become Source, the pass for DeviceLink no longer matches.
    for (const unsigned int conversion : {unsigned{PdRGBConversion_Off}, unsigned{PdRGBConversion_DeviceLink}}) {
        if (Is<DtRGBSimulation>(record, params, sc_true) && Touchable<DtRGBConversion>(record, params) &&
            Is<DtRGBConversion>(record, params, conversion))
            Set<DtRGBConversion>(record, params, PdRGBConversion_Source);
    }
    // RGB has been moved first, which does no harm while CMYK is still at Off: the RGB
    // conversion's steps look only at their own conversion before they switch the simulation off.
    for (const unsigned int conversion : {unsigned{PdCMYKConversion_Off}, unsigned{PdCMYKConversion_DeviceLink}}) {
        if (Is<DtRGBSimulation>(record, params, sc_true) && Touchable<DtCMYKConversion>(record, params) &&
            Is<DtCMYKConversion>(record, params, conversion))
            Set<DtCMYKConversion>(record, params, PdCMYKConversion_Simulation);
    }
}

// --- Embedded profiles and the PDF/X output intent -----------------------------------------------

template <class E>
void UseEmbeddedProfileSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Shared by the RGB and the CMYK switch: on releases colour, off takes the output intent with
    // it.
    ReleaseColourUnder<E, sc_true>(record, params);
    // The output intent needs both embedded profiles, so switching off either one ends it. The
    // other embedded profile stays on.
    if (Is<E>(record, params, sc_false) && Touchable<DtPdfxOutputIntent>(record, params) &&
        Is<DtPdfxOutputIntent>(record, params, sc_true))
        Set<DtPdfxOutputIntent>(record, params, sc_false);
}

void PdfxOutputIntentSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ReleaseColourUnder<DtPdfxOutputIntent, sc_true>(record, params);
    // Both embedded profiles are switched on one after the other. The steps of the first see it on
    // and leave the intent alone, even though the second may still be off at that moment.
    // Switching the intent off leaves both profiles as they are.
    if (Is<DtPdfxOutputIntent>(record, params, sc_true) && Touchable<DtUseEmbeddedProfileRgb>(record, params) &&
        Is<DtUseEmbeddedProfileRgb>(record, params, sc_false))
        Set<DtUseEmbeddedProfileRgb>(record, params, sc_true);
    if (Is<DtPdfxOutputIntent>(record, params, sc_true) && Touchable<DtUseEmbeddedProfileCmyk>(record, params) &&
        Is<DtUseEmbeddedProfileCmyk>(record, params, sc_false))
        Set<DtUseEmbeddedProfileCmyk>(record, params, sc_true);
}

}  // namespace

// Every setter here is its feature's frame around the steps above; none runs a closing check.
PD_SETTER(DtColorManagement, &ColorManagementSteps)
PD_SETTER(DtRGBConversion, &RgbConversionSteps)
PD_SETTER(DtRGBDeviceLinkProfileImage,
          &RgbDeviceLinkSteps<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileGraphics>)
PD_SETTER(DtRGBDeviceLinkProfileGraphics,
          &RgbDeviceLinkSteps<DtRGBDeviceLinkProfileGraphics, DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileImage>)
PD_SETTER(DtRGBDeviceLinkProfileText,
          &RgbDeviceLinkSteps<DtRGBDeviceLinkProfileText, DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileGraphics>)
PD_SETTER(DtRGBSourceProfile, &RgbSourceProfileSteps)
PD_SETTER(DtRGBRenderingIntentImage, &RgbRenderingIntentSteps<DtRGBRenderingIntentImage>)
PD_SETTER(DtRGBRenderingIntentGraphics, &RgbRenderingIntentSteps<DtRGBRenderingIntentGraphics>)
PD_SETTER(DtRGBRenderingIntentText, &RgbRenderingIntentSteps<DtRGBRenderingIntentText>)
PD_SETTER(DtCMYKConversion, &CmykConversionSteps)
PD_SETTER(DtCMYKDeviceLinkProfileImage, &CmykDeviceLinkSteps<DtCMYKDeviceLinkProfileImage>)
PD_SETTER(DtCMYKDeviceLinkProfileGraphics, &CmykDeviceLinkSteps<DtCMYKDeviceLinkProfileGraphics>)
PD_SETTER(DtCMYKDeviceLinkProfileText, &CmykTextDeviceLinkSteps)
PD_SETTER(DtCMYKSimulationProfile, &CmykSimulationProfileSteps)
PD_SETTER(DtPaperSimulation, &PaperSimulationSteps)
PD_SETTER(DtDestinationProfile, &DestinationProfileSteps)
PD_SETTER(DtRGBSimulation, &RgbSimulationSteps)
PD_SETTER(DtUseEmbeddedProfileRgb, &UseEmbeddedProfileSteps<DtUseEmbeddedProfileRgb>)
PD_SETTER(DtUseEmbeddedProfileCmyk, &UseEmbeddedProfileSteps<DtUseEmbeddedProfileCmyk>)
PD_SETTER(DtPdfxOutputIntent, &PdfxOutputIntentSteps)
