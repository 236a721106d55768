#pragma once

#include "automation/key_action.h"
#include "ui/widgets/window.h"
