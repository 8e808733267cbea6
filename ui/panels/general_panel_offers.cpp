#include "ui/panels/general_panel_offers.h"

#include "app_model/app_model.h"

namespace {

constexpr std::uint8_t G = PanelOffer_GeneralPanel;
constexpr std::uint8_t O = PanelOffer_OwnPanel;
constexpr std::uint8_t B = PanelOffer_Both;
// The general panel's own rows come whatever it is asked for.
constexpr std::uint8_t W = PanelOffer_Both | PanelOffer_WhateverTheFlags;
// The finishing panel's folding rows, while it lists them.
constexpr std::uint8_t C = PanelOffer_Both | PanelOffer_Conditional;

}  // namespace

// A panel lists an id twice (own page first, or general panel first) where its page and the
// general panel place the feature in different rows. The corner crop-mark type is one row of the
// marks panel.
const PdPanelOffer sc_generalPanelOffers[] = {
    {"GenericPanel", 5, G}, {"GenericPanel", 10, G}, {"GenericPanel", 11, G}, {"GenericPanel", 53, G},
    {"GenericPanel", 54, G}, {"GenericPanel", 330, G}, {"GenericPanel", 58, G}, {"GenericPanel", 2, W},
    {"GenericPanel", 1, W},
    {"LayoutPanel", 25, B}, {"LayoutPanel", 24, B}, {"LayoutPanel", 26, B}, {"LayoutPanel", 27, B},
    {"LayoutPanel", 28, B}, {"LayoutPanel", 29, B}, {"LayoutPanel", 49, B}, {"LayoutPanel", 31, B},
    {"LayoutPanel", 33, B}, {"LayoutPanel", 34, B}, {"LayoutPanel", 35, B}, {"LayoutPanel", 36, B},
    {"LayoutPanel", 37, B}, {"LayoutPanel", 38, B}, {"LayoutPanel", 5, B}, {"LayoutPanel", 10, B},
    {"LayoutPanel", 39, B}, {"LayoutPanel", 44, B}, {"LayoutPanel", 45, B}, {"LayoutPanel", 46, B},
    {"LayoutPanel", 47, B}, {"LayoutPanel", 48, B},
    {"FinishingPanel", 26, B}, {"FinishingPanel", 53, B}, {"FinishingPanel", 60, B}, {"FinishingPanel", 61, O},
    {"FinishingPanel", 54, B}, {"FinishingPanel", 72, C}, {"FinishingPanel", 73, C}, {"FinishingPanel", 74, C},
    {"FinishingPanel", 75, C}, {"FinishingPanel", 50, B}, {"FinishingPanel", 51, B}, {"FinishingPanel", 52, B},
    {"FinishingPanel", 55, B}, {"FinishingPanel", 56, B}, {"FinishingPanel", 57, B}, {"FinishingPanel", 58, B},
    {"FinishingPanel", 59, B}, {"FinishingPanel", 62, B}, {"FinishingPanel", 63, O}, {"FinishingPanel", 64, B},
    {"FinishingPanel", 65, O}, {"FinishingPanel", 66, B}, {"FinishingPanel", 67, B}, {"FinishingPanel", 68, B},
    {"FinishingPanel", 69, B}, {"FinishingPanel", 70, B}, {"FinishingPanel", 71, B},
    {"FoldPanel", 72, B}, {"FoldPanel", 73, B}, {"FoldPanel", 74, B}, {"FoldPanel", 75, B}, {"FoldPanel", 76, B},
    {"FoldPanel", 77, B}, {"FoldPanel", 78, B}, {"FoldPanel", 79, B}, {"FoldPanel", 80, B}, {"FoldPanel", 81, B},
    {"FoldPanel", 82, B}, {"FoldPanel", 83, B}, {"FoldPanel", 84, B}, {"FoldPanel", 85, B}, {"FoldPanel", 86, B},
    {"FoldPanel", 87, B},
    {"PaperPanel", 11, B}, {"PaperPanel", 12, B},
    {"CoverPanel", 211, B}, {"CoverPanel", 212, B}, {"CoverPanel", 213, O}, {"CoverPanel", 214, B},
    {"CoverPanel", 226, B}, {"CoverPanel", 227, O}, {"CoverPanel", 228, B}, {"CoverPanel", 240, O},
    {"CoverPanel", 241, B}, {"CoverPanel", 242, O}, {"CoverPanel", 243, B}, {"CoverPanel", 255, O},
    {"CoverPanel", 256, B}, {"CoverPanel", 257, O}, {"CoverPanel", 258, B},
    {"PerfectBindingPanel", 270, B}, {"PerfectBindingPanel", 271, B}, {"PerfectBindingPanel", 272, B},
    {"PerfectBindingPanel", 273, B}, {"PerfectBindingPanel", 274, B}, {"PerfectBindingPanel", 279, B},
    {"PerfectBindingPanel", 282, B}, {"PerfectBindingPanel", 275, B}, {"PerfectBindingPanel", 276, B},
    {"PerfectBindingPanel", 277, B}, {"PerfectBindingPanel", 278, B},
    {"TraysPpsPanel", 294, B}, {"TraysPpsPanel", 296, G},
    {"TabSettingsPanel", 302, O}, {"TabSettingsPanel", 303, O}, {"TabSettingsPanel", 299, O},
    {"TabSettingsPanel", 300, O}, {"TabSettingsPanel", 301, O}, {"TabSettingsPanel", 304, O},
    {"TabSettingsPanel", 305, O}, {"TabSettingsPanel", 306, O}, {"TabSettingsPanel", 307, O},
    {"TabSettingsPanel", 308, O}, {"TabSettingsPanel", 309, O}, {"TabSettingsPanel", 310, O},
    {"TabSettingsPanel", 311, O}, {"TabSettingsPanel", 312, O}, {"TabSettingsPanel", 313, O},
    {"TabSettingsPanel", 314, O}, {"TabSettingsPanel", 315, O}, {"TabSettingsPanel", 316, O},
    {"TabSettingsPanel", 317, O}, {"TabSettingsPanel", 318, O}, {"TabSettingsPanel", 319, O},
    {"TabSettingsPanel", 322, O}, {"TabSettingsPanel", 323, O}, {"TabSettingsPanel", 324, O},
    {"TabSettingsPanel", 325, O}, {"TabSettingsPanel", 326, O}, {"TabSettingsPanel", 327, O},
    {"TabSettingsPanel", 328, O}, {"TabSettingsPanel", 329, O}, {"TabSettingsPanel", 320, O},
    {"TabSettingsPanel", 321, O},
    {"ColorPanel", 330, O}, {"ColorPanel", 330, G}, {"ColorPanel", 331, B}, {"ColorPanel", 335, O},
    {"ColorPanel", 332, B}, {"ColorPanel", 336, O}, {"ColorPanel", 333, B}, {"ColorPanel", 337, O},
    {"ColorPanel", 334, B}, {"ColorPanel", 338, O}, {"ColorPanel", 339, B}, {"ColorPanel", 340, B},
    {"ColorPanel", 341, B}, {"ColorPanel", 342, B}, {"ColorPanel", 343, B}, {"ColorPanel", 344, B},
    {"ColorPanel", 345, B}, {"ColorPanel", 346, B}, {"ColorPanel", 347, B}, {"ColorPanel", 349, B},
    {"ColorPanel", 357, B}, {"ColorPanel", 348, B}, {"ColorPanel", 350, B}, {"ColorPanel", 351, B},
    {"ColorPanel", 352, B}, {"ColorPanel", 355, B}, {"ColorPanel", 356, B}, {"ColorPanel", 353, B},
    {"ColorPanel", 354, B}, {"ColorPanel", 358, B}, {"ColorPanel", 359, B}, {"ColorPanel", 360, B},
    {"ColorPanel", 361, B},
    {"ColorManagementPanel", 362, G}, {"ColorManagementPanel", 362, O}, {"ColorManagementPanel", 363, G},
    {"ColorManagementPanel", 364, B}, {"ColorManagementPanel", 365, B}, {"ColorManagementPanel", 366, B},
    {"ColorManagementPanel", 367, B}, {"ColorManagementPanel", 368, B}, {"ColorManagementPanel", 369, B},
    {"ColorManagementPanel", 370, B}, {"ColorManagementPanel", 371, G}, {"ColorManagementPanel", 372, B},
    {"ColorManagementPanel", 373, B}, {"ColorManagementPanel", 374, B}, {"ColorManagementPanel", 375, B},
    {"ColorManagementPanel", 376, B}, {"ColorManagementPanel", 377, B}, {"ColorManagementPanel", 378, B},
    {"ColorManagementPanel", 379, B}, {"ColorManagementPanel", 380, B}, {"ColorManagementPanel", 381, B},
    {"ColorManagementPanel", 384, B}, {"ColorManagementPanel", 382, B}, {"ColorManagementPanel", 383, B},
    {"ColorManagementPanel", 385, B}, {"ColorManagementPanel", 386, B}, {"ColorManagementPanel", 387, O},
    {"ColorManagementPanel", 388, B}, {"ColorManagementPanel", 389, B}, {"ColorManagementPanel", 390, B},
    {"ColorManagementPanel", 391, B}, {"ColorManagementPanel", 392, B},
    {"ZektPanel", 393, B}, {"ZektPanel", 394, B}, {"ZektPanel", 395, B},
    {"ScreenPanel", 396, B}, {"ScreenPanel", 397, G}, {"ScreenPanel", 398, B}, {"ScreenPanel", 399, B},
    {"ScreenPanel", 400, B}, {"ScreenPanel", 401, B}, {"ScreenPanel", 402, B}, {"ScreenPanel", 403, B},
    {"ScreenPanel", 404, B}, {"ScreenPanel", 405, B}, {"ScreenPanel", 406, B}, {"ScreenPanel", 407, B},
    {"ScreenPanel", 408, B}, {"ScreenPanel", 409, B}, {"ScreenPanel", 410, B}, {"ScreenPanel", 411, B},
    {"ScreenPanel", 413, B}, {"ScreenPanel", 414, B}, {"ScreenPanel", 417, B}, {"ScreenPanel", 415, B},
    {"ScreenPanel", 416, B}, {"ScreenPanel", 412, O}, {"ScreenPanel", 412, G}, {"ScreenPanel", 418, B},
    {"ScreenPanel", 419, B}, {"ScreenPanel", 420, B},
    {"FormsPanel", 421, B}, {"FormsPanel", 426, B}, {"FormsPanel", 427, G}, {"FormsPanel", 433, B},
    {"FormsPanel", 438, B},
    {"ShiftingPanel", 443, O}, {"ShiftingPanel", 443, G}, {"ShiftingPanel", 444, B}, {"ShiftingPanel", 445, B},
    {"ShiftingPanel", 446, B}, {"ShiftingPanel", 447, B}, {"ShiftingPanel", 448, O}, {"ShiftingPanel", 448, G},
    {"MarksPanel", 449, B}, {"MarksPanel", 450, B}, {"MarksPanel", 451, B}, {"MarksPanel", 452, B},
    {"MarksPanel", 453, B}, {"MarksPanel", 454, B}, {"MarksPanel", 455, B}, {"MarksPanel", 456, B},
    {"MarksPanel", 457, B}, {"MarksPanel", 458, B}, {"MarksPanel", 463, B}, {"MarksPanel", 464, B},
    {"MarksPanel", 465, B},
    {"PostProcessingPanel", 466, B}, {"PostProcessingPanel", 467, B}, {"PostProcessingPanel", 468, B},
    {"PostProcessingPanel", 469, B}, {"PostProcessingPanel", 470, B}, {"PostProcessingPanel", 471, B},
    {"PostProcessingPanel", 472, B}, {"PostProcessingPanel", 473, B}, {"PostProcessingPanel", 474, B},
    {"PostProcessingPanel", 475, B}, {"PostProcessingPanel", 476, B}, {"PostProcessingPanel", 477, B},
    {"PostProcessingPanel", 478, B}, {"PostProcessingPanel", 479, B}, {"PostProcessingPanel", 480, B},
    {"PostProcessingPanel", 481, B}, {"PostProcessingPanel", 482, B}, {"PostProcessingPanel", 483, B},
    {"PostProcessingPanel", 484, B}, {"PostProcessingPanel", 485, B}, {"PostProcessingPanel", 486, B},
    {"PostProcessingPanel", 487, B}, {"PostProcessingPanel", 488, B}, {"PostProcessingPanel", 489, B},
    {"PostProcessingPanel", 490, B}, {"PostProcessingPanel", 491, B},
    {"WorkflowPanel", 492, B}, {"WorkflowPanel", 493, B}, {"WorkflowPanel", 498, B}, {"WorkflowPanel", 499, B},
    {"WorkflowPanel", 500, B}, {"WorkflowPanel", 501, B}, {"WorkflowPanel", 502, B}, {"WorkflowPanel", 503, B},
    {"WorkflowPanel", 504, B}, {"WorkflowPanel", 505, B}, {"WorkflowPanel", 506, O}, {"WorkflowPanel", 507, B},
    {"WorkflowPanel", 508, B}, {"WorkflowPanel", 509, B}, {"WorkflowPanel", 494, B},
    {"AuthenticationPanel", 510, O}, {"AuthenticationPanel", 512, O}, {"AuthenticationPanel", 511, O},
    {"AuthenticationPanel", 513, O}, {"AuthenticationPanel", 514, O}, {"AuthenticationPanel", 495, O},
    {"AuthenticationPanel", 496, O}, {"AuthenticationPanel", 497, O},
};
const std::size_t sc_generalPanelOfferCount = sizeof(sc_generalPanelOffers) / sizeof(sc_generalPanelOffers[0]);

void PdAppendPanelOffers(const wxString& panelName, PrepareFeatureFlags_t flags, const PdAppModel& model,
                         bool conditionalRowsListed, CustomGeneralPanelControlDatas_t& entries)
{
    for (const PdPanelOffer& row : sc_generalPanelOffers) {
        if (panelName != row.panel)
            continue;
        const bool asked = (flags.Get() & row.offer & PanelOffer_Both) != 0 || (row.offer & PanelOffer_WhateverTheFlags) != 0;
        if (!asked || ((row.offer & PanelOffer_Conditional) != 0 && !conditionalRowsListed))
            continue;
        entries.emplace_back(panelName, static_cast<CustomGeneralPanelFeature_e>(row.id),
                             PdIsGeneralPanelFeatureShown(model, row.id));
    }
}

int PdFindPanelOfferRow(const wxString& panelName, std::uint32_t id, PrepareFeatureFlags_e flag)
{
    int position = 0;
    for (const PdPanelOffer& row : sc_generalPanelOffers) {
        if (panelName != row.panel)
            continue;
        if (row.id == id && (row.offer & flag) != 0)
            return position;
        ++position;
    }
    return -1;
}
