// Arrays of plain numbers, archived as CArray archives its elements.
#pragma once

#include "platform/base/array.h"
#include "platform/base/types.h"

class CByteArray : public CArray<BYTE, BYTE> {};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
