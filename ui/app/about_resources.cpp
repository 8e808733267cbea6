#include "ui/app/about_resources.h"

// Nothing to register until the about box's resources exist.
void InitAboutResources() {}
