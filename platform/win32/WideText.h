#pragma once
// The program's texts are code page 1252 bytes; the windows get them as UTF-16. The output
// memo's bytes are shown as code page 437 glyphs instead.

#include <windows.h>

#include <string>
#include <string_view>

std::wstring Widen(std::string_view cp1252);
// The text as a control shows it: its first kMaxShownCharacters characters widened, "…" after
// them when there are more.
std::wstring WidenShown(std::string_view cp1252);
std::wstring WidenOem(const std::string& cp437);

// How bytes reach the code page 437 glyphs of a face: as the characters of code page 437
// (outline faces; the OEM font on Windows), or as the characters that the system's ANSI code
// page gives them (a raster face that the system reaches through that code page).
enum class OemBytes { AsCodePage437, ThroughSystemCodePage };
std::wstring ShowOemBytes(const std::string& bytes, OemBytes way);
std::string Narrow(const std::wstring& utf16);

// The text of a window as the window holds it.
std::wstring WindowText(HWND window);
