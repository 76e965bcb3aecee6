// Everything of platform/io: files, the archive and the wire codecs of raw records.
#pragma once

#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "platform/io/wire.h"
