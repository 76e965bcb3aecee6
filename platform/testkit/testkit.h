// Everything a platform or project test needs from the test kit.
#pragma once

#include "platform/testkit/comma_locale.h"
#include "platform/testkit/fake_clock.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/temp_folder.h"
