#pragma once
// The label: a STATIC sized to its text. It reports clicks; one that names a control shows
// its accelerator.

#include "platform/StdCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32LabelPeer : public WindowPeer<LabelPeer> {
 public:
  Win32LabelPeer(Win32Context& context, TLabel& label);

  void Command(WORD code) override;

 protected:
  void ApplyBounds() override;
  void ApplyText() override;
  void ApplyFont() override;

 private:
  void FitToText();

  TLabel& label_;
};
