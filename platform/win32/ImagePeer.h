#pragma once
// The image: an owner-drawn STATIC with the picture of the program's resources. It reports
// clicks.

#include "platform/ExtCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32ImagePeer : public WindowPeer<ImagePeer> {
 public:
  Win32ImagePeer(Win32Context& context, TImage& image);
  ~Win32ImagePeer() override;

  void Command(WORD code) override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  TImage& image_;
  HBITMAP picture_ = nullptr;
};
