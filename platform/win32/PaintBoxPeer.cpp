#include "platform/win32/PaintBoxPeer.h"

#include <oleacc.h>

#include <algorithm>
#include <utility>

#include "platform/AccessibleNames.h"
#include "platform/win32/ChildWindowClass.h"
#include "platform/win32/Colors.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

namespace {

class GdiCanvas : public TCanvas {
 public:
  GdiCanvas(HDC dc, Win32Context& context, int pixelsPerInch)
      : dc_(dc), context_(context), pixelsPerInch_(pixelsPerInch) {
    SetBkMode(dc_, TRANSPARENT);
  }

  void FillRect(const TRect& rect, TColor color) override {
    const RECT shown = Scaled(rect);
    ::FillRect(dc_, &shown, context_.Brushes().Get(color));
  }
  void FrameRect(const TRect& rect, TColor color, int width) override {
    RECT inner = Scaled(rect);
    HBRUSH brush = context_.Brushes().Get(color);
    for (int i = 0; i < Scale(width) && inner.right > inner.left && inner.bottom > inner.top; ++i) {
      ::FrameRect(dc_, &inner, brush);
      InflateRect(&inner, -1, -1);
    }
  }
  void Line(int x1, int y1, int x2, int y2, TColor color, int width) override {
    LOGBRUSH brush{BS_SOLID, ToColorRef(color), 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, std::max(1, Scale(width)),
                            &brush, 0, nullptr);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, Scale(x1), Scale(y1), nullptr);
    LineTo(dc_, Scale(x2), Scale(y2));
    SelectObject(dc_, old);
    DeleteObject(pen);
  }
  void Text(int x, int y, const std::string& text, const TFont& font) override {
    HGDIOBJ old = SelectObject(dc_, context_.Fonts().Get(font, pixelsPerInch_));
    SetTextColor(dc_, ToColorRef(font.Color));
    const std::wstring wide = Widen(text);
    ::TextOutW(dc_, Scale(x), Scale(y), wide.c_str(), static_cast<int>(wide.size()));
    SelectObject(dc_, old);
  }
  TextExtent MeasureText(const TFont& font, const std::string& text) override {
    HGDIOBJ old = SelectObject(dc_, context_.Fonts().Get(font, pixelsPerInch_));
    const std::wstring wide = Widen(text);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc_, old);
    // Back in layout pixels, rounded up.
    return {MulDiv(size.cx, 96, pixelsPerInch_) + 1, MulDiv(size.cy, 96, pixelsPerInch_) + 1};
  }

 private:
  int Scale(int pixels) const { return MulDiv(pixels, pixelsPerInch_, 96); }
  RECT Scaled(const TRect& rect) const {
    return {Scale(rect.Left), Scale(rect.Top), Scale(rect.Right), Scale(rect.Bottom)};
  }

  HDC dc_;
  Win32Context& context_;
  int pixelsPerInch_;
};

}  // namespace

Win32PaintBoxPeer::Win32PaintBoxPeer(Win32Context& context, TPaintBox& box)
    : WindowPeer<PaintBoxPeer>(context, box), box_(box) {
  CreateChild(ChildWindowClass(context.Identity(), "PaintBox").c_str(), L"", 0);
}

void Win32PaintBoxPeer::Invalidate() {
  InvalidateRect(Handle(), nullptr, FALSE);
  std::string description = box_.PictureDescription();
  if (description == description_) return;
  description_ = std::move(description);
  ReportAccessibleDescriptionChanged(Handle());
}

AccessibleAnswers Win32PaintBoxPeer::Accessible() const {
  AccessibleAnswers answers;
  answers.name = Widen(AccessibleNameOf(box_));
  answers.role = ROLE_SYSTEM_GRAPHIC;
  answers.description = Widen(box_.PictureDescription());
  return answers;
}

void Win32PaintBoxPeer::ApplyBounds() {
  Win32Window::ApplyBounds();
  Invalidate();
}

LRESULT Win32PaintBoxPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole box
    case WM_PAINT:
      Paint();
      return 0;
    default:
      return Win32Window::Message(message, wParam, lParam);
  }
}

void Win32PaintBoxPeer::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  RECT client;
  GetClientRect(Handle(), &client);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  GdiCanvas canvas(memory, context_, PixelsPerInch());
  box_.Paint(canvas);
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(Handle(), &paint);
}

const Win32PeerKind<TPaintBox> kPaintBoxPeers([](Win32Backend& backend,
                                                 TPaintBox& box) -> std::unique_ptr<PaintBoxPeer> {
  return std::make_unique<Win32PaintBoxPeer>(backend.Context(), box);
});
