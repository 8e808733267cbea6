#pragma once
// The three filter buttons of the job's paper-profile choice: All, Special Paper and Favorite
// Paper. Which entries the choice offers follows their selected states (the choice reads them);
// here they become toggle buttons that start with All alone selected, keep All exclusive of the two
// others (turning All on turns both off, turning it off turns both on, turning either on turns All
// off and turning the last of them off turns All on again), get their tooltips in the language
// and a height bound to the choice's, and after every click have the choice brought in line.

class PdUiContext;
class TlCcBitmapButton;
class wxWindow;

// Nothing unless all three buttons are given; without a context the clicks change the states but
// no tooltip is given and the choice is not told. The buttons' handlers go with the buttons.
void PdSetUpPaperProfileFilterButtons(TlCcBitmapButton* all, TlCcBitmapButton* special, TlCcBitmapButton* favorite,
                                      wxWindow* choice, PdUiContext* app);
