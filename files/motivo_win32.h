#pragma once
// Windows' own words for a system error code, and the text conversions the
// Win32 services share. Messages are kept in UTF-8 so that a folder name
// with any letter survives into a message box.

#include <windows.h>

#include <string>
#include <string_view>

namespace compattatore {

// FormatMessage's text for the code, without its trailing line end.
std::string motivo_win32(DWORD codice);

std::string in_utf8(std::wstring_view testo);

// A message or label as Windows draws it: UTF-8 where the bytes are valid
// UTF-8, otherwise the Windows-1252 bytes the scenario's texts are made of.
std::wstring in_wide(std::string_view testo);

}  // namespace compattatore
