#pragma once
// Input of the door check's own tests: a clock file would not be allowed
// this include, a locations file would.
#include "locations/locations.h"
#include "platform/datetime.h"
