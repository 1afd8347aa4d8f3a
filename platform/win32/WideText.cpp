#include "platform/win32/WideText.h"

#include "base/CodePages.h"
#include "platform/ShownText.h"

namespace {

std::wstring ToWide(const std::u16string& text) {
  return std::wstring(text.begin(), text.end());
}

}  // namespace

std::wstring Widen(std::string_view cp1252) {
  return ToWide(Cp1252ToUtf16(cp1252));
}

std::wstring WidenShown(std::string_view cp1252) {
  if (cp1252.size() <= kMaxShownCharacters) return Widen(cp1252);
  return Widen(cp1252.substr(0, kMaxShownCharacters)) + L'\u2026';
}

std::wstring WidenOem(const std::string& cp437) {
  return ToWide(Cp437ToUtf16(cp437));
}

std::wstring ShowOemBytes(const std::string& bytes, OemBytes way) {
  if (way == OemBytes::AsCodePage437 || bytes.empty()) return WidenOem(bytes);
  const int size = static_cast<int>(bytes.size());
  std::wstring shown(bytes.size(), L'\0');
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, shown.data(), size);
  shown.resize(static_cast<size_t>(length > 0 ? length : 0));
  return shown;
}

std::string Narrow(const std::wstring& utf16) {
  return Utf16ToCp1252(std::u16string(utf16.begin(), utf16.end()));
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}
