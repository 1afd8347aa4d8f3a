#pragma once
// What every Win32 peer needs besides its control, handed to it when it is made: the density
// of the screen at start (a form's until its window knows its own), the fonts and brushes kept
// for the program's run, an identifier for each control window, the names of the program's
// window classes and resources, and the work that waits for the message loop's first idle
// moment.

#include <windows.h>

#include <functional>
#include <map>
#include <utility>

#include "platform/ProgramIdentity.h"
#include "platform/win32/Colors.h"
#include "platform/win32/Fonts.h"

class Win32Context {
 public:
  Win32Context(int pixelsPerInch, ProgramIdentity identity)
      : pixelsPerInch_(pixelsPerInch), identity_(std::move(identity)) {}
  Win32Context(const Win32Context&) = delete;
  Win32Context& operator=(const Win32Context&) = delete;

  int PixelsPerInch() const { return pixelsPerInch_; }
  FontCache& Fonts() { return fonts_; }
  BrushCache& Brushes() { return brushes_; }
  // Each control's window gets an identifier of its own, none of them IDOK or IDCANCEL (the
  // dialog keys send those for Enter and Esc).
  int NextControlId() { return nextControlId_++; }
  const ProgramIdentity& Identity() const { return identity_; }

  // Work that can wait until the message queue first runs empty, which is after the windows
  // shown at the start have painted; each piece by its owner, who may do it before or drop it.
  void WhenIdle(const void* owner, std::function<void()> work) {
    idleWork_[owner] = std::move(work);
  }
  void DropIdleWork(const void* owner) { idleWork_.erase(owner); }
  bool HasIdleWork() const { return !idleWork_.empty(); }
  // Does the waiting work, a piece at a time: a piece may drop others.
  void DoIdleWork() {
    while (!idleWork_.empty()) {
      const auto first = idleWork_.begin();
      const std::function<void()> work = std::move(first->second);
      idleWork_.erase(first);
      work();
    }
  }

 private:
  int pixelsPerInch_;
  FontCache fonts_;
  BrushCache brushes_;
  int nextControlId_ = 100;
  ProgramIdentity identity_;
  std::map<const void*, std::function<void()>> idleWork_;
};
