#pragma once

// All of the kit, for a file that lays something out. See docs/interface.md.

#include "ui/kit/buttons.h"
#include "ui/kit/card.h"
#include "ui/kit/containers.h"
#include "ui/kit/dropdown.h"
#include "ui/kit/indicators.h"
#include "ui/kit/inputs.h"
#include "ui/kit/learn_arrow.h"
#include "ui/kit/pictures.h"
#include "ui/kit/stepper.h"
#include "ui/kit/tabs.h"
#include "ui/kit/texts.h"
