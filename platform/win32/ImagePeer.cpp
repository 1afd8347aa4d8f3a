#include "platform/win32/ImagePeer.h"

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

Win32ImagePeer::Win32ImagePeer(Win32Context& context, TImage& image)
    : WindowPeer<ImagePeer>(context, image), image_(image) {
  if (!image.PictureResource.empty()) {
    const std::wstring name = Widen(context.Identity().pictures + image.PictureResource);
    picture_ = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(),
                                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
  CreateChild(L"STATIC", L"", SS_OWNERDRAW | SS_NOTIFY);
}

Win32ImagePeer::~Win32ImagePeer() {
  if (picture_) DeleteObject(picture_);
}

void Win32ImagePeer::Command(WORD code) {
  if (code == STN_CLICKED && !IsMirroring()) image_.UserClick();
}

// The picture at its own size from the top-left corner; the control cuts off what lies
// outside it.
void Win32ImagePeer::DrawItem(const DRAWITEMSTRUCT& item) {
  FillRect(item.hDC, &item.rcItem, context_.Brushes().Get(image_.Color()));
  if (!picture_) return;
  BITMAP size{};
  GetObjectW(picture_, sizeof size, &size);
  HDC pictureDc = CreateCompatibleDC(item.hDC);
  HGDIOBJ old = SelectObject(pictureDc, picture_);
  if (Scaled(size.bmWidth) == size.bmWidth) {
    BitBlt(item.hDC, 0, 0, size.bmWidth, size.bmHeight, pictureDc, 0, 0, SRCCOPY);
  } else {
    SetStretchBltMode(item.hDC, HALFTONE);
    SetBrushOrgEx(item.hDC, 0, 0, nullptr);
    StretchBlt(item.hDC, 0, 0, Scaled(size.bmWidth), Scaled(size.bmHeight), pictureDc, 0, 0,
               size.bmWidth, size.bmHeight, SRCCOPY);
  }
  SelectObject(pictureDc, old);
  DeleteDC(pictureDc);
}

const Win32PeerKind<TImage> kImagePeers([](Win32Backend& backend,
                                           TImage& image) -> std::unique_ptr<ImagePeer> {
  return std::make_unique<Win32ImagePeer>(backend.Context(), image);
});
