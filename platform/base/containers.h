// The class library's collections in one include.
#pragma once

#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/map.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/simple_arrays.h"
#include "platform/base/string_collections.h"
